// Toggles and toggle groups: taps, changes by code, and the one-choice rule of a group.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "tests/support/HeadlessApp.hpp"
#include "tests/support/Pointer.hpp"

using namespace engine;

namespace {

/// Three toggles side by side, 100 wide from x = 0, each logging "<index>:on" or "<index>:off".
struct Toggles {
    testing_support::HeadlessApp app;
    testing_support::Pointer pointer{&app};
    Object* canvas = nullptr;
    // Stays null when the toggles are built ungrouped, and that null is then what each toggle gets
    // as its group.
    ToggleGroup* group = nullptr;
    // Plain pointers to components that belong to their objects. Once a toggle has been destroyed
    // its entry must not be used, so states() must not be called after that either.
    std::vector<Toggle*> toggles;
    // Shared by all three toggles, so it records the order of the news between them as well as its
    // content.
    std::vector<std::string> log;

    explicit Toggles(bool grouped = true, bool allowSwitchOff = false) {
        app.setScreenSize(1080, 1920);
        canvas = Object::create("canvas");
        canvas->addComponent<Canvas>()->setReferenceResolution({1080, 1920});
        if (grouped) {
            group = canvas->addComponent<ToggleGroup>();
            // Set before any toggle joins, so the group's rule is fixed from the first member on.
            group->allowSwitchOff = allowSwitchOff;
        }
        for (int i = 0; i < 3; ++i) {
            Object* o = Object::create("toggle" + std::to_string(i), canvas);
            auto& rect = RectTransform::of(*o);
            rect.setAnchors({0, 0}, {0, 0});
            rect.setPivot({0, 0});
            rect.setSizeDelta({100, 100});
            rect.setAnchoredPosition({100.0f * static_cast<float>(i), 0});
            o->addComponent<Image>();
            auto* toggle = o->addComponent<Toggle>();
            toggle->setGroup(group);
            // The index is captured by value because the loop variable is gone by the time a
            // listener runs. The captured scene pointer means the scene must stay where it was
            // built.
            toggle->onValueChanged.add(
                [this, i](bool on) { log.push_back(std::to_string(i) + (on ? ":on" : ":off")); });
            toggles.push_back(toggle);
        }
        app.step();
    }

    // Aims at the toggle's centre: index 2 covers x from 200 to 300 and is tapped at (250, 50).
    void tap(int index) { pointer.tap(100.0f * static_cast<float>(index) + 50, 50); }

    // Reads the toggles in index order, so a test can compare all three at once and notice a
    // change in one it did not touch.
    std::vector<bool> states() const {
        std::vector<bool> on;
        for (Toggle* t : toggles) {
            on.push_back(t->isOn());
        }
        return on;
    }
};

TEST(Toggle, ATapFlipsItAndTellsTheListeners) {
    Toggles t(false);
    t.tap(1);
    t.tap(1);
    t.tap(2);
    EXPECT_EQ(t.log, (std::vector<std::string>{"1:on", "1:off", "2:on"}));
    EXPECT_EQ(t.states(), (std::vector<bool>{false, false, true}));
}

TEST(Toggle, AChangeByCodeTellsTheListenersButOnlyWhenTheStateChanges) {
    Toggles t(false);
    t.toggles[0]->setIsOn(true);
    t.toggles[0]->setIsOn(true);
    // The state changes but nobody is told, so toggle 1 appears in the states below and not in the
    // log.
    t.toggles[1]->setIsOnWithoutNotify(true);
    EXPECT_EQ(t.log, (std::vector<std::string>{"0:on"}));
    EXPECT_EQ(t.states(), (std::vector<bool>{true, true, false}));
}

TEST(Toggle, ATapOnAToggleThatIsNotInteractableChangesNothing) {
    Toggles t(false);
    // Two separate ways to shut a toggle off: the first leaves the component enabled, the second
    // disables the component while its object and image stay.
    t.toggles[0]->interactable = false;
    t.toggles[1]->setEnabled(false);
    t.tap(0);
    t.tap(1);
    EXPECT_TRUE(t.log.empty());
    EXPECT_EQ(t.states(), (std::vector<bool>{false, false, false}));
}

TEST(Toggle, ItsCheckMarkIsShownExactlyWhileItIsOn) {
    Toggles t(false);
    Object* o = Object::create("with check", t.canvas);
    auto* toggle = o->addComponent<Toggle>();
    auto* check = Object::create("check", o)->addComponent<Image>();
    toggle->graphic = check;
    // The mark is assigned as a plain field, and one frame is enough to bring it in line with the
    // off state. The later changes show at once, with no frame between.
    t.app.step();
    EXPECT_FALSE(check->enabled()) << "hidden from the first frame while off";
    toggle->setIsOn(true);
    EXPECT_TRUE(check->enabled());
    // Leaving out the notification concerns the listeners alone; the mark still follows the state.
    toggle->setIsOnWithoutNotify(false);
    EXPECT_FALSE(check->enabled());
}

// --- Groups ---------------------------------------------------------------------------------

struct GroupTapCase {
    const char* name;
    bool allowSwitchOff;
    int initiallyOn;  // -1: none
    int tapped;
    std::vector<bool> states;
    // The expected news in order, from the tap alone.
    std::vector<std::string> log;
};

void PrintTo(const GroupTapCase& c, std::ostream* out) {
    *out << c.name;
}

class GroupTap : public ::testing::TestWithParam<GroupTapCase> {};

// Taps one toggle in a prepared group, then compares both the final states and the order in which
// the listeners heard of them.
TEST_P(GroupTap, KeepsOneChoice) {
    const GroupTapCase& c = GetParam();
    Toggles t(true, c.allowSwitchOff);
    if (c.initiallyOn >= 0) {
        // Set silently, so the log is still empty when the tap comes. The check above keeps -1
        // from being turned into a huge index.
        t.toggles[static_cast<size_t>(c.initiallyOn)]->setIsOnWithoutNotify(true);
    }
    t.tap(c.tapped);
    EXPECT_EQ(t.states(), c.states);
    EXPECT_EQ(t.log, c.log);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GroupTap,
    ::testing::Values(
        // The one switched off hears it before the one switched on.
        GroupTapCase{"another toggle", false, 0, 2, {false, false, true}, {"0:off", "2:on"}},
        GroupTapCase{"the one that is on, no switch-off", false, 1, 1, {false, true, false}, {}},
        GroupTapCase{
            "the one that is on, switch-off allowed", true, 1, 1, {false, false, false}, {"1:off"}},
        GroupTapCase{"none on yet", false, -1, 0, {true, false, false}, {"0:on"}},
        GroupTapCase{"another toggle, switch-off allowed",
                     true,
                     0,
                     1,
                     {false, true, false},
                     {"0:off", "1:on"}}));

// The second switch-on makes two reports, with toggle 0 going off before toggle 1 is told it is
// on. The group must then list toggle 1 as its one active member.
TEST(ToggleGroup, SwitchingOnByCodeSwitchesTheOthersOff) {
    Toggles t;
    t.toggles[0]->setIsOn(true);
    t.toggles[1]->setIsOn(true);
    EXPECT_EQ(t.states(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(t.log, (std::vector<std::string>{"0:on", "0:off", "1:on"}));
    EXPECT_TRUE(t.group->anyTogglesOn());
    EXPECT_EQ(t.group->activeToggles(), (std::vector<Toggle*>{t.toggles[1]}));
}

TEST(ToggleGroup, WithoutSwitchOffTheLastToggleOnCannotBeSwitchedOffByCode) {
    Toggles t;
    t.toggles[2]->setIsOn(true);
    t.log.clear();
    // The group refuses this, since it would leave nothing chosen. A refused change must also be
    // silent.
    t.toggles[2]->setIsOn(false);
    EXPECT_TRUE(t.toggles[2]->isOn());
    EXPECT_TRUE(t.log.empty());
}

TEST(ToggleGroup, SetAllTogglesOffClearsEvenAGroupWithoutSwitchOff) {
    Toggles t;
    t.toggles[1]->setIsOn(true);
    t.log.clear();
    // Clearing the whole group is exempt from the one-choice rule, and by default it still tells
    // the toggle that goes off.
    t.group->setAllTogglesOff();
    EXPECT_FALSE(t.group->anyTogglesOn());
    EXPECT_EQ(t.log, (std::vector<std::string>{"1:off"}));
    // Puts a toggle on again, so that the silent clearing below has something to clear.
    t.toggles[0]->setIsOn(true);
    t.log.clear();
    t.group->setAllTogglesOff(false);
    EXPECT_FALSE(t.group->anyTogglesOn());
    EXPECT_TRUE(t.log.empty());
    // The rule holds again afterwards.
    t.toggles[2]->setIsOn(true);
    // With toggle 2 the only one on, switching it off is refused once more, so the clearing did
    // not leave the rule suspended.
    t.toggles[2]->setIsOn(false);
    EXPECT_TRUE(t.toggles[2]->isOn());
}

TEST(ToggleGroup, AToggleThatJoinsWhileOnSwitchesTheOthersOff) {
    Toggles t(false);
    auto* group = t.canvas->addComponent<ToggleGroup>();
    // Both toggles can be on here because neither has a group yet.
    t.toggles[0]->setIsOn(true);
    t.toggles[1]->setIsOn(true);
    t.toggles[0]->setGroup(group);
    t.log.clear();
    // The newcomer wins over the member that was on. Toggle 1 keeps its state and so reports
    // nothing; the log holds just the loss of toggle 0.
    t.toggles[1]->setGroup(group);
    EXPECT_EQ(t.states(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(t.log, (std::vector<std::string>{"0:off"}));
}

TEST(ToggleGroup, AToggleThatLeavesOrIsDestroyedNoLongerCounts) {
    Toggles t;
    t.toggles[0]->setIsOn(true);
    t.toggles[0]->setGroup(nullptr);
    // Toggle 0 has left, so this switch-on must not reach it.
    t.toggles[1]->setIsOn(true);
    EXPECT_TRUE(t.toggles[0]->isOn()) << "out of the group, it keeps its state";
    EXPECT_EQ(t.group->toggles(), (std::vector<Toggle*>{t.toggles[1], t.toggles[2]}));

    // Toggle 1 is the one that is on, so the group must have nothing on after it is gone. The
    // frame that follows gives the destruction time to take effect before the group is asked.
    Object::destroy(&t.toggles[1]->object());
    t.app.step();
    EXPECT_FALSE(t.group->anyTogglesOn());
    t.toggles[2]->setIsOn(true);
    // Toggle 0 is also on but outside the group, so the count stays at one.
    EXPECT_EQ(t.group->activeToggles().size(), 1u);
}

TEST(ToggleGroup, AListenerThatSwitchesAnotherToggleKeepsTheGroupConsistent) {
    Toggles t;
    t.toggles[0]->setIsOn(true);
    // Switching 0 off makes its listener choose 2 instead of the 1 that was tapped.
    t.toggles[0]->onValueChanged.add([&](bool on) {
        if (!on) {
            t.toggles[2]->setIsOn(true);
        }
    });
    t.log.clear();
    // The tap starts a chain of nested calls. Toggle 0 goes off and logs it, then its second
    // listener chooses toggle 2, which switches toggle 1 off again before control returns to the
    // tap. By then toggle 1 is off, so no "1:on" may follow.
    t.tap(1);
    EXPECT_EQ(t.states(), (std::vector<bool>{false, false, true}));
    // Toggle 1 was switched off again before its own news went out: it hears only that.
    EXPECT_EQ(t.log, (std::vector<std::string>{"0:off", "1:off", "2:on"}));
}

}  // namespace
