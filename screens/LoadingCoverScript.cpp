#include "screens/LoadingCoverScript.hpp"

#include "engine/Tweens.hpp"

void LoadingCoverScript::OpenLoadingCover() {
    // A fade-out still running would hide the cover just opened when it ends.
    StopFades();
    shown_ = true;
    loadingSign_ = true;
    failureSign_ = false;
    alpha_ = 0;
    Fade(1, FadeInSeconds, 0);
}

void LoadingCoverScript::CloseLoadingCover() {
    StopFades();
    Fade(0, FadeOutSeconds, 0);
}

void LoadingCoverScript::LoadingFailAndClose() {
    // The fade-in is left to run: it ends long before the held failure sign fades out.
    loadingSign_ = false;
    failureSign_ = true;
    Fade(0, FadeOutSeconds, FailureHoldSeconds);
}

void LoadingCoverScript::Fade(float alpha, double duration, double delay) {
    auto fade =
        engine::Tweens::to([] { return alpha_; }, [](float a) { alpha_ = a; }, alpha, duration);
    fade->setDelay(delay);
    if (alpha == 0) {
        fade->onComplete(Hide);
    }
    fades_.push_back(fade);
}

void LoadingCoverScript::StopFades() {
    for (const auto& fade : fades_) {
        fade->kill();
    }
    fades_.clear();
}

void LoadingCoverScript::Hide() {
    StopFades();
    shown_ = false;
    loadingSign_ = false;
    failureSign_ = false;
    alpha_ = 0;
}
