#pragma once
// The busy cover that server requests put up: its shown state, which sign it shows and its alpha,
// driven by free-standing fades so that a request's reply can close it whatever screen is shown.

#include <vector>

#include "engine/Tween.hpp"

class LoadingCoverScript {
public:
    static constexpr double FadeInSeconds = 0.5;
    static constexpr double FadeOutSeconds = 0.3;
    /// How long the failure sign stays before the cover fades out.
    static constexpr double FailureHoldSeconds = 2;

    /// Shows the cover with its loading sign and fades it in.
    static void OpenLoadingCover();
    /// Fades the cover out and then hides it.
    static void CloseLoadingCover();
    /// Shows the failure sign, holds it, then fades the cover out and hides it.
    static void LoadingFailAndClose();

    static bool IsShown() { return shown_; }
    static bool IsLoadingSignShown() { return loadingSign_; }
    static bool IsFailureSignShown() { return failureSign_; }
    /// The cover's group alpha, 0 to 1.
    static float Alpha() { return alpha_; }

private:
    static void Fade(float alpha, double duration, double delay);
    static void StopFades();
    static void Hide();

    static inline bool shown_ = false;
    static inline bool loadingSign_ = false;
    static inline bool failureSign_ = false;
    static inline float alpha_ = 0;
    static inline std::vector<engine::TweenRef> fades_;
};
