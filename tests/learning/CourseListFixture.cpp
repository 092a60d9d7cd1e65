/*
 * Builds a canvas with its page manager in a headless app, then opens pages and windows through
 * that manager and reads back what happened. Setup runs in a fixed order: screen size, canvas and
 * layers, resource builders, a wait for the loaded missions, then the manager, whose first page is
 * awaited too. Opening works by running the app until a condition holds. A wait that runs out
 * records a test failure but does not stop the test, so the calls that return pointers can return
 * null.
 */
#include "tests/learning/CourseListFixture.hpp"

#include <gtest/gtest.h>

#include "engine/Platform.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Page_Mission.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"
#include "screens/canvasController.hpp"

namespace course_testing {

using engine::Object;

// The screen size is set before anything is built, so that canvas and manager never see another
// one.
CourseListScreen::CourseListScreen() : builds_(std::make_shared<std::map<std::string, int>>()) {
    f.app.setScreenSize(1080, 1920);
    build(false);
}

CourseListScreen::CourseListScreen(ScreenSize screen)
    : builds_(std::make_shared<std::map<std::string, int>>()) {
    f.app.setScreenSize(screen.width, screen.height);
    build(true);
}

void CourseListScreen::build(bool classify) {
    canvas = Object::create("canvas");
    auto* scaler = canvas->addComponent<engine::Canvas>();
    // The main screen's scaler until the classification chooses the class's.
    scaler->setReferenceResolution(classify ? engine::Vec2{1125, 2436} : engine::Vec2{1080, 1920});
    // Unclassified, screen and reference size are both 1080 by 1920, so the scale is 1 whichever
    // side is matched.
    scaler->setMatchWidthOrHeight(classify ? 1.0f : 0.0f);
    windows = Object::create("windows", canvas);
    engine::RectTransform::of(*windows).stretchToParent();
    for (const char* name : {"PagePrefab_Index", "PagePrefab_OneLesson", "PagePrefab_WordList",
                             "WindowPrefab_Encourage"}) {
        // The catalog keeps these builders beyond this call, so each one shares ownership of the
        // counts instead of pointing into the fixture. The count rises per build, not per opening.
        engine::ResourceCatalog::registerBuilder(name, [name, builds = builds_] {
            ++(*builds)[name];
            auto o = Object::createDetached(name);
            engine::RectTransform::of(*o).stretchToParent();
            return o;
        });
    }
    // These screens come from their own builders, which do not count, so built() answers 0 for
    // them.
    register_PagePrefab_CourseList();
    register_WindowPrefab_LessonType();
    register_WindowPrefab_NeedToPass();
    // The services load the settings and missions at start; the tests set their own after.
    EXPECT_TRUE(f.app.runUntil([] { return !Page_Mission::missionDict.empty(); }, 600));
    auto manager = Object::createDetached("manager");
    if (classify) {
        // Before the manager, as on the main screen, so that it finds the manager awake.
        manager->addComponent<canvasController>()->cs = scaler;
    }
    // The layers are set while the manager is still detached, so it enters the tree complete.
    // Covers and windows share one layer, which means window() finds covers as well.
    auto* ui = manager->addComponent<UIController>();
    ui->PAGE_TRANS = canvas;
    ui->WINDOW_TRANS = windows;
    ui->COVER_TRANS = windows;
    Object::attach(std::move(manager), nullptr);
    // The condition reads UIController::me without a null check, so the manager has to be attached
    // first.
    EXPECT_TRUE(f.app.runUntil([] { return !UIController::me->prevPageGO.empty(); }, 60));
}

// Stars are stored as one comma-separated text: 3, 1, 2 becomes "3,1,2", and an empty list becomes
// "".
void CourseListScreen::record(int book_id, int course_passed, const std::vector<int>& stars) {
    std::string list;
    for (size_t i = 0; i < stars.size(); ++i) {
        list += (i == 0 ? "" : ",") + std::to_string(stars[i]);
    }
    data_testing::exec(f.userDb(), "INSERT OR REPLACE INTO EnglishBookRecord VALUES (?, ?, ?)",
                       {book_id, course_passed, list});
}

Page_CourseList* CourseListScreen::open(const Data_Level& book) {
    // The page gets no argument, so the chosen book must be in place before it opens.
    Page_Index::selectedBookLevel = book;
    UIController::openPage("courselist", nullptr, UIController::TransitionFadeBlack);
    const auto courses = static_cast<size_t>(book.total_courses);
    // Finding the page active is not enough, as its buttons may still be missing; the wait ends
    // once there is one for each course of the book.
    EXPECT_TRUE(f.app.runUntil(
        [&] {
            Object* o = f.app.find("canvas/PagePrefab_CourseList");
            return o != nullptr && o->activeInHierarchy() &&
                   Page_CourseList::courseButtonScriptList.size() == courses;
        },
        300));
    Object* o = f.app.find("canvas/PagePrefab_CourseList");
    page = o != nullptr ? o->getComponent<Page_CourseList>() : nullptr;
    return page.get();
}

Object* CourseListScreen::openWindow(const std::string& key, const std::string& resource) {
    UIController::OpenWindow(key);
    EXPECT_TRUE(f.app.runUntil([&] { return window(resource) != nullptr; }, 60));
    return window(resource);
}

// A window being destroyed can still be in the tree but counts as gone, so reopening one waits for
// the new root and does not return the old.
Object* CourseListScreen::window(const std::string& resource) const {
    Object* o = windows->findChild(resource);
    return o != nullptr && !o->isDestroying() ? o : nullptr;
}

// Looks the name up without inserting it; a screen that was never built gives 0.
int CourseListScreen::built(const std::string& resource) const {
    const auto it = builds_->find(resource);
    return it == builds_->end() ? 0 : it->second;
}

// Margins are in canvas units and are scaled to the screen first. With side 20, top 50, down 30
// and scale 2 on 1080 by 1920, the result is x 40, y 60, width 1000, height 1760. The lower margin
// gives y, since y grows upwards.
engine::Rect CourseListScreen::safeRect() const {
    const float scale = canvas->getComponent<engine::Canvas>()->scaleFactor();
    const auto& ui = *UIController::me;
    const float side = ui.SideDistance * scale;
    const float top = ui.TopDistance * scale;
    const float down = ui.DownDistance * scale;
    return {side, down, static_cast<float>(engine::Platform::screenWidth()) - 2 * side,
            static_cast<float>(engine::Platform::screenHeight()) - top - down};
}

// A setting stored as empty text reads the same as one that is absent.
std::string CourseListScreen::setting(const std::string& key) const {
    const auto values =
        data_testing::column(f.userDb(), "SELECT value FROM User WHERE key = ?", {key});
    return values.empty() ? "" : values.front();
}

}  // namespace course_testing
