#include "resources/screens/TabBarBuild.hpp"

#include "engine/BoundCallback.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "screens/Button3Script.hpp"
#include "screens/SwitchController.hpp"

namespace screen_build {

namespace theme = screens::theme;
using engine::Object;
using Shape = engine::Image::Shape;

namespace {

/// Keeps the indicator under the open tab when the bar's width changes (a window dragged wide
/// or back): the tab bar sizes and places it only when it is shown and when a tab is tapped,
/// and the indicator keeps its distance from the bar's left end while the captions, each over
/// its share of the bar, move with the width.
class IndicatorUnderOpenTab : public engine::Component {
public:
    engine::Handle<SwitchController> tabs;

    void opened(int tab) { open_ = tab; }

    void refit() {
        const size_t count = tabs ? tabs->buttons.size() : 0;
        if (count == 0 || open_ < 0 || static_cast<size_t>(open_) >= count ||
            !tabs->indicator_RectTrans || !tabs->theRect) {
            return;
        }
        const auto& button = tabs->buttons[static_cast<size_t>(open_)];
        if (!button) {
            return;
        }
        const float width = (tabs->theRect->rect().width - SwitchController::IndicatorInset) /
                            static_cast<float>(count);
        tabs->indicator_RectTrans->setSize({width, SwitchController::IndicatorHeight});
        Object& indicator = tabs->indicator_RectTrans->object();
        engine::Tweens::kill(&indicator);
        engine::Vec3 at = indicator.position();
        at.x = button->object().position().x;
        indicator.setPosition(at);
    }

protected:
    // The bar opens on the tab asked for when it is created.
    void awake() override { open_ = SwitchController::OpenPage; }

private:
    int open_ = 0;
};

}  // namespace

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
    auto* keeper = parts.bar->addComponent<IndicatorUnderOpenTab>();
    keeper->tabs = parts.tabs;
    engine::RectTransform::of(*parts.bar).addSizeChangedListener(engine::boundTo(keeper, [keeper] {
        keeper->refit();
    }));
    return parts;
}

void addTab(const TabBar& bar, std::size_t index, std::size_t count, const std::string& caption,
            float font, Object* content) {
    const float share = 1.0f / static_cast<float>(count);
    const float from = share * static_cast<float>(index);
    Object* button = element(bar.bar, "Tab" + std::to_string(index), {from, 0}, {from + share, 1});
    shape(button, theme::Clear);  // takes the taps over the whole tab
    button->addComponent<Button3Script>()->scale = ButtonPress;
    auto* tap = button->addComponent<engine::Button>();
    bar.tabs->buttons.emplace_back(tap);
    auto* keeper = bar.bar->getComponent<IndicatorUnderOpenTab>();
    tap->onClick.add(keeper, [keeper, index] { keeper->opened(static_cast<int>(index)); });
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
