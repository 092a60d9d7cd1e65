// The title page: the game's name and start button under twinkling stars and a glint, over a logo
// layer that animates away, the version at the bottom, and a black cover for leaving.

#include <span>

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Mask.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "screens/Ani_moveLoop.hpp"
#include "screens/Effect_Index_Star.hpp"
#include "screens/Page_FrontPage.hpp"
#include "screens/ani_Shine.hpp"

namespace {

namespace theme = screens::theme;
using engine::Vec2;

// The logo block rests where the timeline leaves it: the block's pivot a quarter-width left of
// the middle, the picture on the pivot, and the lettering in a window to the picture's right,
// out of which the lettering is slid at the start and into which it slides back.
constexpr Vec2 LogoImageSize{300, 300};
constexpr float LetteringGap = 30;
constexpr Vec2 LetteringWindowSize{520, 160};
// No wider than the slide, so that it is wholly outside its window before the slide.
constexpr Vec2 LetteringSize{480, 160};
constexpr float LetteringFont = 96;
constexpr Vec2 TitleSize{900, 160};
constexpr Vec2 SubtitleSize{900, 80};
// The name stands this far above the tagline whatever the window's height: a wide window is
// only half as tall, and a share of its height would bring the two together.
constexpr float SubtitleY = 0.55f;
constexpr float TitleAboveSubtitle = 170;
constexpr Vec2 ButtonSize{560, 150};
constexpr Vec2 VersionSize{600, 60};
constexpr float VersionFromBottom = 80;

// The night sky round the name: stars in the bands above the name and below the start button,
// clear of every text, slow ones and flickering ones by turns; the two bands drift gently.
struct StarPlace {
    Vec2 anchor;
    float size;
};
constexpr StarPlace UpperStars[] = {{{0.12f, 0.25f}, 90},
                                    {{0.3f, 0.7f}, 64},
                                    {{0.55f, 0.35f}, 76},
                                    {{0.74f, 0.8f}, 60},
                                    {{0.9f, 0.3f}, 96}};
constexpr StarPlace LowerStars[] = {
    {{0.15f, 0.6f}, 72}, {{0.45f, 0.3f}, 60}, {{0.7f, 0.7f}, 84}, {{0.88f, 0.35f}, 64}};
constexpr float StarDrift = 18;
constexpr float StarDriftSeconds = 6;
// The glint over the name's top right corner, now and then.
constexpr Vec2 GlintAnchor{0.8f, 0.7f};
constexpr float GlintSize = 90;

void starBand(engine::Object* root, const char* name, Vec2 min, Vec2 max,
              std::span<const StarPlace> stars, float driftStart) {
    using namespace screen_build;
    engine::Object* band = element(root, name, min, max);
    int index = 0;
    for (const StarPlace& place : stars) {
        engine::Object* o =
            element(band, "star", place.anchor, place.anchor, {place.size, place.size});
        auto* star = o->addComponent<Effect_Index_Star>();
        star->type = index++ % 2 == 0 ? Effect_Index_Star::Slow : Effect_Index_Star::Flicker;
        star->img = picture(o, "fx_star");
    }
    auto* drift = band->addComponent<Ani_moveLoop>();
    drift->isMoveX = true;
    drift->theX = StarDrift;
    drift->time = StarDriftSeconds;
    drift->startdelay_time = driftStart;
    drift->isBackAndForth = true;
}

void decorations(engine::Object* root) {
    using namespace screen_build;
    starBand(root, "UpperStars", {0, 0.7f}, {1, 0.95f}, UpperStars, 0);
    starBand(root, "LowerStars", {0, 0.1f}, {1, 0.24f}, LowerStars, StarDriftSeconds / 2);
    engine::Object* glint =
        element(root, "Glint", GlintAnchor, GlintAnchor, {GlintSize, GlintSize});
    auto* shine = glint->addComponent<ani_Shine>();
    shine->img = picture(glint, "sparkle");
    shine->time_minDelay = 3;
    shine->time_randomRange = 3;
}
}  // namespace

void register_PagePrefab_FrontPage() {
    engine::ResourceCatalog::registerBuilder("PagePrefab_FrontPage", [] {
        using namespace screen_build;
        auto root = engine::Object::createDetached("PagePrefab_FrontPage");
        engine::RectTransform::of(*root).stretchToParent();
        shape(root.get(), theme::Background);
        decorations(root.get());
        auto* page = root->addComponent<Page_FrontPage>();

        // The page under the logo: name, tagline, start button and version.
        engine::Object* title = element(root.get(), "Title", {0.5f, SubtitleY}, {0.5f, SubtitleY},
                                        TitleSize, {0, TitleAboveSubtitle});
        label(title, "Quillmere", theme::FontTitle * 1.5f, theme::MainColor1);
        engine::Object* subtitle =
            element(root.get(), "Subtitle", {0.5f, SubtitleY}, {0.5f, SubtitleY}, SubtitleSize);
        label(subtitle, "背單字，闖關卡，一起冒險吧！", theme::FontBody, theme::TextSecondary);

        engine::Object* start =
            element(root.get(), "OpenIndexButton", {0.5f, 0.32f}, {0.5f, 0.32f}, ButtonSize);
        shape(start, theme::MainColor2, engine::Image::Shape::RoundedRectangle, ButtonSize.y / 2);
        page->OpenIndexButton = start->addComponent<engine::Button>();
        label(fill(start, "Text"), "開始遊戲", theme::FontHeading, theme::TextOnColor);

        engine::Object* version = element(root.get(), "text_version", {0.5f, 0}, {0.5f, 0},
                                          VersionSize, {0, VersionFromBottom});
        page->text_version = label(version, "", theme::FontSmall, theme::TextSecondary);

        // The logo layer over everything but the black cover. The start button works from the
        // first frame: while the logo hides it, a tap anywhere on the logo is a tap on start.
        engine::Object* logoLayer = fill(root.get(), "LogoCG");
        shape(logoLayer, theme::MainColor1);
        page->LogoCG = group(logoLayer);
        logoLayer->addComponent<engine::Button>()->onClick.add(
            logoLayer, [startButton = engine::Handle<engine::Button>(page->OpenIndexButton)] {
                if (startButton) {
                    startButton->click();
                }
            });
        engine::Object* logoAll =
            element(logoLayer, "Logo_All", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
        page->Logo_All_trans = logoAll;
        page->Logo_All_CG = group(logoAll);
        engine::Object* logoImage =
            element(logoAll, "logoImage", {0.5f, 0.5f}, {0.5f, 0.5f}, LogoImageSize);
        picture(logoImage, "logo");
        page->logoImage_trans = logoImage;

        // The lettering's window starts at its left edge, which is the lettering's resting place.
        engine::Object* window =
            element(logoAll, "logoTextWindow", {0.5f, 0.5f}, {0.5f, 0.5f}, LetteringWindowSize);
        auto& windowRect = engine::RectTransform::of(*window);
        windowRect.setPivot({0, 0.5f});
        windowRect.setAnchoredPosition({LogoImageSize.x / 2 + LetteringGap, 0});
        window->addComponent<engine::RectMask>();
        engine::Object* logoText = element(window, "logoText", {0, 0.5f}, {0, 0.5f}, LetteringSize);
        auto& textRect = engine::RectTransform::of(*logoText);
        textRect.setPivot({0, 0.5f});
        textRect.setAnchoredPosition({0, 0});
        label(logoText, "Quillmere", LetteringFont, theme::TextOnColor, engine::HAlign::Left)
            ->setAutoSize(true, theme::FontHeading);
        page->logoText_trans = logoText;

        engine::Object* black = fill(root.get(), "BlackBlock_Image");
        shape(black, theme::Black);
        page->BlackBlock_Image = group(black, 0);
        black->setActive(false);
        return root;
    });
}
