#pragma once
// The title page: a short logo animation over the version text, then the start button leads to
// the main screen through black.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

namespace engine {
class Button;
class CanvasGroup;
class Label;
}  // namespace engine

class Page_FrontPage : public engine::Component {
public:
    static constexpr const char* MainScreenResource = "Runefray";
    static constexpr float MusicFadeSeconds = 0.5f;
    static constexpr float BlackFadeSeconds = 0.3f;

    engine::Handle<engine::Button> OpenIndexButton;
    engine::Handle<engine::Label> text_version;
    engine::Handle<engine::CanvasGroup> LogoCG;
    engine::Handle<engine::Object> Logo_All_trans;
    engine::Handle<engine::CanvasGroup> Logo_All_CG;
    engine::Handle<engine::Object> logoImage_trans;
    engine::Handle<engine::Object> logoText_trans;
    engine::Handle<engine::CanvasGroup> BlackBlock_Image;

    /// Loads the main screen in place of the title screen; the services stay.
    static void LoadMainScreen();

protected:
    void awake() override;
    void start() override;

private:
    void OpenIndex();
    void LogoMotion();
    void SecondStage();

    bool leaving_ = false;
};
