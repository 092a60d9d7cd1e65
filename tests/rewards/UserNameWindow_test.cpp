// The player-name window: the save button's rule, typing through an input method, the hint and
// the focus timer, and what saving does where no ranking is shown, on the hub included.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/Constants.hpp"
#include "data/DBManager.hpp"
#include "data/Data_Mission.hpp"
#include "engine/HttpRequests.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Label.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "resources/screens/UserNameWindowBuild.hpp"
#include "rewards/Page_Mission.hpp"
#include "rewards/Window_UserName.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"
#include "tests/rewards/RankStage.hpp"

namespace {

using engine::Object;
using rank_testing::RankStage;

// The handle is tested first because it turns false once its object is destroyed, so a destroyed
// window counts as not shown. Asking for the hierarchy means that a button also counts as hidden
// when the window above it is switched off.
bool shown(const engine::Handle<Object>& o) {
    return o && o->activeInHierarchy();
}

/// The window on its own, as a page holds it, shown.
class NameWindow : public ::testing::Test {
protected:
    // The stage comes up with the stored name before the window is built on its canvas. Tests call
    // show themselves, so they can still change the stored data first.
    explicit NameWindow(const std::string& name = "小安") : stage(name) {
        root = screen_build::userNameWindow(stage.canvas);
        window = root->getComponent<Window_UserName>();
    }

    void show() {
        root->setActive(true);
        stage.f.app.step();
    }

    // The click goes straight to the component, so the assertion is what keeps a test from
    // pressing a hidden button. A failed assertion here leaves only this helper, and the test goes
    // on after it.
    void tapSave() {
        ASSERT_TRUE(shown(window->saveButton));
        window->saveButton->getComponent<engine::Button>()->click();
    }

    // Reads the label that is drawn, not the field's value. The two differ while an input method
    // is composing, when the label shows letters that text() does not hold yet.
    std::string shownText() const {
        return window->nameInput->object().findChild("Text")->getComponent<engine::Label>()->text();
    }

    // Declared before the two pointers, since the constructor needs the stage to build the window.
    // The pointers own nothing and dangle once root is destroyed.
    RankStage stage;
    Object* root = nullptr;
    Window_UserName* window = nullptr;
};

class UnnamedWindow : public NameWindow {
protected:
    UnnamedWindow() : NameWindow("") {}
};

TEST_F(NameWindow, SaveIsGreyedWhileTheNameIsBlank) {
    show();
    struct Case {
        const char* text;
        bool canSave;
    };
    // The texts go one after another into the same window, so the buttons must follow each change
    // and not just the first showing. The last text has blanks around a real name and must still
    // be savable.
    for (const Case c : {Case{"", false}, Case{"   ", false}, Case{"\t \n", false},
                         Case{"\xE3\x80\x80\xE3\x80\x80", false},  // full-width spaces
                         Case{" \xC2\xA0\xE2\x80\x83 ", false},    // no-break, em space
                         Case{"a", true}, Case{"\xE3\x80\x80小安\xE3\x80\x80", true}}) {
        RankStage::type(*window, c.text);
        EXPECT_EQ(shown(window->saveButton), c.canSave) << '"' << c.text << '"';
        EXPECT_EQ(shown(window->saveButton_Grey), !c.canSave) << '"' << c.text << '"';
    }
}

// With the save button hidden, tapSave would fail, so Save is called directly. This shows that
// Save itself refuses a blank name and does not rely on the button being greyed.
TEST_F(UnnamedWindow, ShowsGreyedForABlankStoredNameAndSavingBlankDoesNothing) {
    show();
    EXPECT_EQ(window->nameInput->text(), "");
    EXPECT_FALSE(shown(window->saveButton));
    EXPECT_TRUE(shown(window->saveButton_Grey));
    RankStage::type(*window, "\xE3\x80\x80 ");
    window->Save();
    // The same half second in which a successful save closes the window in the other tests, so a
    // wrongly started closing would be seen.
    stage.f.app.advance(0.5);
    EXPECT_TRUE(shown(root));
    EXPECT_EQ(RankStage::storedName(), "");
}

TEST_F(UnnamedWindow, TakesChineseThroughTheInputMethodOnceItsFieldHasFocus) {
    show();
    stage.f.app.advance(Window_UserName::FocusDelay + 0.1);
    ASSERT_TRUE(window->nameInput->isFocused());
    // The composition and the text go in through static calls that name no field, so they reach
    // whichever one has the focus. That is why the focus is asserted first.
    engine::InputField::receiveComposition("ㄒㄧㄠˇ");
    EXPECT_EQ(shownText(), "ㄒㄧㄠˇ");  // the composition shows, but is no name yet
    EXPECT_FALSE(shown(window->saveButton));
    engine::InputField::receiveText("小安");
    EXPECT_EQ(window->nameInput->text(), "小安");
    EXPECT_EQ(shownText(), "小安");
    tapSave();
    stage.f.app.advance(0.5);
    EXPECT_EQ(RankStage::storedName(), "小安");
    EXPECT_FALSE(shown(root));
}

TEST_F(NameWindow, TypedMarkupShowsAsTyped) {
    show();
    RankStage::type(*window, "<b>x</b>");
    const auto* label =
        window->nameInput->object().findChild("Text")->getComponent<engine::Label>();
    // The label keeps the raw characters as its text and escapes them when drawn, so a name with
    // tags cannot change its own style.
    EXPECT_TRUE(label->escapeTags());
    EXPECT_EQ(label->text(), "<b>x</b>");
}

TEST_F(NameWindow, EachShowingSlidesTheHintInAndFillsTheStoredName) {
    show();

    EXPECT_FLOAT_EQ(window->hintTrans->localPosition().y, Window_UserName::HintStartY);
    EXPECT_EQ(window->nameInput->text(), "小安");
    // The delay and the slide run one after the other, so both are waited out, with 0.1 s to
    // spare.
    stage.f.app.advance(Window_UserName::HintSlideDelay + Window_UserName::HintSlideSeconds + 0.1);
    EXPECT_NEAR(window->hintTrans->localPosition().y, 0, 0.01);

    RankStage::type(*window, "別的");
    root->setActive(false);
    // The stored name changes while the window is closed, and the typed one was never saved. Only
    // a fresh read on showing gives 大雄: a kept draft would give 別的, and a name read once would
    // give 小安.
    DBManager::instance->SetMyData("name", "大雄");
    show();
    EXPECT_FLOAT_EQ(window->hintTrans->localPosition().y, Window_UserName::HintStartY);
    EXPECT_EQ(window->nameInput->text(), "大雄");
}

TEST_F(NameWindow, TheFieldTakesTheKeyboardAfterTheSheetHasRisen) {
    show();
    // Looks 0.1 s before the delay ends, then 0.2 s later, which is 0.1 s after it. The margin
    // also absorbs the frame that show has already run.
    stage.f.app.advance(Window_UserName::FocusDelay - 0.1);
    EXPECT_EQ(engine::InputField::focused(), nullptr);
    stage.f.app.advance(0.2);
    EXPECT_EQ(engine::InputField::focused(), window->nameInput.get());
}

TEST_F(NameWindow, TheFocusTimerDoesNothingOnceTheWindowIsClosedOrGone) {
    show();
    root->setActive(false);
    stage.f.app.advance(Window_UserName::FocusDelay + 0.2);
    EXPECT_EQ(engine::InputField::focused(), nullptr);

    show();
    // The second showing starts the timer afresh, and the window is destroyed before it runs out.
    // The callback must then notice that its window is gone; afterwards the test touches neither
    // root nor window.
    Object::destroy(root);
    stage.f.app.advance(Window_UserName::FocusDelay + 0.2);
    EXPECT_EQ(engine::InputField::focused(), nullptr);
}

TEST_F(NameWindow, SavingTheUnchangedNameClosesAndSendsNothing) {
    show();
    RankStage::type(*window, " 小安\xE3\x80\x80");  // the stored name once trimmed
    tapSave();
    // Checked right after the tap to catch a request still waiting, while the server's list at the
    // end catches one sent during the closing.
    EXPECT_EQ(engine::HttpRequests::instance().pending(), 0u);
    stage.f.app.advance(0.5);
    EXPECT_FALSE(shown(root));
    EXPECT_EQ(RankStage::storedName(), "小安");
    EXPECT_TRUE(stage.server.requests().empty());
}

TEST_F(NameWindow, ANewNameAwayFromTheRankingsIsStoredTrimmedWithoutUpload) {
    show();
    RankStage::type(*window, "\xE3\x80\x80大雄 ");
    tapSave();
    // No time has passed since the tap, so the name must be stored by the click itself and not at
    // the end of the closing.
    EXPECT_EQ(RankStage::storedName(), "大雄");
    EXPECT_EQ(engine::HttpRequests::instance().pending(), 0u);
    stage.f.app.advance(0.5);
    EXPECT_FALSE(shown(root));
    EXPECT_TRUE(stage.server.requests().empty());
}

/// The hub loaded by the page manager, as the main screen loads it.
class HubName : public ::testing::Test {
protected:
    // The manager stays detached until open, so its page layer is wired before it wakes and a test
    // can still change the stored name. The two other pages are registered as bare objects, which
    // is enough for loading them by name.
    HubName() : stage("") {
        auto manager = Object::createDetached("manager");
        manager->addComponent<UIController>()->PAGE_TRANS = stage.canvas;
        managerTree = std::move(manager);
        for (const char* page : {"PagePrefab_GameMenu", "PagePrefab_CourseList"}) {
            engine::ResourceCatalog::registerBuilder(
                page, [page] { return Object::createDetached(page); });
        }
        register_PagePrefab_Index();
        // The hub is opened only when the missions are loaded. A constructor cannot use the ASSERT
        // macros, so a timeout is recorded here and the test still runs.
        EXPECT_TRUE(stage.f.app.runUntil([] { return !Page_Mission::missionDict.empty(); }, 600));
    }

    // Can be called once per test, because attaching gives the manager's tree away.
    Page_Index* open() {
        Object::attach(std::move(managerTree), nullptr);
        EXPECT_TRUE(stage.f.app.runUntil([] { return static_cast<bool>(Page_Index::me); }, 60));
        stage.f.app.advance(0.3);
        return Page_Index::me.get();
    }

    RankStage stage;
    std::unique_ptr<Object> managerTree;
};

TEST_F(HubName, StopsAskingOnceANameIsStoredAndSendsNothing) {
    Page_Index* hub = open();
    ASSERT_TRUE(shown(hub->Window_EnterUserNameWindow));
    auto* window = hub->Window_EnterUserNameWindow->getComponent<Window_UserName>();
    ASSERT_NE(window, nullptr);
    stage.f.app.advance(1);
    RankStage::typeWithInputMethod(*window, "ㄉㄚˋ", "大雄");
    window->saveButton->getComponent<engine::Button>()->click();
    EXPECT_EQ(engine::HttpRequests::instance().pending(), 0u);
    stage.f.app.advance(0.5);
    EXPECT_FALSE(shown(hub->Window_EnterUserNameWindow));
    EXPECT_EQ(RankStage::storedName(), "大雄");

    // The hub again: no window this time.
    UIController::openPage(Constants::index, &hub->object(), UIController::TransitionFadeBlack);
    // The current page may be empty for a while during the change, so both conditions are needed.
    // The old hub's address is only compared, never followed, since that page may already be gone.
    ASSERT_TRUE(
        stage.f.app.runUntil([hub] { return Page_Index::me && Page_Index::me.get() != hub; }, 600));
    stage.f.app.advance(1);
    EXPECT_FALSE(shown(Page_Index::me->Window_EnterUserNameWindow));
    EXPECT_TRUE(stage.server.requests().empty());
}

TEST_F(HubName, AsksAgainWhileTheStoredNameIsOnlyBlank) {
    // Set after the fixture is built but before the hub opens. The value is a full-width space and
    // a plain one, so a check for an empty string alone would take it for a name.
    DBManager::instance->SetMyData("name", "\xE3\x80\x80 ");
    Page_Index* hub = open();
    EXPECT_TRUE(shown(hub->Window_EnterUserNameWindow));
}

}  // namespace
