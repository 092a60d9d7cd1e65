// The main screen: the battle world, and over it the UI canvas with its layers for pages,
// windows and covers, the transition overlays, the tap blocker, the busy cover, the
// no-internet sign and the start cover.

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RoundMask.hpp"
#include "engine/world/WorldCamera.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "screens/BattleCamera.hpp"
#include "screens/LoadingCoverScript.hpp"
#include "screens/StartCoverScript.hpp"
#include "screens/UIController.hpp"
#include "screens/canvasController.hpp"

namespace {

namespace theme = screens::theme;
using namespace screen_build;

constexpr engine::Vec2 DefaultReference{1125, 2436};
constexpr float DefaultMatch = 1;
constexpr float MaskSize = 1500;
constexpr engine::Vec2 SpinnerSize{160, 160};
constexpr float SpinnerDot = 36;
constexpr engine::Vec2 SignPanelSize{640, 360};
constexpr engine::Vec2 SignTextSize{600, 80};
constexpr engine::Vec2 NoInternetSize{600, 140};
constexpr engine::Vec2 StartMarkSize{260, 260};

// Creates the battle camera and four separate parents, for soldiers, blood, hit effects and souls,
// and stores them in the controller. Effects are handed over by name; no effect object is created
// here.
void buildWorld(engine::Object* world, UIController& ui) {
    ui.WORLD = world;
    engine::Object* camera = engine::Object::create("BattleCamera", world);
    camera->addComponent<engine::WorldCamera>();
    ui.touchCamera = camera->addComponent<BattleCamera>();
    // The same object as touchCamera's: one field holds the object itself, the other its
    // BattleCamera component.
    ui.cameraTrans = camera;
    ui.SoldierParent = engine::Object::create("SoldierParent", world);
    ui.HitBloodParent = engine::Object::create("HitBloodParent", world);
    ui.HitEffectParent = engine::Object::create("HitEffectParent", world);
    ui.SoulParent = engine::Object::create("SoulParent", world);
    ui.hitBloodGO = "EffectPrefab_HitBlood";
    ui.healBloodGO = "EffectPrefab_HealBlood";
    ui.Soul_Me = "EffectPrefab_Soul_Me";
    ui.Soul_Enemy = "EffectPrefab_Soul_Enemy";
    // Only the super powers' hit (element 1) has an effect of its own.
    ui.SP_hitGO = {"", "EffectPrefab_SP_Hit"};
    ui.SP_Missile = "EffectPrefab_SP_Missile";
    ui.SP_Bomb = "EffectPrefab_SP_Bomb";
    ui.SP_Series = "EffectPrefab_SP_Series";
    ui.SP_Heal = "EffectPrefab_SP_Heal";
}

// One panel with two faces, loading and failed, that fill the same space. The failed face starts
// inactive so that they don't overlap; whoever switches to it must turn the other off. The cover
// itself stays active and is hidden by its group's alpha of 0.
void buildLoadingCover(engine::Object* canvas, UIController& ui) {
    engine::Object* cover = fill(canvas, "LoadingCover");
    shape(cover, theme::Dim);
    auto* script = cover->addComponent<LoadingCoverScript>();
    script->CG = group(cover, 0);
    engine::Object* panel = element(cover, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, SignPanelSize);
    shape(panel, theme::Surface, engine::Image::Shape::RoundedRectangle);

    engine::Object* loading = fill(panel, "loadingGO");
    // Centred at 0.6 of the 360 high panel, the ring spans 136 to 296 from the bottom, and the
    // text at 0.2 spans 32 to 112, which leaves 24 between them.
    engine::Object* spinner =
        element(loading, "rotateImage", {0.5f, 0.6f}, {0.5f, 0.6f}, SpinnerSize);
    picture(spinner, "ring", theme::Divider);
    // A child of the ring, so turning the ring carries it round. Its middle lies 36 below the
    // ring's top edge, which makes it circle 44 from the centre of a ring 160 wide.
    engine::Object* dot =
        element(spinner, "Dot", {0.5f, 1}, {0.5f, 1}, {SpinnerDot, SpinnerDot}, {0, -SpinnerDot});
    shape(dot, theme::MainColor1, engine::Image::Shape::Ellipse);
    label(element(loading, "Text", {0.5f, 0.2f}, {0.5f, 0.2f}, SignTextSize), "載入中…",
          theme::FontBody, theme::Text);
    script->rotateImage = spinner;
    script->loadingGO = loading;

    engine::Object* fail = fill(panel, "loadingFailGO");
    engine::Object* mark = element(fail, "Mark", {0.5f, 0.62f}, {0.5f, 0.62f}, SpinnerSize);
    picture(mark, "warning");
    label(element(fail, "Text", {0.5f, 0.2f}, {0.5f, 0.2f}, SignTextSize), "連線失敗，請稍後再試",
          theme::FontBody, theme::Text);
    script->loadingFailGO = fail;
    fail->setActive(false);
    ui.loadingScript = script;
}

// Hidden twice, by the inactive object and by a group at alpha 0, so showing it takes both:
// activating it and raising the alpha. The sign uses the theme's text colour as its fill, with the
// lighter ink for coloured grounds on top.
void buildNoInternetSign(engine::Object* canvas, UIController& ui) {
    engine::Object* sign =
        element(canvas, "NoInternetSign", {0.5f, 0.5f}, {0.5f, 0.5f}, NoInternetSize);
    shape(sign, theme::Text, engine::Image::Shape::RoundedRectangle, NoInternetSize.y / 2);
    label(fill(sign, "Text"), "無法連上網路，請檢查網路連線", theme::FontBody, theme::TextOnColor);
    ui.NoInternetSign_CG = group(sign, 0);
    ui.NoInternetSign_GO = sign;
    sign->setActive(false);
}

// Neither deactivated nor made transparent, so it covers the screen from the first moment until
// its script or the controller removes it.
void buildStartCover(engine::Object* canvas, UIController& ui) {
    engine::Object* cover = fill(canvas, "StartCover");
    shape(cover, theme::MainColor1);
    engine::Object* mark = element(cover, "Mark", {0.5f, 0.5f}, {0.5f, 0.5f}, StartMarkSize);
    picture(mark, "logo");
    ui.SCS = cover->addComponent<StartCoverScript>();
}

}  // namespace

// The whole tree hangs from a detached root, and returning that root hands it on to whoever asked
// for the screen.
void register_Runefray() {
    engine::ResourceCatalog::registerBuilder("Runefray", [] {
        auto root = engine::Object::createDetached("Runefray");
        // The world comes first so that its camera exists when the manager hides it.
        engine::Object* world = engine::Object::create("WORLD", root.get());
        engine::Object* canvasObject = engine::Object::create("Canvas", root.get());
        auto* canvas = canvasObject->addComponent<engine::Canvas>();
        canvas->setReferenceResolution(DefaultReference);
        canvas->setMatchWidthOrHeight(DefaultMatch);
        // The classification starts before the manager, which loads the first page.
        canvasObject->addComponent<canvasController>()->cs = canvas;
        // The fields are filled from here on, after the component is attached. Code of the
        // controller that uses them can therefore count on them only once this builder is done,
        // not while it is being added.
        auto* ui = canvasObject->addComponent<UIController>();
        ui->CANVAS = canvas;
        buildWorld(world, *ui);
        ui->MainColor1 = theme::MainColor1;
        ui->MainColor2 = theme::MainColor2;
        ui->MainColor3 = theme::MainColor3;
        ui->MainColor4 = theme::MainColor4;
        ui->bg_Names = {"BackGround_Desert",         "BackGround_WoodHouse",
                        "BackGround_WinterHouse",    "BackGround_Library",
                        "BackGround_SkyPlatform",    "BackGround_Sunset",
                        "BackGround_LanguageBridge", "BackGround_UnderTheSea"};

        // The layers are siblings drawn in the order they are created: pages, windows over them,
        // then covers, then the black layer. Moving one of these lines changes what hides what.
        engine::Object* pages = fill(canvasObject, "PAGE_TRANS");
        // Child 0 of the page layer: the incoming page goes right above it.
        shape(fill(pages, "PageBackground"), theme::Background);
        ui->PAGE_TRANS = pages;
        ui->WINDOW_TRANS = fill(canvasObject, "WINDOW_TRANS");
        ui->COVER_TRANS = fill(canvasObject, "COVER_TRANS");
        ui->BLACK_TRANS = fill(canvasObject, "BLACK_TRANS");

        // Fills the outside of an ellipse, leaving a hole in the middle through which the page
        // shows. It starts inactive.
        engine::Object* mask =
            element(canvasObject, "RoundMask", {0.5f, 0.5f}, {0.5f, 0.5f}, {MaskSize, MaskSize});
        mask->addComponent<engine::RoundMask>();
        auto* maskImage = shape(mask, theme::Dim, engine::Image::Shape::OutsideEllipse);
        // The mask is drawing only; stopping taps during a transition is left to the blocker
        // further down.
        maskImage->raycastTarget = false;
        mask->setActive(false);
        ui->MaskGO = mask;
        // Both fields hold the same object.
        ui->MaskTrans = mask;
        // A plain black sheet over the whole canvas, created after the round mask and so drawn
        // over it, inactive until needed.
        engine::Object* maskFinal = fill(canvasObject, "MaskFinal");
        shape(maskFinal, theme::Black);
        maskFinal->setActive(false);
        ui->MaskFinalGO = maskFinal;

        // Takes every tap while a transition runs.
        engine::Object* blocker = fill(canvasObject, "BlockGO");
        // The clear colour draws nothing, but the image gives the taps something to land on.
        // Unlike the two masks, this object is left active, so taps are held back from the start
        // until it is switched off.
        shape(blocker, theme::Clear);
        ui->BlockGO = blocker;

        // These three come after the blocker and so lie over it. The start cover is last, which
        // puts it above everything else on the canvas.
        buildLoadingCover(canvasObject, *ui);
        buildNoInternetSign(canvasObject, *ui);
        buildStartCover(canvasObject, *ui);
        return root;
    });
}
