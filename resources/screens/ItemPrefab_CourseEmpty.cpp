// An empty cell of the course grid, filling the last row of a block.

#include <memory>

#include "engine/Object.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/RectTransform.hpp"

void register_ItemPrefab_CourseEmpty();

namespace {

std::unique_ptr<engine::Object> buildCourseEmpty() {
    auto root = engine::Object::createDetached("ItemPrefab_CourseEmpty");
    engine::RectTransform::of(*root);
    return root;
}

}  // namespace

void register_ItemPrefab_CourseEmpty() {
    engine::ResourceCatalog::registerBuilder("ItemPrefab_CourseEmpty", buildCourseEmpty);
}
