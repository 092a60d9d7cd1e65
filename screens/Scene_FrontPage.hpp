#pragma once
// The title screen's own component: raises the frame rate and loads the title page under
// itself, showing its parent object once the page is there.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

class Scene_FrontPage : public engine::Component {
public:
    static constexpr int FrameRate = 120;
    static constexpr const char* FrontPageResource = "PagePrefab_FrontPage";

    /// Hidden until the title page has loaded.
    engine::Handle<engine::Object> FrontPageGO_Parent;

protected:
    void awake() override;
    void start() override;
};
