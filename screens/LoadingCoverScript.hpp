#pragma once
// The busy cover that server requests put up. Its state (shown, which sign, alpha) is kept by
// free-standing fades so that a request's reply can close it whatever screen is shown; the cover
// object of the main screen draws that state and turns its spinner while shown.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"
#include "engine/Tween.hpp"

namespace engine {
class CanvasGroup;
}

class LoadingCoverScript : public engine::Component {
public:
    static constexpr double FadeInSeconds = 0.5;
    static constexpr double FadeOutSeconds = 0.3;
    /// How long the failure sign stays before the cover fades out.
    static constexpr double FailureHoldSeconds = 2;
    static constexpr float SpinnerStepDegrees = -30;
    static constexpr double SpinnerStepSeconds = 0.07;

    engine::Handle<engine::CanvasGroup> CG;
    engine::Handle<engine::Object> rotateImage;
    engine::Handle<engine::Object> loadingGO;
    engine::Handle<engine::Object> loadingFailGO;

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

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    static void Fade(float alpha, double duration, double delay);
    static void StopFades();
    static void Hide();
    /// Puts the state on the drawn cover, when the main screen has one.
    static void Draw();
    void Spin();

    static inline bool shown_ = false;
    static inline bool loadingSign_ = false;
    static inline bool failureSign_ = false;
    static inline float alpha_ = 0;
    static inline std::vector<engine::TweenRef> fades_;
    static inline engine::Handle<LoadingCoverScript> drawn_;
};
