// The title page: the game's name and start button over a logo layer that animates away, the
// version at the bottom, and a black cover for leaving.

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "screens/Page_FrontPage.hpp"

namespace {

namespace theme = screens::theme;
constexpr engine::Vec2 LogoImageSize{360, 360};
constexpr engine::Vec2 LogoTextSize{640, 160};
constexpr engine::Vec2 LogoTextAt{250, 0};
constexpr engine::Vec2 TitleSize{900, 160};
constexpr engine::Vec2 SubtitleSize{900, 80};
constexpr engine::Vec2 ButtonSize{560, 150};
constexpr engine::Vec2 VersionSize{600, 60};
constexpr float VersionFromBottom = 80;
constexpr float MarkSize = 220;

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

        // The logo layer over everything but the black cover.
        engine::Object* logoLayer = fill(root.get(), "LogoCG");
        shape(logoLayer, theme::MainColor1);
        page->LogoCG = group(logoLayer);
        engine::Object* logoAll =
            element(logoLayer, "Logo_All", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
        page->Logo_All_trans = logoAll;
        page->Logo_All_CG = group(logoAll);
        engine::Object* logoImage =
            element(logoAll, "logoImage", {0.5f, 0.5f}, {0.5f, 0.5f}, LogoImageSize);
        shape(logoImage, theme::White, engine::Image::Shape::RoundedRectangle,
              theme::CornerRadius * 3);
        engine::Object* mark =
            element(logoImage, "Mark", {0.5f, 0.5f}, {0.5f, 0.5f}, {MarkSize, MarkSize});
        shape(mark, theme::MainColor3, engine::Image::Shape::Ellipse);
        label(fill(mark, "Letter"), "Q", theme::FontTitle * 2, theme::MainColor1);
        page->logoImage_trans = logoImage;
        engine::Object* logoText =
            element(logoAll, "logoText", {0.5f, 0.5f}, {0.5f, 0.5f}, LogoTextSize, LogoTextAt);
        label(logoText, "Quillmere", theme::FontTitle * 1.2f, theme::TextOnColor,
              engine::HAlign::Left);
        page->logoText_trans = logoText;

        engine::Object* black = fill(root.get(), "BlackBlock_Image");
        shape(black, theme::Black);
        page->BlackBlock_Image = group(black, 0);
        black->setActive(false);
        return root;
    });
}
