// The battle menu and the card box opened in a tall window and then dragged wide: laid out for the
// wide window at once, as readable as when opened there, and back where everything stood when the
// window is made tall again; the upgrade page's rows two a line while the window is wide.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "battle/Page_GameMenu.hpp"
#include "battle/Page_GetCard.hpp"
#include "battle/Page_Upgrade.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "screens/Page_Index.hpp"
#include "tests/screens/AuditStage.hpp"
#include "tests/support/ScreenAudit.hpp"

namespace {

using screens_testing::AuditStage;

// The parameterised test opens a look in the tall window, records the shown rectangles by path,
// turns the window wide and audits the text, then turns back and compares with the record. The
// openers build on one another: openCardChoice goes through openMenuStep2, and that through
// openMenu, with a null root handed up the chain to stop the test. The upgrade test follows single
// rows by key instead.
constexpr screens_testing::DeviceShape kPhone{2, 1080, 1920, "phone"};
constexpr screens_testing::WindowShape kTall{424, 920, "default"};
constexpr screens_testing::WindowShape kWide{1200, 600, "wide"};
constexpr int kIsland = 1;
// Canvas units; a round trip through the wide window may leave float noise, not a moved element.
constexpr float kSamePlace = 0.5f;

// open returns null when the look could not be reached. name labels the failures and also names
// the test instance.
struct TurnCase {
    const char* name;
    /// Opens the look in the tall window; the root to follow.
    std::function<engine::Object*(AuditStage&)> open;
};

engine::Object* openMenu(AuditStage& stage) {
    if (stage.show("PagePrefab_Index") == nullptr) {
        return nullptr;
    }
    Page_Index::StartIsland(kIsland);
    stage.settle();
    stage.settle();
    // The menu comes up by way of StartIsland and not stage.show, so its root is taken from the
    // static handle. An unset handle gives null.
    return Page_GameMenu::me ? &Page_GameMenu::me->object() : nullptr;
}

engine::Object* openMenuStep2(AuditStage& stage) {
    engine::Object* root = openMenu(stage);
    // A root that is not null means openMenu found Page_GameMenu::me set, so it can be followed
    // here.
    if (root != nullptr) {
        Page_GameMenu::me->StartStep2Button->click();
        stage.settle();
    }
    return root;
}

engine::Object* openCardChoice(AuditStage& stage) {
    engine::Object* root = openMenuStep2(stage);
    if (root != nullptr) {
        Page_GameMenu::me->openCoverButton_MyCard->click();
        stage.settle();
    }
    return root;
}

engine::Object* openCardBox(AuditStage& stage) {
    // The static number is set before the page is shown, so it is already 5 when the page opens.
    Page_GetCard::CardNumber = 5;
    engine::Object* root = stage.show("PagePrefab_GetCard");
    if (root != nullptr) {
        // A card out of the box, under the title in a tall window.
        for (int tap = 0; tap < 2; ++tap) {
            // Each click is settled before the next, so the second one does not land in the middle
            // of what the first set off.
            root->getComponent<Page_GetCard>()->NextCartdButton->click();
            stage.settle();
        }
    }
    return root;
}

void turnTo(AuditStage& stage, const screens_testing::WindowShape& window) {
    // The order matters: the step gives the page a frame at the new size, and settling then waits
    // for what follows from it.
    stage.app.setScreenSize(window.width, window.height);
    stage.app.step();
    stage.settle();
}

/// Where every shown element of the tree stands, by its path.
std::map<std::string, engine::Rect> places(const engine::Object& root) {
    // The walk goes depth first. A hidden element is left out with its whole subtree, while one
    // without a RectTransform is left out alone and its children are still visited. Paths are made
    // of names, such as Page/Tab0, so siblings of one name share an entry and the last visited is
    // kept.
    std::map<std::string, engine::Rect> found;
    // A std::function, so that the lambda can call itself by name.
    const std::function<void(const engine::Object&, const std::string&)> walk =
        [&](const engine::Object& o, const std::string& path) {
            if (!o.activeInHierarchy()) {
                return;
            }
            if (const auto* rect = o.getComponent<engine::RectTransform>()) {
                found[path] = rect->worldRect();
            }
            for (const auto& child : o.children()) {
                walk(*child, path + "/" + child->name());
            }
        };
    walk(root, root.name());
    return found;
}

class WideTurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(WideTurn, LaysTheOpenPageOutForAWideWindowAndBack) {
    const TurnCase& c = GetParam();
    AuditStage stage(kPhone, kTall);
    engine::Object* root = c.open(stage);
    ASSERT_NE(root, nullptr) << c.name;
    // The handle tells after each turn whether the page opened at the start is still alive, which
    // the plain root pointer cannot. root is used again only after that check.
    const engine::Handle<engine::Object> page(root);
    const auto tall = places(*root);

    turnTo(stage, kWide);
    ASSERT_TRUE(page) << c.name;
    testing_support::AuditLimits limits;
    // The smallest text allowed is worked out for the wide window, the one in force during this
    // audit.
    limits.minTextPixels = testing_support::minTextPixelsFor(kWide.width, kWide.height);
    for (const auto& f : testing_support::auditTree(*root, limits).findings) {
        // Not fatal, so one run lists the findings together and still goes on to the turn back.
        ADD_FAILURE() << c.name << " | " << auditKindName(f.kind) << " | " << f.path << " | "
                      << f.value << " (limit " << f.limit << ") | with " << f.other << " | \""
                      << f.text << "\"";
    }

    turnTo(stage, kTall);
    ASSERT_TRUE(page) << c.name;
    const auto back = places(*root);
    for (const auto& [path, was] : tall) {
        const auto now = back.find(path);
        // Fatal, because the lines below follow the iterator and must not do so at the end of the
        // map.
        ASSERT_NE(now, back.end()) << c.name << ": " << path << " is no longer shown";
        EXPECT_NEAR(now->second.x, was.x, kSamePlace) << c.name << ": " << path;
        EXPECT_NEAR(now->second.y, was.y, kSamePlace) << c.name << ": " << path;
        EXPECT_NEAR(now->second.width, was.width, kSamePlace) << c.name << ": " << path;
        EXPECT_NEAR(now->second.height, was.height, kSamePlace) << c.name << ": " << path;
    }
}

TEST(WideTurnUpgrades, PutsTheRowsTwoALineWhileTheWindowIsWide) {
    AuditStage stage(kPhone, kTall);
    ASSERT_NE(stage.show("PagePrefab_Index"), nullptr);
    engine::Object* root = stage.show("PagePrefab_Upgrade");
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(Page_Upgrade::me);
    // Looks the row up anew on each call, so it gives the rectangle as it is after the latest
    // turn.
    const auto rowAt = [](const char* key) {
        return Page_Upgrade::me->IGCItems.at(key)
            ->object()
            .getComponent<engine::RectTransform>()
            ->worldRect();
    };
    const engine::Rect first = rowAt("hero0_level");
    const engine::Rect second = rowAt("hero1_level");
    // y grows upwards: the first row's lower edge is above the second row's upper edge.
    EXPECT_GT(first.y, second.yMax()) << "one a line";

    turnTo(stage, kWide);
    const engine::Rect wideFirst = rowAt("hero0_level");
    const engine::Rect wideSecond = rowAt("hero1_level");
    EXPECT_NEAR(wideFirst.y, wideSecond.y, kSamePlace) << "side by side";
    EXPECT_LT(wideFirst.xMax(), wideSecond.x);
    EXPECT_GT(rowAt("hero0_level").y, rowAt("hero2_level").yMax()) << "the third on the next line";

    turnTo(stage, kTall);
    // The second row is the one to compare, since the wide window moved it up beside the first.
    EXPECT_NEAR(rowAt("hero1_level").y, second.y, kSamePlace);
    EXPECT_NEAR(rowAt("hero1_level").width, second.width, kSamePlace);
}

// The generator turns each name into part of a test name, so names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Looks, WideTurn,
                         ::testing::Values(TurnCase{"MenuLevels", openMenu},
                                           TurnCase{"MenuHeroesPowersAndCard", openMenuStep2},
                                           TurnCase{"MenuCardChoice", openCardChoice},
                                           TurnCase{"CardBox", openCardBox}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
