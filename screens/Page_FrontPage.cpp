/*
 * Plays the title animation and leaves for the main screen when the start button is tapped. The
 * animation is a chain of tweens: start places the logo parts, LogoMotion raises the image, and
 * the end of that rise launches SecondStage, whose delays overlap to form the rest of the
 * timeline. The button does not wait for the animation, and leaving_ lets one tap through.
 */
#include "screens/Page_FrontPage.hpp"

#include "data/SoundManager.hpp"
#include "engine/Platform.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/Tweens.hpp"
#include "engine/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/RequiredParts.hpp"

namespace {

constexpr float LogoImageStartY = -300;
constexpr float LogoTextStartX = -500;
constexpr double SoundAt = 1.1;
constexpr double LogoRiseDelay = 0.25;
constexpr double LogoRiseSeconds = 0.5;
// The second stage, timed from the end of the rise.
constexpr double SlideDelay = 0.3;
constexpr double SlideSeconds = 0.4;
constexpr float LogoAllSlideX = -250;
constexpr double LiftDelay = 2.25;
constexpr double LiftSeconds = 0.45;
constexpr float LogoAllLiftY = 20;
constexpr double BlockFadeDelay = 2.45;
constexpr double BlockFadeSeconds = 0.3;
// Counted from the start of the motion, the rise ends at 0.25 + 0.5 = 0.75 s, so this fade runs
// from 0.75 + 3.3 = 4.05 s to 4.75 s. Changing the rise shifts the whole second stage but not the
// sound at 1.1 s.
constexpr double LayerFadeDelay = 3.3;
constexpr double LayerFadeSeconds = 0.7;

void setLocalY(engine::Object& o, float y) {
    auto p = o.localPosition();
    p.y = y;
    o.setLocalPosition(p);
}

void setLocalX(engine::Object& o, float x) {
    auto p = o.localPosition();
    p.x = x;
    o.setLocalPosition(p);
}

}  // namespace

void Page_FrontPage::awake() {
    if (!screen_parts::requireParts(*this, "Page_FrontPage",
                                    {{"OpenIndexButton", OpenIndexButton},
                                     {"text_version", text_version},
                                     {"LogoCG", LogoCG},
                                     {"Logo_All_trans", Logo_All_trans},
                                     {"Logo_All_CG", Logo_All_CG},
                                     {"logoImage_trans", logoImage_trans},
                                     {"logoText_trans", logoText_trans},
                                     {"BlackBlock_Image", BlackBlock_Image}})) {
        return;
    }
    if (LogoCG) {
        LogoCG->object().setActive(true);
    }
}

void Page_FrontPage::start() {
    if (OpenIndexButton) {
        OpenIndexButton->onClick.add(this, [this] { OpenIndex(); });
    }
    if (text_version) {
        text_version->setText("Version " + engine::Platform::appVersion());
    }
    // The parts must be at their starting offsets before LogoMotion runs, since its tweens and
    // those of SecondStage bring them back to 0.
    if (logoImage_trans) {
        setLocalY(*logoImage_trans, LogoImageStartY);
    }
    if (logoText_trans) {
        setLocalX(*logoText_trans, LogoTextStartX);
    }
    LogoMotion();
}

void Page_FrontPage::LogoMotion() {
    // Without the logo image neither stage runs, because the second is started by the completion
    // of the first.
    if (!logoImage_trans) {
        return;
    }
    // z is already 0: the motion only times the sound.
    engine::Tweens::moveLocalZ(logoImage_trans.get(), 0, SoundAt)->onComplete([] {
        if (SoundManager::me) {
            SoundManager::me->PlaySoundEffect("magic01");
        }
    });
    engine::Tweens::moveLocalY(logoImage_trans.get(), 0, LogoRiseSeconds)
        ->setDelay(LogoRiseDelay)
        .onComplete(this, [this] { SecondStage(); });
}

void Page_FrontPage::SecondStage() {
    if (Logo_All_trans) {
        // The slide ends 0.3 + 0.4 = 0.7 s into this stage and the lift begins at 2.25 s, so the
        // logo rests in between. They work on different axes of the same object.
        engine::Tweens::moveLocalX(Logo_All_trans.get(), LogoAllSlideX, SlideSeconds)
            ->setDelay(SlideDelay);
        engine::Tweens::moveLocalY(Logo_All_trans.get(), LogoAllLiftY, LiftSeconds)
            ->setDelay(LiftDelay)
            .setEase(engine::Ease::InBack);
    }
    if (logoText_trans) {
        engine::Tweens::moveLocalX(logoText_trans.get(), 0, SlideSeconds)->setDelay(SlideDelay);
    }
    if (Logo_All_CG) {
        // The front page's music starts when this fade ends, 2.45 + 0.3 = 2.75 s into the stage.
        engine::UiTweens::fade(Logo_All_CG.get(), 0, BlockFadeSeconds)
            ->setDelay(BlockFadeDelay)
            .onComplete([] {
                if (SoundManager::me) {
                    SoundManager::me->StartBGM("music_index");
                }
            });
    }
    if (LogoCG) {
        // The callback holds its own copy of the handle and not this component, and tests it
        // before hiding the layer.
        engine::Handle<engine::CanvasGroup> layer = LogoCG;
        engine::UiTweens::fade(LogoCG.get(), 0, LayerFadeSeconds)
            ->setDelay(LayerFadeDelay)
            .onComplete([layer] {
                if (layer) {
                    layer->object().setActive(false);
                }
            });
    }
}

void Page_FrontPage::OpenIndex() {
    // A second tap while the screen darkens would start a second change of screen.
    if (leaving_) {
        return;
    }
    leaving_ = true;
    if (SoundManager::me) {
        SoundManager::me->FadeBGMvalue(0, MusicFadeSeconds);
    }
    // With no black image to fade there is nothing to wait for, so the screen changes at once.
    if (!BlackBlock_Image) {
        LoadMainScreen();
        return;
    }
    // Alpha goes to 0 before the object is shown, otherwise the black could appear at full
    // strength before the fade.
    BlackBlock_Image->alpha = 0;
    BlackBlock_Image->object().setActive(true);
    engine::UiTweens::fade(BlackBlock_Image.get(), 1, BlackFadeSeconds)->onComplete(LoadMainScreen);
}

void Page_FrontPage::LoadMainScreen() {
    // The main screen is created inside the callback, with no parent, so loadScreen decides when
    // that happens.
    engine::World::instance().loadScreen(
        [] { engine::ResourceCatalog::instantiate(MainScreenResource, nullptr); });
}
