#include "app/LaunchToHub.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "screens/Page_FrontPage.hpp"
#include "screens/Page_Index.hpp"

namespace quillmere {

namespace {

// Taps the title page's start button once the title takes a tap there: while the logo layer
// shows, it covers the button. Hit testing every frame would cost more than the frames do, so the
// layer is asked first.
bool tapStart() {
    auto pages = engine::World::instance().findAll<Page_FrontPage>();
    if (pages.empty() || !pages.front()->OpenIndexButton) {
        return false;
    }
    const Page_FrontPage& page = *pages.front();
    if (page.LogoCG && page.LogoCG->object().activeInHierarchy()) {
        return false;
    }
    engine::Object& button = page.OpenIndexButton->object();
    const engine::Rect rect = engine::RectTransform::of(button).worldRect();
    const engine::Vec2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
    engine::EventSystem& events = engine::EventSystem::current();
    const engine::Graphic* hit = events.hitTest(centre);
    if (hit == nullptr || (&hit->object() != &button && !hit->object().isDescendantOf(&button))) {
        return false;
    }
    events.pointerDown(0, centre);
    events.pointerUp(0, centre);
    return true;
}

}  // namespace

void LaunchToHub::onFrame(engine::FramePhase phase, double /*deltaTime*/) {
    if (hubStarted_) {
        return;
    }
    // The tap comes with the frame's input, as a learner's would.
    if (phase == engine::FramePhase::Input && !tapped_) {
        tapped_ = tapStart();
    }
    if (phase == engine::FramePhase::EndOfFrame && Page_Index::me) {
        hubStarted_ = true;
        engine::World::instance().requestQuit();
    }
}

}  // namespace quillmere
