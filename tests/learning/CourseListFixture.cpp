#include "tests/learning/CourseListFixture.hpp"

#include <gtest/gtest.h>

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Page_Mission.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"

namespace course_testing {

using engine::Object;

CourseListScreen::CourseListScreen() : builds_(std::make_shared<std::map<std::string, int>>()) {
    f.app.setScreenSize(1080, 1920);
    canvas = Object::create("canvas");
    canvas->addComponent<engine::Canvas>()->setReferenceResolution({1080, 1920});
    windows = Object::create("windows", canvas);
    engine::RectTransform::of(*windows).stretchToParent();
    for (const char* name : {"PagePrefab_Index", "PagePrefab_OneLesson", "PagePrefab_WordList",
                             "WindowPrefab_Encourage"}) {
        engine::ResourceCatalog::registerBuilder(name, [name, builds = builds_] {
            ++(*builds)[name];
            auto o = Object::createDetached(name);
            engine::RectTransform::of(*o).stretchToParent();
            return o;
        });
    }
    register_PagePrefab_CourseList();
    register_WindowPrefab_LessonType();
    register_WindowPrefab_NeedToPass();
    // The services load the settings and missions at start; the tests set their own after.
    EXPECT_TRUE(f.app.runUntil([] { return !Page_Mission::missionDict.empty(); }, 600));
    auto manager = Object::createDetached("manager");
    auto* ui = manager->addComponent<UIController>();
    ui->PAGE_TRANS = canvas;
    ui->WINDOW_TRANS = windows;
    ui->COVER_TRANS = windows;
    Object::attach(std::move(manager), nullptr);
    EXPECT_TRUE(f.app.runUntil([] { return !UIController::me->prevPageGO.empty(); }, 60));
}

void CourseListScreen::record(int book_id, int course_passed, const std::vector<int>& stars) {
    std::string list;
    for (size_t i = 0; i < stars.size(); ++i) {
        list += (i == 0 ? "" : ",") + std::to_string(stars[i]);
    }
    data_testing::exec(f.userDb(), "INSERT OR REPLACE INTO EnglishBookRecord VALUES (?, ?, ?)",
                       {book_id, course_passed, list});
}

Page_CourseList* CourseListScreen::open(const Data_Level& book) {
    Page_Index::selectedBookLevel = book;
    UIController::openPage("courselist", nullptr, UIController::TransitionFadeBlack);
    const auto courses = static_cast<size_t>(book.total_courses);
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

Object* CourseListScreen::window(const std::string& resource) const {
    Object* o = windows->findChild(resource);
    return o != nullptr && !o->isDestroying() ? o : nullptr;
}

int CourseListScreen::built(const std::string& resource) const {
    const auto it = builds_->find(resource);
    return it == builds_->end() ? 0 : it->second;
}

std::string CourseListScreen::setting(const std::string& key) const {
    const auto values =
        data_testing::column(f.userDb(), "SELECT value FROM User WHERE key = ?", {key});
    return values.empty() ? "" : values.front();
}

}  // namespace course_testing
