#include "resources/screens/TabBarBuild.hpp"

#include "engine/ui/Button.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "screens/Button3Script.hpp"
#include "screens/SwitchController.hpp"

namespace screen_build {

namespace theme = screens::theme;
using engine::Object;
using Shape = engine::Image::Shape;

TabBar tabBar(Object* root, float top, float height, engine::Color colour, float pagesTop,
              float pagesBottom) {
    TabBar parts;
    parts.bar = element(root, "TabBar", {0, 1}, {1, 1}, {-2 * sideMargin(), height},
                        {0, -top - height / 2});
    keepReadingWidth(parts.bar, sideMargin());
    shape(parts.bar, colour, Shape::RoundedRectangle, height / 2);
    // Drawn before the captions, under the open one.
    Object* indicator = element(parts.bar, "Indicator", {0, 0.5f}, {0, 0.5f},
                                {0, SwitchController::IndicatorHeight});
    shape(indicator, theme::Surface, Shape::RoundedRectangle,
          SwitchController::IndicatorHeight / 2);

    parts.pages =
        element(root, "Pages", {0, 0}, {1, 1}, {-2 * sideMargin(), -pagesTop - pagesBottom},
                {0, (pagesBottom - pagesTop) / 2});
    keepReadingWidth(parts.pages, sideMargin());
    parts.tabs = parts.bar->addComponent<SwitchController>();
    parts.tabs->theRect = &engine::RectTransform::of(*parts.bar);
    parts.tabs->indicator_RectTrans = &engine::RectTransform::of(*indicator);
    parts.tabs->theColor = theme::Text;
    parts.tabs->originalColor = theme::TextOnColor;
    return parts;
}

void addTab(const TabBar& bar, std::size_t index, std::size_t count, const std::string& caption,
            float font, Object* content) {
    const float share = 1.0f / static_cast<float>(count);
    const float from = share * static_cast<float>(index);
    Object* button = element(bar.bar, "Tab" + std::to_string(index), {from, 0}, {from + share, 1});
    shape(button, theme::Clear);  // takes the taps over the whole tab
    button->addComponent<Button3Script>()->scale = ButtonPress;
    bar.tabs->buttons.emplace_back(button->addComponent<engine::Button>());
    bar.tabs->buttonTexts.emplace_back(
        label(fill(button, "Caption"), caption, font, theme::TextOnColor));
    bar.tabs->ContentGOs.emplace_back(content);
}

void addSwitchCover(const TabBar& bar, engine::Color colour) {
    Object* cover = fill(bar.pages, "SwitchCover");
    shape(cover, colour);
    bar.tabs->SwitchCoverCG = group(cover);
}

}  // namespace screen_build
