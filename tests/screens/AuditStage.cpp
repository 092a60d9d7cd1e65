/*
 * Starts the app in the shape of a device, resizes it to the audit's window and builds one
 * resource in it. A whole screen is loaded by itself; anything else goes into a layer of the
 * running main screen, after the hub has supplied the first course and been removed. Both ways run
 * one frame between start and resize, because the device class is taken from the first shape. The
 * result is held by a handle while it settles, so a resource that removes itself comes back as
 * null. The learner's choices are static and are set before the resource is built, as it may read
 * them at once. The free functions audit the settled tree and report what they find.
 */
#include "tests/screens/AuditStage.hpp"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

#include "data/DataBaseScript.hpp"
#include "data/Data_Level.hpp"
#include "data/GameManager.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/RectTransform.hpp"
#include "learning/Page_PassCourse.hpp"
#include "learning/Window_LessonType.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"
#include "tests/support/DataFixture.hpp"

namespace screens_testing {
namespace {

constexpr const char* kServices = "Services";
constexpr const char* kMainScreen = "Runefray";
// Screens with a canvas of their own, loaded in place of the whole screen.
constexpr std::array<std::string_view, 2> kWholeScreens{"Scene_FrontPage", kMainScreen};
// Long enough for the title's logo timeline, and for any page or window to finish appearing (the
// pass page's skip button ends its flash and fade-in after about three seconds).
constexpr double kTitleSettle = 6;
constexpr double kSettle = 4;
constexpr int kStartFrames = 600;
// The learner's last lesson, for the pages that show its result.
constexpr int kStars = 3;
constexpr int kCorrect = 10;

// Compares full names, so a resource that merely begins like a whole screen is still put into a
// layer.
bool isWholeScreen(std::string_view resource) {
    for (auto name : kWholeScreens) {
        if (name == resource) {
            return true;
        }
    }
    return false;
}

// Whatever has none of the three prefixes goes to the page layer. That includes the ItemPrefab_
// rows, which showInMainScreen then wraps in a list of their own.
engine::Object* layerFor(const UIController& ui, std::string_view resource) {
    if (resource.starts_with("WindowPrefab_")) {
        return ui.WINDOW_TRANS.get();
    }
    if (resource.starts_with("CoverPrefab_")) {
        return ui.COVER_TRANS.get();
    }
    if (resource.starts_with("ImagePrefab_")) {
        return ui.BLACK_TRANS.get();
    }
    return ui.PAGE_TRANS.get();
}

}  // namespace

bool isShownResource(std::string_view resource) {
    return resource != kServices;
}

AuditStage::AuditStage(DeviceShape device, WindowShape window, int hour)
    : device_(device), window_(window) {
    // The clock and the device's size are set before anything is built. With no latency, resources
    // arrive without a simulated wait, so the fixed settling times are enough.
    app.setLocalTime(engine::DateTime(2024, 3, 4, hour, 0, 0));
    app.setScreenSize(device.width, device.height);
    registerAllScreens();
    engine::ResourceCatalog::setDefaultLatency(0);
}

engine::Object* AuditStage::show(const std::string& resource) {
    return isWholeScreen(resource) ? showWholeScreen(resource) : showInMainScreen(resource);
}

void AuditStage::settle() {
    app.advance(kSettle);
}

void AuditStage::resizeToWindow() {
    app.setScreenSize(window_.width, window_.height);
    // One frame lets the layout take up the new size before anything else is built or measured.
    app.step();
}

engine::Object* AuditStage::showWholeScreen(const std::string& resource) {
    if (resource == kMainScreen) {
        startMainScreen();
        // The main screen on its own: its layers without the hub.
        for (auto& page : UIController::me->prevPageGO) {
            engine::Object::destroy(page.get());
        }
        app.advance(kSettle);
        built_ = static_cast<bool>(UIController::me);
        return UIController::me ? &UIController::me->object() : nullptr;
    }
    // The services come first, since the screens rely on them.
    engine::ResourceCatalog::instantiate(kServices, nullptr);
    engine::Object* screen = engine::ResourceCatalog::instantiate(resource, nullptr);
    built_ = screen != nullptr;
    // Taken before the first frame, so that a screen removing itself at any point from here on is
    // noticed. What was built is recorded separately, so callers can tell a short effect (built,
    // but null) from a resource that built nothing.
    const engine::Handle<engine::Object> stillThere(screen);
    app.step();
    resizeToWindow();
    app.advance(kTitleSettle);
    return stillThere.get();
}

void AuditStage::startMainScreen() {
    engine::ResourceCatalog::instantiate(kServices, nullptr);
    // The services get a frame of their own to start before the main screen is created.
    app.step();
    engine::ResourceCatalog::instantiate(kMainScreen, nullptr);
    // The class is set from the device's shape in the first frame; the window is resized after.
    app.step();
    resizeToWindow();
    // Waits for the hub, and for the controller to have no SCS left. The outcome is not passed on:
    // after kStartFrames the start simply goes on, so callers check UIController::me themselves.
    app.runUntil([] { return Page_Index::me && UIController::me && !UIController::me->SCS; },
                 kStartFrames);
}

void AuditStage::chooseFirstCourse() {
    // Without books the selection stays as it was.
    if (Page_Index::me && !Page_Index::me->bookLevels.empty()) {
        Page_Index::selectedBookLevel = Page_Index::me->bookLevels.front();
    }
    Data_Level::selected_course = 1;
    // The battle menu shows the first island.
    Page_Index::selectedIslandLevel = Page_Index::IslandList().front();
    // These results are static and stand in for a finished lesson, so a result page can be shown
    // without playing one.
    Window_LessonType::Init("第1課", kStars);
    Page_PassCourse::star_num = kStars;
    Page_PassCourse::correct_num = kCorrect;
    // The first-visit windows are audited on their own, not over the pages that open them.
    GameManager::hasShowLearnsteps = true;
    GameManager::hasShowEncourage = true;
}

engine::Object* AuditStage::showInMainScreen(const std::string& resource) {
    startMainScreen();
    if (!UIController::me) {
        return nullptr;
    }
    // Must run while the hub still exists, because the first book is read from its list. The pages
    // are removed only after that.
    chooseFirstCourse();
    UIController& ui = *UIController::me;
    for (auto& page : ui.prevPageGO) {
        engine::Object::destroy(page.get());
    }
    ui.prevPageGO.clear();
    // Lets the removed pages leave the tree before the new resource is built.
    app.step();
    engine::Object* parent = layerFor(ui, resource);
    if (resource.starts_with("ItemPrefab_")) {
        // A row stands in a list as wide as the page inside its side margins.
        parent = engine::Object::create("List", parent);
        auto& list = engine::RectTransform::of(*parent);
        list.stretchToParent();
        // The lower left corner moves in by positive distances and the upper right one by negative
        // ones: a side distance of 40 gives 40 on the left and -40 on the right.
        list.setOffsetMin({ui.SideDistance, ui.DownDistance});
        list.setOffsetMax({-ui.SideDistance, -ui.TopDistance});
    }
    engine::Object* shown = engine::ResourceCatalog::instantiate(resource, parent);
    built_ = shown != nullptr;
    // A page is entered in the controller's list, as one opened by the game would be. A row fails
    // this test because its parent is now the list, and windows, covers and images have other
    // layers.
    if (shown != nullptr && parent == ui.PAGE_TRANS.get()) {
        ui.prevPageGO.emplace_back(shown);
    }
    const engine::Handle<engine::Object> stillThere(shown);
    app.advance(kSettle);
    return stillThere.get();
}

// Needs the databases open. If the content has fewer words than count, those there are get
// recorded. A record that clashes with an existing key replaces it, so the call can be repeated.
void studyFirstWords(int count) {
    const SqlParams limit{SqlValue(count)};
    const auto ids = data_testing::column(DataBaseScript::me->ContentdbPath,
                                          "SELECT id FROM EnglishContent LIMIT ?", limit);
    for (const auto& id : ids) {
        SqlParams word;
        // The ids come back as text, and stoi throws on one that is not a number.
        word.emplace_back(std::stoi(id));
        data_testing::exec(DataBaseScript::me->UserdbPath,
                           "INSERT OR REPLACE INTO LearningRecord VALUES (?, 0, 1, 0, "
                           "'2020-01-01 00:00:00')",
                           word);
    }
}

testing_support::AuditResult auditIn(const engine::Object& root, WindowShape window) {
    testing_support::AuditLimits limits;
    // The least text size follows the window and not the device, since the window is where the
    // text is read.
    limits.minTextPixels = testing_support::minTextPixelsFor(window.width, window.height);
    return testing_support::auditTree(root, limits);
}

std::string describe(const std::string& what, DeviceShape device, WindowShape window,
                     const testing_support::AuditFinding& finding) {
    std::ostringstream line;
    line << what << " | class " << device.deviceClass << " (" << device.name << ") | window "
         << window.width << "x" << window.height << " | " << auditKindName(finding.kind) << " | "
         << finding.path << " | " << finding.value << " (limit " << finding.limit << ")";
    // Only some findings involve a second element, so this part is left out when there is none.
    if (!finding.other.empty()) {
        line << " | with " << finding.other;
    }
    line << " | \"" << finding.text << "\"";
    return line.str();
}

void expectReadable(const engine::Object& root, const std::string& what, DeviceShape device,
                    WindowShape window) {
    for (const auto& finding : auditIn(root, window).findings) {
        // Not fatal, so one run lists every finding of a screen and not just the first.
        ADD_FAILURE() << describe(what, device, window, finding);
    }
}

}  // namespace screens_testing
