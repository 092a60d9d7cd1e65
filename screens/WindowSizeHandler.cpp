#include "screens/WindowSizeHandler.hpp"

#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "engine/Platform.hpp"
#include "engine/Tween.hpp"
#include "engine/ui/RectTransform.hpp"

namespace {

struct Insets {
    float portraitSide, portraitTopDown, landscapeSide, landscapeTopDown;
};

constexpr Insets LongPhone{112.5f, 315, 500, 120};
constexpr Insets Phone{135, 235, 210, 60};
constexpr Insets Tablet{313, 235, 210, 210};

}  // namespace

void WindowSizeHandler::start() {
    engine::Handle<WindowSizeHandler> self = this;
    ObjectInSceenInfo::getTweener(StartDelaySeconds)->onComplete([self] {
        if (self) {
            self->Apply();
        }
    });
    if (!RTrans) {
        return;
    }
    listener_ = RTrans->addSizeChangedListener([self] {
        ObjectInSceenInfo::getTweener(SizeChangeDelaySeconds)->onComplete([self] {
            if (self && self->canSet) {
                self->Apply();
                self->canSet = false;
            }
        });
        ObjectInSceenInfo::getTweener(GuardSeconds)->onComplete([self] {
            if (self) {
                self->canSet = true;
            }
        });
    });
}

void WindowSizeHandler::onDestroy() {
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
        default:
            return;
    }
    const bool landscape = engine::Platform::screenHeight() < engine::Platform::screenWidth();
    const float side = landscape ? insets->landscapeSide : insets->portraitSide;
    const float topDown = landscape ? insets->landscapeTopDown : insets->portraitTopDown;
    RTrans->setOffsetMin({side, topDown});
    RTrans->setOffsetMax({-side, -topDown});
}
