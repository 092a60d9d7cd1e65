// The course list page: a title bar with the book's name, the back and word-list buttons, the
// scrolling grid of course buttons in two blocks, the pass feedback over the buttons, the
// book-completed information and the cover that hides the page while it builds.

#include <memory>
#include <string>

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "learning/Item_CourseListBlock.hpp"
#include "learning/Page_CourseList.hpp"
#include "learning/Pass_New_Script.hpp"
#include "learning/Pass_Old_Script.hpp"
#include "learning/Window_PassInfo.hpp"
#include "resources/screens/PassFeedbackBuild.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"

void register_ItemPrefab_CourseButton();
void register_ItemPrefab_CourseEmpty();

namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;
using namespace screen_build;

/// The title shrinks to this before it would run into the buttons beside it.
constexpr float TitleSmallest = 38;
constexpr float GridTop = 60;
// Room under the last row, so that the last screenful can rise to where the scroll puts it.
constexpr float GridBottom = 400;
constexpr float BlockGap = 46.66666f;
// The phone's grid until the device class says otherwise.
constexpr float Cell = 240;
constexpr float CellSpacing = 46.66666f;
constexpr int PerRow = 4;
// Dark enough under white labels to read at 4.5 to 1.
constexpr engine::Color BackColour = theme::rgb(0, 121, 107);
constexpr engine::Color WordListColour = theme::rgb(94, 53, 177);
void buildToolBar(Object* root, Page_CourseList* page) {
    Object* bar = toolBar(root);
    page->closeButtons.emplace_back(toolBarButton(bar, "CloseButton", "返回", BackColour, 0));
    page->openPageButton_WordList =
        toolBarButton(bar, "openPageButton_WordList", "單字表", WordListColour, 1);
    auto* title = toolBarTitle(bar, "Title", "");
    title->setAutoSize(true, TitleSmallest);
    title->setWrap(false);
    page->titleUGUI = title;
}

/// A grid block, sized by its rows; its buttons come when the page starts.
Item_CourseListBlock* block(Object* content, const std::string& name) {
    Object* o = element(content, name, {0, 1}, {1, 1}, {0, Cell});
    engine::RectTransform::of(*o).setPivot({0.5f, 1});
    auto* grid = o->addComponent<engine::GridLayoutGroup>();
    grid->cellSize = {Cell, Cell};
    grid->spacing = {CellSpacing, CellSpacing};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = PerRow;
    grid->childAlignment = engine::ChildAlignment::UpperCenter;
    auto* item = o->addComponent<Item_CourseListBlock>();
    item->GL = grid;
    item->GL_Trans = o;
    return item;
}

void buildGrid(Object* root, Page_CourseList* page) {
    const float top = topMargin() + ToolBarHeight;
    Object* view = element(root, "CourseScroll", {0, 0}, {1, 1},
                           {-2 * sideMargin(), -top - downMargin()}, {0, (downMargin() - top) / 2});
    shape(view, theme::Clear);  // takes the drags between the buttons
    view->addComponent<engine::RectMask>()->showMaskGraphic = false;
    auto* scroll = view->addComponent<engine::ScrollRect>();
    scroll->horizontal = false;

    Object* content = element(view, "ScrollContent", {0, 1}, {1, 1});
    auto& contentRect = engine::RectTransform::of(*content);
    contentRect.setPivot({0.5f, 1});
    contentRect.setAnchoredPosition({0, 0});
    auto* column = content->addComponent<engine::VerticalLayoutGroup>();
    column->padding = {0, 0, GridTop, GridBottom};
    column->spacing = BlockGap;
    column->childControlWidth = true;
    // The blocks span the page, so that each grid centres its cells on every device class.
    column->childForceExpandWidth = true;
    column->childControlHeight = true;
    auto* fitter = content->addComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = &contentRect;
    page->ScrollContent_RectTrans = &contentRect;

    page->courseListBlockVUp = block(content, "courseListBlockVUp");
    page->courseListBlockVDown = block(content, "courseListBlockVDown");
    // Over the buttons, moving with them.
    page->Pass_New_GO = &pass_feedback::buildPassNew(content, {Cell, Cell})->object();
    page->Pass_Old_GO = &pass_feedback::buildPassOld(content, {Cell, Cell})->object();
}

std::unique_ptr<Object> buildCourseList() {
    auto root = Object::createDetached("PagePrefab_CourseList");
    engine::RectTransform::of(*root).stretchToParent();
    shape(root.get(), theme::Background);
    auto* page = root->addComponent<Page_CourseList>();

    buildGrid(root.get(), page);
    buildToolBar(root.get(), page);
    page->Window_PassInfo_Script = pass_feedback::buildPassInfo(root.get());

    Object* cover = fill(root.get(), "loadingCover");
    shape(cover, theme::Background);
    page->loadingCoverCG = group(cover);
    return root;
}

}  // namespace

void register_PagePrefab_CourseList() {
    // The page copies these into its grid.
    register_ItemPrefab_CourseButton();
    register_ItemPrefab_CourseEmpty();
    engine::ResourceCatalog::registerBuilder("PagePrefab_CourseList", buildCourseList);
}
