/*
 * Chooses insets by device class and orientation and writes them to the panel's offsets. start()
 * schedules a first Apply() and then listens for size changes; each change starts two timers, a
 * short one that applies if canSet is true and a longer one that sets canSet again.
 */
#include "screens/WindowSizeHandler.hpp"

#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "engine/BoundCallback.hpp"
#include "engine/Platform.hpp"
#include "engine/Tween.hpp"
#include "engine/ui/RectTransform.hpp"
#include "screens/RequiredParts.hpp"

namespace {

struct Insets {
    float portraitSide, portraitTopDown, landscapeSide, landscapeTopDown;
};

constexpr Insets LongPhone{112.5f, 315, 500, 120};
constexpr Insets Phone{135, 235, 210, 60};
constexpr Insets Tablet{313, 235, 210, 210};

}  // namespace

void WindowSizeHandler::awake() {
    screen_parts::requireParts(*this, "WindowSizeHandler", {{"RTrans", RTrans}});
}

void WindowSizeHandler::start() {
    ObjectInSceenInfo::getTweener(StartDelaySeconds)->onComplete(this, [this] { Apply(); });
    if (!RTrans) {
        return;
    }
    listener_ = RTrans->addSizeChangedListener(engine::boundTo(this, [this] {
        // Changes at 0 s and 0.05 s give one update: the first applies at 0.11 s and clears
        // canSet, the second finds it false at 0.16 s, and the guard reopens it at 1 s.
        ObjectInSceenInfo::getTweener(SizeChangeDelaySeconds)->onComplete(this, [this] {
            if (canSet) {
                Apply();
                canSet = false;
            }
        });
        ObjectInSceenInfo::getTweener(GuardSeconds)->onComplete(this, [this] { canSet = true; });
    }));
}

void WindowSizeHandler::onDestroy() {
    // A listener_ of 0 means start() registered nothing.
    if (RTrans && listener_ != 0) {
        RTrans->removeSizeChangedListener(listener_);
    }
}

void WindowSizeHandler::Apply() {
    if (!RTrans) {
        return;
    }
    const Insets* insets = nullptr;
    switch (GameManager::TheDevice) {
        case 5:
            insets = &LongPhone;
            break;
        case 2:
            insets = &Phone;
            break;
        case 1:
            insets = &Tablet;
            break;
        // Other device classes keep the offsets they already have.
        default:
            return;
    }
    // Equal width and height count as portrait.
    const bool landscape = engine::Platform::screenHeight() < engine::Platform::screenWidth();
    const float side = landscape ? insets->landscapeSide : insets->portraitSide;
    const float topDown = landscape ? insets->landscapeTopDown : insets->portraitTopDown;
    // The min corner moves in by positive offsets and the max corner by negative ones, so class 5
    // in portrait gets (112.5, 315) and (-112.5, -315).
    RTrans->setOffsetMin({side, topDown});
    RTrans->setOffsetMax({-side, -topDown});
}
