/*
 * Turns a given object into a scrolling viewport and returns the list component wired to its
 * scroll.
 */
#include "resources/screens/ListViewBuild.hpp"

#include "engine/ui/Mask.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "screens/LoopListView.hpp"

namespace screen_build {

LoopListView* rowList(engine::Object* view) {
    shape(view, screens::theme::Clear);  // takes the drags between the rows
    view->addComponent<engine::RectMask>()->showMaskGraphic = false;
    auto* scroll = view->addComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    engine::Object* content = element(view, "Content", {0, 1}, {1, 1});
    auto& contentRect = engine::RectTransform::of(*content);
    // With the pivot on the top edge, a taller content extends downwards and the first row keeps
    // its place at the top of the view.
    contentRect.setPivot({0.5f, 1});
    contentRect.setAnchoredPosition({0, 0});
    scroll->content = &contentRect;
    auto* rows = view->addComponent<LoopListView>();
    rows->scroll = scroll;
    rows->paddingBottom = screens::theme::Padding;
    return rows;
}

}  // namespace screen_build
