#pragma once
// The course list and its windows opened by the page manager as the game opens them: the
// database service on a fresh user.db, a canvas with a page and a window layer, and stand-ins
// for the screens around the list, so that opening one is logged and loads something.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/Data_Level.hpp"
#include "engine/Object.hpp"
#include "engine/ui/RectTransform.hpp"
#include "learning/Page_CourseList.hpp"
#include "tests/support/DataFixture.hpp"

namespace course_testing {

/// A screen in pixels.
struct ScreenSize {
    int width;
    int height;
};

class CourseListScreen {
public:
    /// A 1080 x 1920 screen on a canvas of the same units, the device not classified.
    CourseListScreen();
    /// A screen of that size with the main screen's canvas: the device classified, the reference
    /// size and the margins chosen for its class, as when the game starts on it.
    explicit CourseListScreen(ScreenSize screen);

    /// A book record: the highest unlocked course and the stars of the courses before it.
    void record(int book_id, int course_passed, const std::vector<int>& stars);

    /// Opens the course list of that book; returns once the page has started.
    Page_CourseList* open(const Data_Level& book);
    /// Opens a window by key and returns its root once loaded.
    engine::Object* openWindow(const std::string& key, const std::string& resource);

    /// A root of the window layer by resource name, or null.
    engine::Object* window(const std::string& resource) const;
    /// How many times a stand-in screen was built.
    int built(const std::string& resource) const;

    /// The stored setting, or "" when absent.
    std::string setting(const std::string& key) const;

    /// The screen less the page manager's margins, in world units.
    engine::Rect safeRect() const;

    data_testing::DataFixture f;
    engine::Object* canvas = nullptr;
    engine::Object* windows = nullptr;
    engine::Handle<Page_CourseList> page;

private:
    void build(bool classify);

    std::shared_ptr<std::map<std::string, int>> builds_;
};

}  // namespace course_testing
