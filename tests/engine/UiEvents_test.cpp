// Pointer events: what a tap hits, when a press becomes a click, and the order of a drag.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RoundMask.hpp"
#include "tests/support/HeadlessApp.hpp"
#include "tests/support/Pointer.hpp"

using namespace engine;

namespace {

/// An element whose rectangle is (x, y, width, height) from its parent's bottom-left corner.
Object* element(Object* parent, const std::string& name, Rect r) {
    Object* o = Object::create(name, parent);
    auto& rect = RectTransform::of(*o);
    // With both anchors and the pivot at (0, 0), the size delta is the size itself and the
    // anchored position is the distance between the two bottom-left corners. A rect of {100, 100,
    // 200, 200} directly under the canvas therefore covers 100 to 300 on both axes.
    rect.setAnchors({0, 0}, {0, 0});
    rect.setPivot({0, 0});
    rect.setSizeDelta({r.width, r.height});
    rect.setAnchoredPosition({r.x, r.y});
    return o;
}

/// A canvas whose units are screen pixels: its origin is the screen's bottom-left corner.
struct Screen {
    // Declared before the pointer, which takes its address: members are built in this order and
    // destroyed in reverse, so the pointer does not outlive the app.
    testing_support::HeadlessApp app;
    Object* canvas = nullptr;
    testing_support::Pointer pointer{&app};

    Screen() {
        // Matches the canvas's reference resolution below, so one canvas unit is one pixel and tap
        // coordinates can be read straight off the element rectangles.
        app.setScreenSize(1080, 1920);
        canvas = Object::create("canvas");
        canvas->addComponent<Canvas>()->setReferenceResolution({1080, 1920});
    }
};

// --- Hit testing ----------------------------------------------------------------------------

/// A full-screen button behind a 200 x 200 button at (100, 100); each records its clicks.
struct HitScene : Screen {
    std::vector<std::string> clicks;
    Object* back = nullptr;
    Object* target = nullptr;

    HitScene() {
        // Creation order is stacking order among siblings: the target comes second and so lies on
        // top of the full-screen button. Swapping the two lines would hide the target from taps.
        back = button(canvas, "back", {0, 0, 1080, 1920});
        target = button(canvas, "target", {100, 100, 200, 200});
    }

    Object* button(Object* parent, const std::string& name, Rect r) {
        Object* o = element(parent, name, r);
        o->addComponent<Image>();
        // The name is captured by value because the reference parameter may not last beyond this
        // call. The scene is captured by address, so it must stay where it was built while its
        // buttons can still fire.
        o->addComponent<Button>()->onClick.add([this, name] { clicks.push_back(name); });
        return o;
    }
};

// One row of the table: arrange changes the default scene, then a single tap at the given screen
// position is judged by the name it leaves in the click log.
struct HitCase {
    const char* name;
    std::function<void(HitScene&)> arrange;
    Vec2 tap;
    /// The button that hears the click; empty: none does.
    std::string clicked;
};

// GoogleTest finds this overload by argument type and prints the case's name in failure messages;
// without it a case would show up as raw bytes.
void PrintTo(const HitCase& c, std::ostream* out) {
    *out << c.name;
}

class HitTest : public ::testing::TestWithParam<HitCase> {};

// The whole click log is compared, not just its last entry, so a tap that reached both buttons
// would fail as surely as one that reached the wrong one.
TEST_P(HitTest, TheTopmostElementThatTakesTapsDecides) {
    const HitCase& c = GetParam();
    HitScene scene;
    c.arrange(scene);
    // Runs a frame between arranging and tapping, so the tap meets the scene as the case left it
    // rather than as the constructor built it.
    scene.app.step();
    scene.pointer.tap(c.tap.x, c.tap.y);
    std::vector<std::string> expected;
    // No click means an empty log; pushing the empty name would instead expect one click from a
    // nameless button.
    if (!c.clicked.empty()) {
        expected.push_back(c.clicked);
    }
    EXPECT_EQ(scene.clicks, expected);
}

// A clip of 60 x 60 at the target's bottom-left corner, holding the target.
void clipTarget(HitScene& s, bool round) {
    // Covers 100 to 160 on both axes, while the target reaches to 300. A tap at (120, 120) is
    // inside both; one at (200, 200) is on the target but outside the opening.
    Object* clip = element(s.canvas, "clip", {100, 100, 60, 60});
    if (round) {
        // The rectangle's centre is (130, 130). The table's tap at (103, 103) lies about 38 units
        // from it, more than the half-width of 30, so the rounded opening leaves it out although
        // the rectangle contains it.
        clip->addComponent<RoundMask>();
    } else {
        clip->addComponent<RectMask>();
    }
    // From here on the target's position counts from the clip's corner, so it is reset to (0, 0)
    // to keep the target at (100, 100) on screen. The taps in the table rely on that.
    s.target->setParent(clip);
    RectTransform::of(*s.target).setAnchoredPosition({0, 0});
}

// The expected name tells three outcomes apart: "target" means the tap landed there, "back" means
// it passed through to the button behind, and an empty name means something took the tap without
// producing a click. The edge case taps (300, 300), exactly 100 + 200, so the far edge counts as
// inside.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitTest,
    ::testing::Values(
        HitCase{"plain", [](HitScene&) {}, {150, 150}, "target"},
        HitCase{"outside the target", [](HitScene&) {}, {350, 150}, "back"},
        HitCase{"on the target's edge", [](HitScene&) {}, {300, 300}, "target"},
        HitCase{"invisible full-screen blocker on top",
                [](HitScene& s) {
                    // Created after the target and therefore above it. Zero alpha does not take an
                    // image out of hit testing, and with no button on the blocker the tap ends
                    // there instead of falling through to either button.
                    element(s.canvas, "blocker", {0, 0, 1080, 1920})
                        ->addComponent<Image>()
                        ->setAlpha(0);
                },
                {150, 150},
                ""},
        HitCase{"blocker that is no tap target",
                [](HitScene& s) {
                    auto* image =
                        element(s.canvas, "blocker", {0, 0, 1080, 1920})->addComponent<Image>();
                    // The same blocker as in the case before, still on top; this flag alone
                    // decides that the tap goes past it.
                    image->raycastTarget = false;
                },
                {150, 150},
                "target"},
        HitCase{"blocker under the target",
                [](HitScene& s) {
                    element(s.canvas, "blocker", {0, 0, 1080, 1920})->addComponent<Image>();
                    // The new blocker would otherwise be the topmost sibling and swallow the tap.
                    // Moving the target to the end of the order puts it in front again.
                    s.target->setAsLastSibling();
                },
                {150, 150},
                "target"},
        HitCase{
            "inactive target", [](HitScene& s) { s.target->setActive(false); }, {150, 150}, "back"},
        HitCase{"target's image disabled",
                [](HitScene& s) { s.target->getComponent<Image>()->setEnabled(false); },
                {150, 150},
                "back"},
        HitCase{"target's button disabled: its image still takes the tap",
                [](HitScene& s) { s.target->getComponent<Button>()->setEnabled(false); },
                {150, 150},
                ""},
        HitCase{"target not interactable",
                [](HitScene& s) { s.target->getComponent<Button>()->interactable = false; },
                {150, 150},
                ""},
        HitCase{"group that lets taps through",
                [](HitScene& s) { s.target->addComponent<CanvasGroup>()->blocksRaycasts = false; },
                {150, 150},
                "back"},
        HitCase{"group that blocks",
                [](HitScene& s) { s.target->addComponent<CanvasGroup>(); },
                {150, 150},
                "target"},
        HitCase{"group above that is not interactable",
                [](HitScene& s) {
                    // The holder has no image, so it takes no tap itself. Its group still governs
                    // the button beneath it: the target's image receives the tap, the click is
                    // refused, and the back button hears nothing either.
                    Object* holder = element(s.canvas, "holder", {0, 0, 1080, 1920});
                    holder->addComponent<CanvasGroup>()->interactable = false;
                    s.target->setParent(holder);
                    // The holder's corner is the canvas's corner, so the old coordinates put the
                    // target back in its old place.
                    RectTransform::of(*s.target).setAnchoredPosition({100, 100});
                },
                {150, 150},
                ""},
        HitCase{"group switched off has no say",
                [](HitScene& s) {
                    // With the group enabled this setting would send the tap to the back button,
                    // as an earlier case shows. Disabling the component cancels the setting, and
                    // the target is hit again.
                    auto* group = s.target->addComponent<CanvasGroup>();
                    group->blocksRaycasts = false;
                    group->setEnabled(false);
                },
                {150, 150},
                "target"},
        HitCase{"rect mask: inside the opening",
                [](HitScene& s) { clipTarget(s, false); },
                {120, 120},
                "target"},
        HitCase{"rect mask cuts the child",
                [](HitScene& s) { clipTarget(s, false); },
                {200, 200},
                "back"},
        HitCase{"round mask: centre of the opening",
                [](HitScene& s) { clipTarget(s, true); },
                {130, 130},
                "target"},
        HitCase{"round mask: corner of its rectangle",
                [](HitScene& s) { clipTarget(s, true); },
                {103, 103},
                "back"},
        HitCase{"mask switched off cuts nothing",
                [](HitScene& s) {
                    clipTarget(s, false);
                    // The clip is local to the helper, so it is looked up by its path. The tap at
                    // (200, 200) would be cut by the enabled mask.
                    s.app.find("canvas/clip")->getComponent<RectMask>()->setEnabled(false);
                },
                {200, 200},
                "target"}));

// --- Press, release and drag ----------------------------------------------------------------

/// Records every pointer event it takes, by name.
class Recorder : public Component, public PointerReceiver {
public:
    // Holds a reference to the caller's vector, which must be alive whenever an event is
    // delivered. Tests give each recorder its own vector to see which object heard what.
    Recorder(std::vector<std::string>& log, unsigned events) : log_(log), events_(events) {}
    // Tells the event system which events this component takes. Narrowing the mask lets one class
    // stand for a plain press control, a drag-only list or a receiver of everything.
    unsigned pointerEvents() const override { return events_; }
    void onPointerDown(PointerEvent&) override { log_.push_back("down"); }
    void onPointerUp(PointerEvent&) override { log_.push_back("up"); }
    void onPointerClick(PointerEvent&) override { log_.push_back("click"); }
    void onBeginDrag(PointerEvent&) override { log_.push_back("begin"); }
    void onDrag(PointerEvent&) override { log_.push_back("drag"); }
    void onEndDrag(PointerEvent&) override { log_.push_back("end"); }

private:
    std::vector<std::string>& log_;
    unsigned events_;
};

constexpr unsigned kAllEvents = PointerReceiver::Down | PointerReceiver::Up |
                                PointerReceiver::Click | PointerReceiver::BeginDrag |
                                PointerReceiver::Drag | PointerReceiver::EndDrag;

// Two recorders that listen for everything: a 200 x 200 control at (100, 100) and a full-screen
// element behind it. Each has its own log, so an event sent to the wrong object shows up instead
// of getting lost.
struct PressScene : Screen {
    std::vector<std::string> log;
    std::vector<std::string> elsewhere;

    PressScene() {
        // Created before the control so that it lies underneath and receives just the presses that
        // miss the control.
        Object* other = element(canvas, "other", {0, 0, 1080, 1920});
        other->addComponent<Image>();
        other->addComponent<Recorder>(elsewhere, kAllEvents);
        Object* control = element(canvas, "control", {100, 100, 200, 200});
        control->addComponent<Image>();
        control->addComponent<Recorder>(log, kAllEvents);
        app.step();
    }
};

// One gesture and the exact sequence the control must record, repeated drags included.
struct PressCase {
    const char* name;
    std::function<void(testing_support::Pointer&)> act;
    std::vector<std::string> expected;
};

void PrintTo(const PressCase& c, std::ostream* out) {
    *out << c.name;
}

class PressTest : public ::testing::TestWithParam<PressCase> {};

// Each gesture has to finish with a release, since the last check requires the event system to
// hold no pressed pointer afterwards.
TEST_P(PressTest, EventsReachThePressedControlInOrder) {
    const PressCase& c = GetParam();
    PressScene scene;
    c.act(scene.pointer);
    EXPECT_EQ(scene.log, c.expected);
    EXPECT_TRUE(scene.elsewhere.empty()) << "nothing goes to what lies under the release";
    EXPECT_FALSE(EventSystem::current().isPointerDown());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PressTest,
    ::testing::Values(PressCase{"tap", [](auto& p) { p.tap(150, 150); }, {"down", "up", "click"}},
                      PressCase{"released outside",
                                [](auto& p) {
                                    p.press(150, 150);
                                    p.release(150, 160 + 400);
                                },
                                // The release far away also made it a drag, ended after the up.
                                {"down", "begin", "drag", "up", "end"}},
                      PressCase{"moved less than the drag threshold",
                                [](auto& p) {
                                    p.press(150, 150);
                                    // A move of (5, 3) is about 5.8 pixels from the press, which
                                    // stays under the threshold: no drag begins and the click
                                    // survives.
                                    p.moveTo(155, 153);
                                    p.release(155, 153);
                                },
                                {"down", "up", "click"}},
                      PressCase{"dragged and released on the control",
                                [](auto& p) {
                                    p.press(110, 150);
                                    // The first move, 20 pixels, crosses the threshold and yields
                                    // both a begin and a drag.
                                    p.moveTo(130, 150);
                                    p.moveTo(150, 150);
                                    p.moveTo(170, 150);
                                    // Releasing at a new position counts as one more move.
                                    // Positions 130, 150, 170 and 180 give the four drags, and the
                                    // up comes before the end.
                                    p.release(180, 150);
                                },
                                {"down", "begin", "drag", "drag", "drag", "drag", "up", "end"}},
                      PressCase{"dragged off and back again",
                                [](auto& p) {
                                    p.press(150, 150);
                                    // x = 600 is well off the control, which ends at 300, yet the
                                    // drag stays with the object that was pressed. Coming back to
                                    // the very point of the press does not bring the click back:
                                    // once a drag has begun, the release ends it.
                                    p.moveTo(600, 150);
                                    p.moveTo(160, 150);
                                    p.release(150, 150);
                                },
                                {"down", "begin", "drag", "drag", "drag", "up", "end"}}));

TEST(PressOutside, APressThatStartsElsewhereDoesNotClickWhereItEnds) {
    PressScene scene;
    scene.pointer.press(600, 600);
    // Lands on the control, but the press belongs to the element behind. That one gets the whole
    // sequence, including the drag caused by the jump, and the control hears nothing.
    scene.pointer.release(150, 150);
    EXPECT_TRUE(scene.log.empty());
    EXPECT_EQ(scene.elsewhere, (std::vector<std::string>{"down", "begin", "drag", "up", "end"}));
}

TEST(PressOutside, ReleaseOutsideAControlWithoutDragClicksNothing) {
    // Only the press handlers: the press cannot become a drag, and the release misses.
    Screen screen;
    std::vector<std::string> log;
    Object* control = element(screen.canvas, "control", {100, 100, 200, 200});
    control->addComponent<Image>();
    control->addComponent<Recorder>(
        log, PointerReceiver::Down | PointerReceiver::Up | PointerReceiver::Click);
    screen.app.step();
    screen.pointer.press(150, 150);
    screen.pointer.release(700, 700);
    // The up still goes to the pressed control although the pointer is far outside it; just the
    // click depends on where the release lands.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
}

TEST(Drag, ParentTakesTheDragWhileTheChildKeepsItsPressAndLosesTheClick) {
    Screen screen;
    std::vector<std::string> parentLog;
    std::vector<std::string> childLog;
    Object* list = element(screen.canvas, "list", {0, 0, 1080, 1920});
    list->addComponent<Image>();
    // The list asks for drag events alone and the row for press events alone, so one gesture is
    // split between them: the drag finds its receiver further up the hierarchy from the pressed
    // row.
    list->addComponent<Recorder>(
        parentLog, PointerReceiver::BeginDrag | PointerReceiver::Drag | PointerReceiver::EndDrag);
    Object* row = element(list, "row", {100, 100, 300, 100});
    row->addComponent<Image>();
    row->addComponent<Recorder>(
        childLog, PointerReceiver::Down | PointerReceiver::Up | PointerReceiver::Click);
    screen.app.step();
    screen.pointer.drag({150, 150}, {150, 400}, 5);
    EXPECT_EQ(childLog, (std::vector<std::string>{"down", "up"}));
    // Stops the test before front() and back() could touch an empty vector. The number of drags in
    // between is left open.
    ASSERT_GE(parentLog.size(), 3u);
    EXPECT_EQ(parentLog.front(), "begin");
    EXPECT_EQ(parentLog.back(), "end");
}

}  // namespace

namespace {

TEST(PressReceivers, EveryReceiverOnThePressedObjectHearsTheEvent) {
    PressScene scene;
    std::vector<std::string> feedback;
    // The scene keeps no pointer to its control, so it is found by path. The receivers added below
    // join the recorder already there, and no further frame is run before the tap.
    Object* control = scene.app.find("canvas/control");
    int clicks = 0;
    control->addComponent<Button>()->onClick.add([&clicks] { ++clicks; });
    control->addComponent<Recorder>(feedback, PointerReceiver::Down | PointerReceiver::Up);
    scene.pointer.tap(150, 150);
    EXPECT_EQ(scene.log, (std::vector<std::string>{"down", "up", "click"}));
    // The second recorder did not ask for clicks, so its mask filters the click out while the
    // other two receivers on the object get it.
    EXPECT_EQ(feedback, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(scene.elsewhere.empty());
}

TEST(PressReceivers, AReleaseWhereThePointerAlreadyIsSendsNoExtraDrag) {
    PressScene scene;
    scene.pointer.press(110, 150);
    scene.pointer.moveTo(170, 150);
    // The pointer is already at (170, 150), so the release adds no movement and the single drag
    // comes from the move. Released at another position, it would have added a second one.
    scene.pointer.release(170, 150);
    EXPECT_EQ(scene.log, (std::vector<std::string>{"down", "begin", "drag", "up", "end"}));
}

}  // namespace
