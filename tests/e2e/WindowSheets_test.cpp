// Every bottom-sheet window opened by its key from a started hub in the real window under a
// virtual X display, in a window dragged wide and in a short tall one, on a phone and a long
// phone: once it has come to rest the sheet lies inside the screen, no wider than the reading
// width, and so do its buttons, and its text, filled in, passes the screen audit; one
// screenshot of each is kept as sheet_<key>_<device><shape>.png.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "data/GameManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "learning/Window_LessonType.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "rewards/Window_Events.hpp"
#include "screens/HalfWindowScript.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"
#include "tests/e2e/LessonDriver.hpp"
#include "tests/e2e/LoopbackServers.hpp"
#include "tests/e2e/VirtualWindow.hpp"
#include "tests/support/FakeEventServer.hpp"
#include "tests/support/ScreenAudit.hpp"

namespace {

using namespace e2e_testing;
using engine::Rect;

constexpr long kDrawFrames = 20;
// The sheet's slide is over by then.
constexpr double kSettleSeconds = 2.5;
// By day, in the bright display mode.
const engine::DateTime kNoon(2024, 3, 5, 12, 0, 0);
// Room for rounding between the sheet's edges and the screen's, in canvas units.
constexpr float kSlack = 1;

struct Sheet {
    const char* key;
    /// The player-name sheet spans the window, to hide whole whatever the hub shows behind it.
    bool spansTheWindow = false;
    /// The lesson type's stars: those not earned are shrunk to nothing; none, as the word
    /// collections open it, hides their row and widens the column's spacing.
    int stars = 3;
    const char* name = key;
};

const Sheet kSheets[] = {{"events_info"},
                         {"needtopass"},
                         {"learnsteps"},
                         {"lessontype"},
                         {"lessontype", false, 1, "lessontype_onestar"},
                         {"lessontype", false, 0, "lessontype_nostars"},
                         {"games"},
                         {"widget"},
                         {"username", true},
                         {"settings"},
                         {"others"},
                         {"encourage"},
                         {"upload"},
                         {"download"}};

/// The shape the game starts in, which sets its device class.
struct Device {
    int width, height;
    const char* name;
};

const Device kDevices[] = {{1080, 1920, "phone"}, {1080, 2340, "longphone"}};
const WindowSize kWindows[] = {{1200, 600, "_wide"}, {424, 700, "_short"}};
/// The game's own window, before it is dragged.
const WindowSize kTall{424, 920, "_tall"};

struct SheetCase {
    Sheet sheet;
    Device device;
    WindowSize window;
};

void PrintTo(const SheetCase& c, std::ostream* os) {
    *os << c.sheet.key << " " << c.device.name << " " << c.window.width << "x" << c.window.height;
}

bool inside(const Rect& r, const Rect& screen) {
    return r.x >= screen.x - kSlack && r.y >= screen.y - kSlack &&
           r.xMax() <= screen.xMax() + kSlack && r.yMax() <= screen.yMax() + kSlack;
}

std::string describe(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) +
           " x " + std::to_string(r.height) + ")";
}

/// Whether o moves with a scrolling list, which may carry it out of view on purpose.
bool scrolls(const engine::Object& o) {
    for (const engine::Object* a = o.parent(); a != nullptr; a = a->parent()) {
        for (auto* scroll : a->getComponents<engine::ScrollRect>()) {
            if (scroll->content && o.isDescendantOf(&scroll->content->object())) {
                return true;
            }
        }
    }
    return false;
}

class WindowSheets : public OnVirtualDisplay<::testing::TestWithParam<SheetCase>> {
protected:
    void SetUp() override {
        OnVirtualDisplay::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // The events window lists what the loopback event server holds.
        reachLoopbackServers(server.baseUrl(), "");
        server.addEvent(endedWinterEvent());
    }

    /// The sheet of the newest window opened by key.
    static HalfWindowScript* newestSheet() {
        const auto& windows = UIController::me->prevWindowGO;
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
            if (*it && (*it)->activeInHierarchy()) {
                if (const auto sheets = (*it)->getComponentsInChildren<HalfWindowScript>();
                    !sheets.empty()) {
                    return sheets.front();
                }
            }
        }
        return nullptr;
    }

    /// From a started hub, the sheet's window opened by its key and come to rest.
    HalfWindowScript* openSheet(LessonDriver& learner, const Sheet& sheet) {
        Page_Index::lastSelectedBookIndex = 0;
        Page_Index::selectedBookLevel = Page_Index::BookList().front();
        Window_LessonType::Init("第1課", sheet.stars);
        const std::string key = sheet.key;
        if (key == "events_info") {
            GameManager::SetUpEventsInfo(true);
            EXPECT_TRUE(pumpUntil(learner.app, [] { return first<Window_Events>() != nullptr; }));
        } else {
            UIController::OpenWindow(key);
            EXPECT_TRUE(learner.app.runUntil([] { return newestSheet() != nullptr; })) << key;
        }
        learner.app.advance(kSettleSeconds);
        return newestSheet();
    }

    /// The sheet and its buttons inside the screen, at reading width, its text passing the audit.
    static void expectRestsInside(const Sheet& s, const HalfWindowScript& sheetWindow,
                                  const WindowSize& window) {
        const std::string key = s.key;
        const Rect screen = engine::RectTransform::of(*UIController::me->WINDOW_TRANS).worldRect();
        engine::Object& sheet = *sheetWindow.HalfWindowTrans;
        const Rect sheetRect = engine::RectTransform::of(sheet).worldRect();
        EXPECT_TRUE(inside(sheetRect, screen))
            << key << ": sheet " << describe(sheetRect) << " on screen " << describe(screen);
        if (!s.spansTheWindow) {
            EXPECT_LE(engine::RectTransform::of(sheet).rect().width,
                      screen_build::ReadingWidth + kSlack)
                << key << " keeps to the reading width";
        }
        int buttons = 0;
        for (auto* button : sheet.getComponentsInChildren<engine::Button>()) {
            if (!button->object().activeInHierarchy() || scrolls(button->object())) {
                continue;
            }
            ++buttons;
            const Rect r = engine::RectTransform::of(button->object()).worldRect();
            EXPECT_TRUE(inside(r, sheetRect)) << key << ": " << button->object().name() << " "
                                              << describe(r) << " in sheet " << describe(sheetRect);
        }
        EXPECT_GT(buttons, 0) << key << " has a button to close or go on";

        // With what the window shows filled in (an event's details, a course's title), its text
        // reads whole, clear of the rest.
        testing_support::AuditLimits limits;
        limits.minTextPixels = testing_support::minTextPixelsFor(window.width, window.height);
        const auto audit = testing_support::auditTree(sheet, limits);
        EXPECT_GT(audit.labelsMeasured, 0U) << key;
        for (const auto& f : audit.findings) {
            ADD_FAILURE() << key << ": " << testing_support::auditKindName(f.kind) << " " << f.path
                          << " \"" << f.text << "\" " << f.value << " (limit " << f.limit
                          << ") with " << f.other;
        }
    }

    testing_support::FakeEventServer server;
};

TEST_P(WindowSheets, RestsInsideTheScreenWithItsButtons) {
    const SheetCase c = GetParam();
    LessonDriver learner(c.device.width, c.device.height);
    learner.app.setLocalTime(kNoon);
    shapeWindow(c.window.width, c.window.height);
    learner.openHub();
    ASSERT_FALSE(HasFatalFailure());
    HalfWindowScript* sheetWindow = openSheet(learner, c.sheet);
    ASSERT_NE(sheetWindow, nullptr) << c.sheet.key;
    keepShot(std::string("sheet_") + c.sheet.name + "_" + c.device.name, c.window, kDrawFrames);
    expectRestsInside(c.sheet, *sheetWindow, c.window);
}

class WindowSheetsDragged : public WindowSheets {};

TEST_P(WindowSheetsDragged, FollowsTheWindowDraggedWideWhileOpen) {
    const SheetCase c = GetParam();
    LessonDriver learner(c.device.width, c.device.height);
    learner.app.setLocalTime(kNoon);
    shapeWindow(c.device.width, c.device.height);
    learner.openHub();
    ASSERT_FALSE(HasFatalFailure());
    HalfWindowScript* sheetWindow = openSheet(learner, c.sheet);
    ASSERT_NE(sheetWindow, nullptr) << c.sheet.key;
    const engine::Handle<HalfWindowScript> stillOpen(sheetWindow);

    shapeWindow(c.window.width, c.window.height);
    // The canvas takes the wide reference as the window's size settles.
    keepShot(std::string("sheet_dragged_") + c.sheet.name, c.window, kDrawFrames);
    learner.app.advance(kSettleSeconds);
    ASSERT_TRUE(stillOpen) << c.sheet.key << " closed";
    expectRestsInside(c.sheet, *stillOpen, c.window);
}

std::vector<SheetCase> allCases() {
    std::vector<SheetCase> cases;
    for (const Device& device : kDevices) {
        for (const WindowSize& window : kWindows) {
            for (const Sheet& sheet : kSheets) {
                cases.push_back({sheet, device, window});
            }
        }
    }
    return cases;
}

std::vector<SheetCase> draggedCases() {
    std::vector<SheetCase> cases;
    for (const Sheet& sheet : kSheets) {
        cases.push_back({sheet, {kTall.width, kTall.height, "tall"}, kWindows[0]});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Window, WindowSheetsDragged, ::testing::ValuesIn(draggedCases()),
                         [](const auto& info) { return std::string(info.param.sheet.name); });

INSTANTIATE_TEST_SUITE_P(Window, WindowSheets, ::testing::ValuesIn(allCases()),
                         [](const auto& info) {
                             return std::string(info.param.sheet.name) + "_" +
                                    info.param.device.name + info.param.window.suffix;
                         });

}  // namespace
