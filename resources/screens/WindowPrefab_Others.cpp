// The hub's "others" window: a sheet with one wide button per way on: the story, the news, the
// how-to-use page, the credits and the rating link. The theories button stays hidden, since its
// page does not exist.

#include <memory>
#include <string>

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "resources/screens/InfoParts.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Window_Others.hpp"

namespace {

namespace theme = screens::theme;
using engine::Object;
using namespace info_parts;

constexpr float SheetHeight = 1060;

std::unique_ptr<Object> buildOthers() {
    auto root = Object::createDetached("WindowPrefab_Others");
    engine::RectTransform::of(*root).stretchToParent();
    const InfoSheet sheet = infoSheet(root.get(), SheetHeight, "更多");
    auto* window = root->addComponent<Window_Others>();
    Object* column = sheet.column;
    window->Button_Story = actionRow(column, "Button_Story", "故事", theme::MainColor4);
    window->Button_News = actionRow(column, "Button_News", "最新消息", theme::MainColor1);
    window->Button_HowToUse = actionRow(column, "Button_HowToUse", "使用說明", theme::MainColor1);
    window->Button_Credits = actionRow(column, "Button_Credits", "製作團隊", theme::MainColor1);
    window->Button_Rate = actionRow(column, "Button_Rate", "給我們評分", theme::MainColor2);
    engine::Button* theories = actionRow(column, "Button_Theories", "學習理論", theme::MainColor1);
    window->Button_Theories = theories;
    theories->object().parent()->setActive(false);
    return root;
}

}  // namespace

void register_WindowPrefab_Others() {
    engine::ResourceCatalog::registerBuilder("WindowPrefab_Others", buildOthers);
}
