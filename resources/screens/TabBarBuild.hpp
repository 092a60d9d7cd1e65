#pragma once
// The rounded tab bar that pages with several lists share: the bar under the tool bars with its
// sliding indicator, the area of the tab pages below it, one pressable caption per tab, and the
// cover over the pages while they change.

#include <string>

#include "engine/Object.hpp"
#include "screens/Theme.hpp"

class SwitchController;

namespace screen_build {

struct TabBar {
    SwitchController* tabs = nullptr;
    engine::Object* bar = nullptr;
    /// The tab pages' parent, between pagesTop and pagesBottom from the canvas's edges.
    engine::Object* pages = nullptr;
};

/// The bar of that height at `top` from the canvas top, in `colour`; both keep to the reading
/// width.
TabBar tabBar(engine::Object* root, float top, float height, engine::Color colour, float pagesTop,
              float pagesBottom);

/// Tab `index` of `count`: its caption over its share of the bar, showing `content`.
void addTab(const TabBar& bar, std::size_t index, std::size_t count, const std::string& caption,
            float font, engine::Object* content);

/// The cover in the page's colour over the pages while they change.
void addSwitchCover(const TabBar& bar, engine::Color colour);

}  // namespace screen_build
