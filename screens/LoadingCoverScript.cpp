/*
 * Fades a loading cover in and out, with a spinner and a failure sign. What to show is kept in
 * static state, and Draw copies it to the component registered in drawn_. Opening, closing and
 * failing change that state and queue fades; a fade to 0 ends in Hide, which resets it. The state
 * can therefore change while no cover is registered, and one that awakes later takes it on.
 */
#include "screens/LoadingCoverScript.hpp"

#include "engine/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "screens/RequiredParts.hpp"

void LoadingCoverScript::awake() {
    if (!screen_parts::requireParts(*this, "LoadingCoverScript",
                                    {{"CG", CG},
                                     {"rotateImage", rotateImage},
                                     {"loadingGO", loadingGO},
                                     {"loadingFailGO", loadingFailGO}})) {
        return;
    }
    drawn_ = this;
    // Switches this object off right away if no cover is meant to be shown.
    Draw();
}

void LoadingCoverScript::onEnable() {
    Spin();
}

void LoadingCoverScript::onDisable() {
    if (rotateImage) {
        engine::Tweens::kill(rotateImage.get());
    }
}

void LoadingCoverScript::onDestroy() {
    // A cover that has been replaced must not clear its successor's registration.
    if (drawn_ == this) {
        drawn_.reset();
    }
}

void LoadingCoverScript::Spin() {
    if (!rotateImage) {
        return;
    }
    // A zero-length turn after each pause gives the spinner its ticking steps.
    engine::Tweens::rotateZBy(rotateImage.get(), SpinnerStepDegrees, 0)
        ->setDelay(SpinnerStepSeconds)
        .setEase(engine::Ease::Linear)
        .onComplete(this, [this] {
            // Ends the chain of steps once the cover is off; onEnable starts a new one.
            if (isActiveAndEnabled()) {
                Spin();
            }
        });
}

void LoadingCoverScript::OpenLoadingCover() {
    // A fade-out still running would hide the cover just opened when it ends.
    StopFades();
    shown_ = true;
    loadingSign_ = true;
    failureSign_ = false;
    alpha_ = 0;
    Draw();
    Fade(1, FadeInSeconds, 0);
}

// The signs and shown_ stay as they are until the fade ends in Hide.
void LoadingCoverScript::CloseLoadingCover() {
    StopFades();
    Fade(0, FadeOutSeconds, 0);
}

void LoadingCoverScript::LoadingFailAndClose() {
    // The fade-in is left to run: it ends long before the held failure sign fades out.
    loadingSign_ = false;
    failureSign_ = true;
    // shown_ is not touched, so a failure with no cover open stays invisible.
    Draw();
    Fade(0, FadeOutSeconds, FailureHoldSeconds);
}

void LoadingCoverScript::Fade(float alpha, double duration, double delay) {
    auto fade = engine::Tweens::to([] { return alpha_; },
                                   [](float a) {
                                       alpha_ = a;
                                       // Looked up at each step, so the fade carries on with
                                       // whichever cover is registered then.
                                       if (drawn_ && drawn_->CG) {
                                           drawn_->CG->alpha = a;
                                       }
                                   },
                                   alpha, duration);
    fade->setDelay(delay);
    if (alpha == 0) {
        fade->onComplete(Hide);
    }
    // A failure during the fade-in leaves two fades running, and StopFades has to reach both.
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
    Draw();
}

void LoadingCoverScript::Draw() {
    if (!drawn_) {
        return;
    }
    LoadingCoverScript& cover = *drawn_;
    if (cover.CG) {
        cover.CG->alpha = alpha_;
    }
    if (cover.loadingGO) {
        cover.loadingGO->setActive(loadingSign_);
    }
    if (cover.loadingFailGO) {
        cover.loadingFailGO->setActive(failureSign_);
    }
    // Comes last, so a cover switched on already has the right alpha and signs.
    cover.object().setActive(shown_);
}
