// The title page: the game's name and start button over a logo layer that animates away, the
// version at the bottom, and a black cover for leaving.

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Mask.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "screens/Page_FrontPage.hpp"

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
constexpr Vec2 ButtonSize{560, 150};
constexpr Vec2 VersionSize{600, 60};
constexpr float VersionFromBottom = 80;
}  // namespace

void register_PagePrefab_FrontPage() {
    engine::ResourceCatalog::registerBuilder("PagePrefab_FrontPage", [] {
        using namespace screen_build;
        auto root = engine::Object::createDetached("PagePrefab_FrontPage");
        engine::RectTransform::of(*root).stretchToParent();
        shape(root.get(), theme::Background);
        auto* page = root->addComponent<Page_FrontPage>();

        // The page under the logo: name, tagline, start button and version.
        engine::Object* title =
            element(root.get(), "Title", {0.5f, 0.62f}, {0.5f, 0.62f}, TitleSize);
        label(title, "Quillmere", theme::FontTitle * 1.5f, theme::MainColor1);
        engine::Object* subtitle =
            element(root.get(), "Subtitle", {0.5f, 0.55f}, {0.5f, 0.55f}, SubtitleSize);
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
