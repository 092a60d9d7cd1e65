// One energy cell of the battle's bar: a dark slot whose teal bar grows from the left while the
// cell fills, the full look with its bolt, and the flash over it when it becomes full.

#include "battle/Item_Energy.hpp"
#include "engine/ResourceCatalog.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"

namespace {

namespace theme = screens::theme;
using engine::Object;
using Shape = engine::Image::Shape;
using namespace screen_build;

constexpr engine::Vec2 CellSize{84, 60};
constexpr engine::Color Slot = theme::rgb(48, 62, 70);
constexpr engine::Color Filling = theme::rgb(77, 208, 196);

}  // namespace

void register_ItemPrefab_Energy() {
    engine::ResourceCatalog::registerBuilder("ItemPrefab_Energy", [] {
        auto root = Object::createDetached("ItemPrefab_Energy");
        auto& rect = engine::RectTransform::of(*root);
        rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.setSizeDelta(CellSize);
        shape(root.get(), Slot, Shape::RoundedRectangle, theme::CornerRadiusSmall)->raycastTarget =
            false;
        auto* cell = root->addComponent<Item_Energy>();

        // The bar rests empty: the first fill of a battle starts from the fill it finds.
        Object* bar = element(root.get(), "progressTrans", {0, 0}, {0, 1}, {CellSize.x, 0});
        auto& barRect = engine::RectTransform::of(*bar);
        barRect.setPivot({0, 0.5f});
        barRect.setAnchoredPosition({0, 0});
        shape(bar, Filling, Shape::RoundedRectangle, theme::CornerRadiusSmall)->raycastTarget =
            false;
        bar->setLocalScale({0, 1, 1});
        cell->progressTrans = bar;

        Object* done = fill(root.get(), "doneGO");
        shape(done, theme::MainColor1, Shape::RoundedRectangle, theme::CornerRadiusSmall)
            ->raycastTarget = false;
        picture(element(done, "Bolt", {0.5f, 0.5f}, {0.5f, 0.5f}, {48, 48}), "fx_bolt");
        done->setActive(false);
        cell->doneGO = done;
        cell->doneTrans = done;
        auto* shine = shape(fill(done, "doneShineImage"), theme::rgb(255, 255, 255, 0),
                            Shape::RoundedRectangle, theme::CornerRadiusSmall);
        shine->raycastTarget = false;
        cell->doneShineImage = shine;
        return root;
    });
}
