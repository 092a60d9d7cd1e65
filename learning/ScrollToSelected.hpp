#pragma once
// Keeps the row being spoken by an auto-play in view: each frame the list scrolls a little
// toward the selected row until it sits inside the view's comfortable band.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

class ScrollToSelected : public engine::Component {
public:
    /// The row now being spoken by an auto-play, or none.
    static inline engine::Handle<engine::Object> selected;

    float scrollSpeed = 10;

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    engine::Handle<engine::ScrollRect> scrollRect_;
    engine::Handle<engine::RectTransform> viewRect_;
    engine::Handle<engine::RectTransform> contentRect_;
};
