// Every registered screen, at every device class and in every window shape, checked for text a
// learner cannot read: too small, cut off, lying on a control or on other text, or too faint
// against what is behind it. Each finding names the screen, the class, the window, the label's
// path and the measured value; all of them are also written to screen-audit/<screen>.txt in the
// test output folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/GameManager.hpp"
#include "engine/Platform.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"
#include "tests/screens/AuditStage.hpp"
#include "tests/support/ScreenAudit.hpp"

namespace {

using screens_testing::AuditStage;
using testing_support::AuditKind;

// Faults already known, by screen, while their fixes are under way: they are reported but do not
// fail. Remove an entry once its screen is clean.
const std::map<std::string, std::set<AuditKind>> kKnownFailures = {};

std::vector<std::string> shownResources() {
    registerAllScreens();
    std::vector<std::string> names;
    for (const auto& name : engine::ResourceCatalog::names()) {
        if (screens_testing::isShownResource(name)) {
            names.push_back(name);
        }
    }
    return names;
}

std::filesystem::path findingsFolder() {
    const char* outputDir = std::getenv("QUILLMERE_TEST_OUTPUT_DIR");
    auto folder = outputDir != nullptr
                      ? std::filesystem::path(outputDir)
                      : engine::Platform::packageDir().parent_path() / "test-output";
    folder /= "screen-audit";
    std::filesystem::create_directories(folder);
    return folder;
}

class ScreenAudit : public ::testing::TestWithParam<std::string> {};

TEST_P(ScreenAudit, DrawsReadableTextAtEveryDeviceClassAndWindowShape) {
    const std::string& screen = GetParam();
    const auto known = kKnownFailures.find(screen);
    std::ofstream report(findingsFolder() / (screen + ".txt"));
    std::set<AuditKind> seenKinds;
    for (const auto& device : screens_testing::kAuditDevices) {
        for (const auto& window : screens_testing::kAuditWindows) {
            AuditStage stage(device, window);
            engine::Object* root = stage.show(screen);
            ASSERT_TRUE(stage.built()) << screen << " built nothing";
            if (root == nullptr) {
                continue;  // a short effect, gone before it settled: nothing of it to read
            }
            if (UIController::me) {
                // The title screen comes before the classification; the main screen after it.
                ASSERT_EQ(GameManager::TheDevice, device.deviceClass) << "the stage's class";
            }
            const auto audit = screens_testing::auditIn(*root, window);
            report << "# " << screen << " | class " << device.deviceClass << " | window "
                   << window.width << "x" << window.height << " | " << audit.labelsMeasured
                   << " labels measured\n";
            for (const auto& f : audit.findings) {
                const std::string line = screens_testing::describe(screen, device, window, f);
                report << line << "\n";
                seenKinds.insert(f.kind);
                const bool isKnown =
                    known != kKnownFailures.end() && known->second.contains(f.kind);
                if (!isKnown) {
                    ADD_FAILURE() << line;
                }
            }
        }
    }
    if (known != kKnownFailures.end()) {
        for (AuditKind kind : known->second) {
            if (!seenKinds.contains(kind)) {
                std::cout << "known failure " << auditKindName(kind) << " of " << screen
                          << " no longer happens: remove it from the table\n";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Registered, ScreenAudit, ::testing::ValuesIn(shownResources()),
                         [](const auto& info) { return info.param; });

// The hub opens on its main view; its book and island carousels are views of the same page, and
// its sky follows the hour: morning, dusk and night.
enum class HubView { Main, Learn, Play };

struct HubCase {
    HubView view;
    int hour;
    const char* name;
};

class HubViewAudit : public ::testing::TestWithParam<HubCase> {};

TEST_P(HubViewAudit, DrawsReadableTextAtEveryDeviceClassAndWindowShape) {
    const HubCase& c = GetParam();
    for (const auto& device : screens_testing::kAuditDevices) {
        for (const auto& window : screens_testing::kAuditWindows) {
            AuditStage stage(device, window, c.hour);
            engine::Object* root = stage.show("PagePrefab_Index");
            ASSERT_NE(root, nullptr);
            ASSERT_TRUE(Page_Index::me);
            if (c.view != HubView::Main) {
                auto& open = c.view == HubView::Learn ? Page_Index::me->openSelectionButton_Learn
                                                      : Page_Index::me->openSelectionButton_Play;
                ASSERT_TRUE(open);
                open->click();
                stage.settle();
            }
            screens_testing::expectReadable(*root, std::string("hub ") + c.name, device, window);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    ViewsAndSkies, HubViewAudit,
    ::testing::Values(HubCase{HubView::Main, 18, "MainAtDusk"},
                      HubCase{HubView::Main, 22, "MainAtNight"},
                      HubCase{HubView::Learn, AuditStage::kDaytimeHour, "LearnByDay"},
                      HubCase{HubView::Learn, 18, "LearnAtDusk"},
                      HubCase{HubView::Learn, 22, "LearnAtNight"},
                      HubCase{HubView::Play, AuditStage::kDaytimeHour, "PlayByDay"},
                      HubCase{HubView::Play, 22, "PlayAtNight"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
