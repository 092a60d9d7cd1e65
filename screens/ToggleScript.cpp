/*
 * Keeps the on and off pictures in step with the toggle and animates presses on scaleTrans,
 * killing its earlier tweens before each new one. start registers the listener and then calls
 * showState itself, so the pictures are right before the first change; onDestroy uses the id kept
 * from start to remove that listener.
 */
#include "screens/ToggleScript.hpp"

#include "engine/Tweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

using engine::Tweens;
using namespace PressFeedback;

namespace {
constexpr float kPressedSize = 0.9f;
constexpr double kPressSeconds = 0.075;
}  // namespace

void ToggleScript::awake() {
    screen_parts::requireParts(*this, "ToggleScript", {{"toggle", toggle}});
}

void ToggleScript::start() {
    listenerId_ = toggle->onValueChanged.add(this, [this](bool isOn) { showState(isOn); });
    showState(toggle->isOn());
}

void ToggleScript::showState(bool isOn) {
    if (GO_ON) {
        GO_ON->setActive(isOn);
    }
    if (GO_OFF) {
        GO_OFF->setActive(!isOn);
    }
}

void ToggleScript::PlaySound() {
    PlayEffect(toggle && toggle->isOn() ? kPressSound03 : kPressSound);
}

bool ToggleScript::animatesPress() const {
    return scaleTrans && (toggle->group() == nullptr || !toggle->isOn());
}

void ToggleScript::onPointerDown(engine::PointerEvent& /*event*/) {
    if (!isActiveAndEnabled() || !animatesPress()) {
        return;
    }
    Tweens::kill(scaleTrans.get());
    Tweens::scaleTo(scaleTrans.get(), {kPressedSize, kPressedSize, 1}, kPressSeconds);
}

void ToggleScript::onPointerUp(engine::PointerEvent& /*event*/) {
    if (!isActiveAndEnabled() || !animatesPress()) {
        return;
    }
    Tweens::kill(scaleTrans.get());
    // Returns to full size first, so the wobble starts from 1 even when a quick tap ends before
    // the 0.075 s shrink does.
    ScaleAtOnce(scaleTrans.get(), 1);
    ReleaseWobble(scaleTrans.get(), scale_minus);
}

void ToggleScript::onDestroy() {
    if (scaleTrans) {
        Tweens::kill(scaleTrans.get());
    }
    // An id of 0 means that start has not registered a listener.
    if (toggle && listenerId_ != 0) {
        toggle->onValueChanged.remove(listenerId_);
    }
}
