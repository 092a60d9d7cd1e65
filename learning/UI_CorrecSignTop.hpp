#pragma once
// The "correct" sign at the top of the lesson page: each time it is shown it pops in over a
// backdrop with its ring, holds a moment, shrinks away and hides itself.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"

class UI_CorrecSignTop : public engine::Component {
public:
    static constexpr float DefaultScale = 0.95f;
    static constexpr float LongPhoneScale = 0.8f;
    static constexpr float TabletScale = 0.88f;
    /// From being shown to hiding itself.
    static constexpr double ShowSeconds = 0.85;

    /// Element 0, the ring, is animated.
    std::vector<engine::Handle<engine::Object>> RoundTrans;
    engine::Handle<engine::CanvasGroup> CG;
    engine::Handle<engine::Image> BackCoverImage;
    float theScale = DefaultScale;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::Object* ring() const;
    void stopMotions();
};
