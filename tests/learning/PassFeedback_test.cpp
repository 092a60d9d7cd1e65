// The pass feedback as the course list and the battle menu place it: the newly-passed animation
// with and without reward labels and passed mark, the passed-again highlight, and the
// information window with its panels and lines.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "learning/Item_PassInfo.hpp"
#include "learning/Pass_New_Script.hpp"
#include "learning/Pass_Old_Script.hpp"
#include "learning/Window_PassInfo.hpp"
#include "resources/screens/PassFeedbackBuild.hpp"
#include "tests/support/HeadlessApp.hpp"

namespace {

using engine::Object;

// Plays the pass feedback frame by frame and checks positions, opacity and visibility at chosen
// moments. Stage builds the newly-passed animation, the passed-again highlight and the information
// window under one holder and keeps a frame counter. A test shows an object with show(), which
// zeroes the counter, then moves to absolute times with at(), in rising order. The information
// window opens through its own methods instead, so those tests zero the counter by hand when they
// need a new starting point.
constexpr int kFramesPerSecond = 60;

/// A canvas holding what a test builds, and a clock that counts from the moment it is reset.
class Stage {
public:
    // The tree is built detached and attached in one go, so all three pieces enter the canvas
    // complete. The holder pointer is taken before the move, which empties the owning pointer.
    Stage() {
        app.setScreenSize(1080, 1920);
        canvas = Object::create("canvas");
        canvas->addComponent<engine::Canvas>()->setReferenceResolution({1080, 1920});
        auto tree = Object::createDetached("holder");
        engine::RectTransform::of(*tree).stretchToParent();
        holder = tree.get();
        newScript = pass_feedback::buildPassNew(holder, {240, 240});
        oldScript = pass_feedback::buildPassOld(holder, {240, 240});
        info = pass_feedback::buildPassInfo(holder);
        Object::attach(std::move(tree), canvas);
        app.step();
    }

    /// Shows the object and starts the clock.
    void show(Object& o) {
        // Activating comes first and no frame runs here, so checks made right after show() see the
        // state that activation itself has set up.
        o.setActive(true);
        frames = 0;
    }

    /// Runs to t seconds after the showing.
    void at(double t) {
        // Seconds become a frame number, rounded up: 0.25 gives 15, and 0.26 gives 15.6 and so 16.
        // The small subtraction keeps a product that lands a hair above a whole number from
        // costing an extra frame.
        const int target = static_cast<int>(std::ceil(t * kFramesPerSecond - 1e-6));
        // A fatal check leaves only this function, so a test that asks for an earlier time is
        // marked failed but continues at the old frame.
        ASSERT_GE(target, frames) << "the clock runs forward only";
        app.step(target - frames);
        frames = target;
    }

    testing_support::HeadlessApp app;
    Object* canvas = nullptr;
    Object* holder = nullptr;
    Pass_New_Script* newScript = nullptr;
    Pass_Old_Script* oldScript = nullptr;
    Window_PassInfo* info = nullptr;
    int frames = 0;
};

// --- Newly passed ------------------------------------------------------------------------------

TEST(PassNew, ShakesTheLockThroughTheAnglesOfItsDegree) {
    Stage stage;
    // Pairs of opposite angles swing wider and wider, and the closing 0 leaves the lock upright.
    const std::vector<float> expected{15, -15, 18, -18, 20, -20, 20, -20, 20, -20, 0};
    EXPECT_EQ(stage.newScript->ShakeAngles(), expected);
    stage.newScript->degree_rotate = 30;
    // The early swings lie a fixed amount below the full degree rather than at a share of it: 30
    // gives 30 - 2 = 28, where scaling 18 of 20 would give 27.
    EXPECT_FLOAT_EQ(stage.newScript->ShakeAngles()[2], 28);
}

struct NewCase {
    bool reward;
    bool mark;
};

// The test library prints a parameter through this operator, so a failure names the case in words
// instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const NewCase& c) {
    return os << (c.reward ? "reward" : "no reward") << ", " << (c.mark ? "mark" : "no mark");
}

class PassNewTiming : public ::testing::TestWithParam<NewCase> {};

// One timeline serves all four cases. Times after the reward part are written as l plus an offset,
// since a shown reward delays the whole lock animation by l. The mark changes only the ending:
// with it the object stays for the pop-up, without it the object is hidden at once.
TEST_P(PassNewTiming, LockRisesShakesOpensFlashesAndHides) {
    const NewCase c = GetParam();
    Stage stage;
    Pass_New_Script& s = *stage.newScript;
    Object* reward = s.Reward_GO.front().get();
    reward->setActive(c.reward);
    // Read before the animation starts, because the reward's rise is measured from its resting
    // place.
    const float rewardY = engine::RectTransform::of(*reward).anchoredPosition().y;
    if (!c.mark) {
        // The animation must also cope with a missing mark. The step afterwards lets the removal
        // finish before the run begins, and from here on the handle may be used only when c.mark
        // is true.
        Object::destroy(s.PassedRectTrans.get());
        stage.app.step();
    }
    Object* lock = s.LockTrans.get();
    Object* shackle = s.LockTopTrans.get();
    Object& go = *s.GO;
    stage.show(go);
    // The delay depends on the reward being active at the moment of showing, which is why it was
    // switched on or off above.
    const double l = c.reward ? Pass_New_Script::LockDelayWithRewards : 0;

    if (c.reward) {
        stage.at(0.7);
        EXPECT_FLOAT_EQ(lock->localPosition().y, 0) << "the lock waits for the rewards";
        stage.at(0.9);
        EXPECT_FLOAT_EQ(reward->getComponent<engine::CanvasGroup>()->alpha, 0);
        EXPECT_FLOAT_EQ(engine::RectTransform::of(*reward).anchoredPosition().y, rewardY + 60);
    }
    stage.at(l + 0.3);
    EXPECT_GT(lock->localPosition().y, 0);
    EXPECT_LT(lock->localPosition().y, 30);
    EXPECT_NE(lock->localRotationZ(), 0) << "it shakes while it rises";
    stage.at(l + 0.9);
    EXPECT_FLOAT_EQ(lock->localPosition().y, 30);
    EXPECT_FLOAT_EQ(lock->localRotationZ(), 0);
    // The shackle is still closed at 55; it reaches 90 only after the lock has dropped back.
    EXPECT_FLOAT_EQ(shackle->localPosition().y, 55);
    stage.at(l + 1.25);
    EXPECT_FLOAT_EQ(lock->localPosition().y, 0) << "it drops back after 16 steps";
    EXPECT_TRUE(s.ShineGO->activeSelf());
    stage.at(l + 1.45);
    EXPECT_FLOAT_EQ(shackle->localPosition().y, 90) << "the shackle springs open";
    EXPECT_FLOAT_EQ(s.ShineImages.front()->alpha(), 1);
    EXPECT_FLOAT_EQ(s.WhiteImage->alpha(), 0);
    // The white flash is under way while the object is still visible, and the mark has not begun
    // to grow. The && keeps the destroyed mark from being dereferenced.
    stage.at(l + 2.2);
    EXPECT_GT(s.WhiteImage->alpha(), 0);
    EXPECT_TRUE(go.activeSelf());
    EXPECT_FALSE(c.mark && s.PassedRectTrans->localScale().x > 0);

    // The lock's parts are hidden one by one while the object itself stays on, because the mark
    // lives under it and would vanish too.
    stage.at(l + 2.55);
    EXPECT_FLOAT_EQ(s.CG->alpha, 0);
    EXPECT_FALSE(shackle->activeSelf());
    EXPECT_FALSE(s.ShineGO->activeSelf());
    EXPECT_FALSE(s.BgImage->object().activeSelf());
    if (c.mark) {
        EXPECT_TRUE(go.activeSelf()) << "the mark pops up first";
        EXPECT_GT(s.PassedRectTrans->localScale().x, 0);
        stage.at(l + 2.95);
        EXPECT_FLOAT_EQ(s.PassedRectTrans->localScale().x, 1);
    }
    // Reached at l + 2.95 with a mark and at l + 2.55 without one, so the same line checks both
    // endings.
    EXPECT_FALSE(go.activeSelf());
}

INSTANTIATE_TEST_SUITE_P(PassFeedback, PassNewTiming,
                         ::testing::Values(NewCase{false, true}, NewCase{false, false},
                                           NewCase{true, true}, NewCase{true, false}));

// Interrupts a run at 1.4 s and shows the object again. The checks that follow run before any
// frame, so showing must reset the parts at once rather than in its first animation step.
TEST(PassNew, EveryShowingStartsAfresh) {
    Stage stage;
    Pass_New_Script& s = *stage.newScript;
    stage.show(*s.GO);
    stage.at(1.4);  // shackle open, mid-animation
    s.GO->setActive(false);
    stage.show(*s.GO);
    EXPECT_FLOAT_EQ(s.LockTopTrans->localPosition().y, 55);
    EXPECT_FLOAT_EQ(s.LockTrans->localPosition().y, 0);
    EXPECT_FLOAT_EQ(s.CG->alpha, 1);
    EXPECT_FALSE(s.ShineGO->activeSelf());
    EXPECT_FLOAT_EQ(s.PassedRectTrans->localScale().x, 0);
    // Later than the 2.95 s a run with a mark takes, so leftovers of the interrupted run would
    // show up as an object hidden wrongly or not at all.
    stage.at(3.2);
    EXPECT_FALSE(s.GO->activeSelf()) << "the fresh run plays to its end";
}

// --- Passed again ------------------------------------------------------------------------------

TEST(PassOld, FadesInSlidesTheTrianglesAndHidesAfterAMoment) {
    Stage stage;
    Pass_Old_Script& s = *stage.oldScript;
    // The second round starts from what the first left behind: triangles at 0 and fully opaque. It
    // passes only if showing puts them back to -30 and transparent. No explicit hiding is needed,
    // since the highlight hides itself.
    for (int showing = 0; showing < 2; ++showing) {
        stage.show(*s.GO);
        EXPECT_FLOAT_EQ(s.TriangleTrans.front()->localPosition().x, -30);
        EXPECT_FLOAT_EQ(s.TriangleImages.front()->alpha(), 0);
        // The group fades in first; the triangles are still invisible while it is halfway.
        stage.at(0.25);
        EXPECT_GT(s.CG->alpha, 0);
        EXPECT_LT(s.CG->alpha, 1);
        EXPECT_FLOAT_EQ(s.TriangleImages.front()->alpha(), 0);
        // The last triangle is checked here, because the ones before it set off no later.
        stage.at(0.85);
        EXPECT_FLOAT_EQ(s.CG->alpha, 1);
        EXPECT_FLOAT_EQ(s.TriangleImages.back()->alpha(), 1);
        EXPECT_FLOAT_EQ(s.TriangleTrans.back()->localPosition().x, 0);
        stage.at(2.05);
        EXPECT_FLOAT_EQ(s.CG->alpha, 1);
        EXPECT_TRUE(s.GO->activeSelf());
        stage.at(2.4);
        EXPECT_FALSE(s.GO->activeSelf());
    }
}

// --- Information window ------------------------------------------------------------------------

/// The one panel shown in the window, or null.
Object* shownPanel(const Window_PassInfo& info) {
    Object* found = nullptr;
    int count = 0;
    // Looks at direct children and their own flags. With several active, the last one is returned
    // and the count check reports it without stopping the test.
    for (const auto& child : info.Content->children()) {
        if (child->activeSelf()) {
            found = child.get();
            ++count;
        }
    }
    EXPECT_LE(count, 1) << "one panel at a time";
    return found;
}

TEST(PassInfoBook, EachBookHasItsOwnPanelNamingIt) {
    Stage stage;
    Window_PassInfo& info = *stage.info;
    const char* names[] = {"多益", "哈威爾片語", "全民英檢初級", "托福"};
    const int ids[] = {0, 1, 2, 12};
    // The window is not closed between books, so each opening must also hide the previous panel.
    // The second argument true selects books, numbered 0 to 12; false selects islands.
    for (int id = 0; id <= 12; ++id) {
        info.OpenInfo(id, true);
        Object* panel = shownPanel(info);
        ASSERT_NE(panel, nullptr) << "book " << id;
        EXPECT_EQ(panel, info.BookPanel(id).get());
        EXPECT_FALSE(info.isUnlock);
        EXPECT_TRUE(info.object().activeSelf());
    }
    // names and ids run in parallel. BookPanel() hands out a panel whether or not it is showing,
    // so the texts of hidden panels can be read without opening them again.
    for (size_t k = 0; k < std::size(ids); ++k) {
        const auto* message =
            info.BookPanel(ids[k])->find("Message/trans")->getComponent<engine::Label>();
        EXPECT_NE(message->text().find(names[k]), std::string::npos) << names[k];
    }
}

struct InfoCase {
    const char* what;  // "book", "island", "hero" or "weapon"
    // The book or island number, or the first of the two numbers that pick a hero or weapon panel.
    // b is ignored for books and islands.
    int a;
    int b;
    const char* panel;  // expected panel's name, or "" for none
    bool unlock;
};

std::ostream& operator<<(std::ostream& os, const InfoCase& c) {
    return os << c.what << " " << c.a << " " << c.b;
}

class PassInfoTable : public ::testing::TestWithParam<InfoCase> {};

TEST_P(PassInfoTable, ShowsTheWindowWithThePanelOfTheTable) {
    const InfoCase c = GetParam();
    Stage stage;
    Window_PassInfo& info = *stage.info;
    info.OpenInfo(3, true);  // a panel left from before is hidden
    // Turned into a string so that == compares the letters and not the addresses of two literals.
    const std::string what = c.what;
    if (what == "book") {
        info.OpenInfo(c.a, true);
    } else if (what == "island") {
        info.OpenInfo(c.a, false);
    } else if (what == "hero") {
        info.OpenHeroUnlockInfo(c.a, c.b);
    } else {
        info.OpenWeaponUnlockInfo(c.a, c.b);
    }
    // Holds for numbers without a panel too: island 8 still opens the window and sets isUnlock,
    // but leaves its content empty.
    EXPECT_TRUE(info.object().activeSelf());
    EXPECT_EQ(info.isUnlock, c.unlock);
    Object* panel = shownPanel(info);
    if (std::string(c.panel).empty()) {
        EXPECT_EQ(panel, nullptr);
    } else {
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->name(), c.panel);
    }
}

// Rows sit on both sides of the valid ranges: books 0 to 12, islands 1 to 7. For heroes and
// weapons the pair counts, not each number alone: weapon 3 with 6 has a panel, while 4 with 6 has
// none.
INSTANTIATE_TEST_SUITE_P(
    PassFeedback, PassInfoTable,
    ::testing::Values(InfoCase{"book", 0, 0, "Book0", false},
                      InfoCase{"book", 12, 0, "Book12", false}, InfoCase{"book", 13, 0, "", false},
                      InfoCase{"book", -1, 0, "", false}, InfoCase{"island", 1, 0, "Island1", true},
                      InfoCase{"island", 7, 0, "Island7", true}, InfoCase{"island", 0, 0, "", true},
                      InfoCase{"island", 8, 0, "", true}, InfoCase{"hero", 0, 3, "Hero3", true},
                      InfoCase{"hero", 1, 3, "Hero4", true}, InfoCase{"hero", 1, 7, "Hero5", true},
                      InfoCase{"hero", 0, 7, "", true}, InfoCase{"weapon", 2, 2, "Weapon3", true},
                      InfoCase{"weapon", 3, 6, "Weapon4", true},
                      InfoCase{"weapon", 4, 8, "Weapon5", true},
                      InfoCase{"weapon", 4, 6, "", true}));

TEST(PassInfoWindow, FadesInAndItsLinesRiseInTurn) {
    Stage stage;
    Window_PassInfo& info = *stage.info;
    // Opening puts the line at its start, transparent and 100 below its place, before any frame
    // runs.
    info.OpenInfo(0, true);
    stage.frames = 0;
    auto* title = info.TOEIC_GO->find("Title")->getComponent<Item_PassInfo>();
    EXPECT_FLOAT_EQ(title->CG->alpha, 0);
    EXPECT_FLOAT_EQ(title->trans->localPosition().y, -100);
    stage.at(0.05);
    EXPECT_GT(info.CG->alpha, 0);
    EXPECT_FLOAT_EQ(title->CG->alpha, 0) << "a line waits for its delay";
    stage.at(0.15);
    EXPECT_FLOAT_EQ(info.CG->alpha, 1);
    stage.at(0.5);
    EXPECT_FLOAT_EQ(title->CG->alpha, 1);
    EXPECT_FLOAT_EQ(title->trans->localPosition().y, 0);
}

class PassInfoClose : public ::testing::TestWithParam<bool> {};

TEST_P(PassInfoClose, CloseFadesAndHidesBookAndUnlockAlike) {
    const bool unlock = GetParam();
    Stage stage;
    Window_PassInfo& info = *stage.info;
    if (unlock) {
        info.OpenHeroUnlockInfo(0, 3);
    } else {
        info.OpenInfo(5, true);
    }
    // The counter still stands at 0 from the setup, so this runs 0.3 s past the opening and the
    // fade-in is complete before closing.
    stage.at(0.3);
    info.closeWindowButton.front()->click();
    // From here the time counts from the click: the window is still fading at 3 frames and hidden
    // by 9.
    stage.frames = 0;
    stage.at(0.05);
    EXPECT_TRUE(info.object().activeSelf());
    EXPECT_LT(info.CG->alpha, 1);
    stage.at(0.15);
    EXPECT_FALSE(info.object().activeSelf());
    // Closing clears the flag, so an unlock shown earlier cannot colour the book opened next.
    EXPECT_FALSE(info.isUnlock);

    // Shown again, it fades back in.
    info.OpenInfo(1, true);
    stage.frames = 0;
    stage.at(0.15);
    EXPECT_FLOAT_EQ(info.CG->alpha, 1);
}

INSTANTIATE_TEST_SUITE_P(PassFeedback, PassInfoClose, ::testing::Bool());

}  // namespace
