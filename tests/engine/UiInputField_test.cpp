// The text field: focus, typed text, the input method's composition, and the character limit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/support/HeadlessApp.hpp"
#include "tests/support/Pointer.hpp"

using namespace engine;
using Key = InputField::Key;

namespace {

/// Two fields, "name" at (100, 100) and "other" at (100, 300), each 400 x 100, recording what
/// they show and report.
struct FieldScene {
    // Declared before the app: the world's end still ends the focused field's edit.
    std::string shown;
    // Each report is appended, so comparing the whole list also catches a report too many, not
    // just a wrong text.
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    testing_support::HeadlessApp app;
    testing_support::Pointer pointer{&app};
    // Plain pointers to components living in the app's world; a test that destroys a field must
    // not use its pointer afterwards.
    InputField* field = nullptr;
    InputField* other = nullptr;
    Object* placeholder = nullptr;

    FieldScene() {
        app.setScreenSize(1080, 1920);
        Object* canvas = Object::create("canvas");
        canvas->addComponent<Canvas>()->setReferenceResolution({1080, 1920});
        field = make(canvas, "name", 100);
        other = make(canvas, "other", 300);
        // A child of the field, which switches it on and off depending on whether there is
        // anything to show.
        placeholder = Object::create("placeholder", &field->object());
        field->placeholder = placeholder;
        // The callbacks are attached before the first frame, so nothing the field shows or reports
        // from then on is missed. They capture this scene's address, so the scene must stay in
        // place.
        field->showText = [this](const std::string& text) { shown = text; };
        field->onValueChanged.add([this](const std::string& text) { changes.push_back(text); });
        field->onEndEdit.add([this](const std::string& text) { ends.push_back(text); });
        app.step();
    }

    // Both fields span x from 100 to 500; in height "name" covers 100 to 200 and "other" 300 to
    // 400. Taps at (200, 150) and (200, 350) therefore pick one or the other.
    static InputField* make(Object* canvas, const std::string& name, float y) {
        Object* o = Object::create(name, canvas);
        auto& rect = RectTransform::of(*o);
        rect.setAnchors({0, 0}, {0, 0});
        rect.setPivot({0, 0});
        rect.setSizeDelta({400, 100});
        rect.setAnchoredPosition({100, y});
        o->addComponent<Image>();
        return o->addComponent<InputField>();
    }
};

// --- Character limit -------------------------------------------------------------------------

struct LimitCase {
    // Each typed chunk arrives as a separate input call, so a case can fill the limit at once or
    // step by step. A limit of 0 means none.
    const char* name;
    int limit;
    std::vector<std::string> typed;
    std::string text;
};

// Lets GoogleTest name the case in a failure message instead of dumping its bytes.
void PrintTo(const LimitCase& c, std::ostream* out) {
    *out << c.name;
}

class CharacterLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(CharacterLimit, CountsCodePointsNotBytes) {
    const LimitCase& c = GetParam();
    FieldScene s;
    s.field->setCharacterLimit(c.limit);
    // Typed text is received through static functions that serve whichever field has the focus, so
    // the field must be active before the loop.
    s.field->activate();
    for (const std::string& chunk : c.typed) {
        InputField::receiveText(chunk);
    }
    EXPECT_EQ(s.field->text(), c.text);
}

// The Chinese characters here take three bytes each in UTF-8 and the emoji four, so a limit
// counted in bytes would cut too early or split a character. In the mixed case "ab" and "你好" use
// up all four places, and "cd" is dropped entirely.
INSTANTIATE_TEST_SUITE_P(
    Cases, CharacterLimit,
    ::testing::Values(LimitCase{"letters", 5, {"abcdefg"}, "abcde"},
                      LimitCase{"letters one by one", 3, {"a", "b", "c", "d"}, "abc"},
                      LimitCase{"Chinese", 5, {"你好世界和平啊"}, "你好世界和"},
                      LimitCase{"mixed", 4, {"ab", "你好", "cd"}, "ab你好"},
                      LimitCase{"beyond the basic plane", 2, {"😀😀😀"}, "😀😀"},
                      LimitCase{"no limit", 0, {"你好世界和平啊"}, "你好世界和平啊"},
                      LimitCase{"control characters dropped", 0, {"a\tb\nc\x7f"}, "abc"}));

TEST(CharacterLimitOfCode, TextSetByCodeIsCutAndSoIsTheTextWhenTheLimitFalls) {
    FieldScene s;
    s.field->setCharacterLimit(4);
    s.field->setText("單字練習很好");
    EXPECT_EQ(s.field->text(), "單字練習");
    s.field->setCharacterLimit(2);
    EXPECT_EQ(s.field->text(), "單字");
    // Both cuts are reported, each with the text as it stands after cutting; the six characters
    // originally passed in never appear.
    EXPECT_EQ(s.changes, (std::vector<std::string>{"單字練習", "單字"}));
    // Lifting the limit does not restore anything: characters cut earlier are gone.
    s.field->setCharacterLimit(0);
    EXPECT_EQ(s.field->text(), "單字");
}

TEST(CharacterLimitOfCode, ACompositionCommittedPastTheLimitKeepsWhatFits) {
    FieldScene s;
    s.field->setCharacterLimit(3);
    s.field->activate();
    InputField::receiveText("我");
    InputField::receiveComposition("men'hao");
    EXPECT_EQ(s.shown, "我men'hao") << "the composition shows in full while it is being typed";
    // The first character took one of three places, so both committed characters just fit.
    InputField::receiveText("們好");
    EXPECT_EQ(s.field->text(), "我們好");
    // Composing is still possible in a full field, but the commit finds no room. The composition
    // vanishes from the display, the text stays, and no change is reported.
    InputField::receiveComposition("a");
    InputField::receiveText("啊");
    EXPECT_EQ(s.field->text(), "我們好");
    EXPECT_EQ(s.shown, "我們好");
    EXPECT_EQ(s.changes, (std::vector<std::string>{"我", "我們好"}));
}

// --- Typing and composing ----------------------------------------------------------------------

TEST(InputField, ACompositionShowsButIsNotTextUntilItIsCommitted) {
    FieldScene s;
    s.field->activate();
    // Focus alone does not hide the placeholder; it takes something visible in the field.
    EXPECT_TRUE(s.placeholder->activeSelf());
    InputField::receiveComposition("ni");
    EXPECT_EQ(s.shown, "ni");
    EXPECT_EQ(s.field->text(), "");
    EXPECT_EQ(s.field->composition(), "ni");
    EXPECT_FALSE(s.placeholder->activeSelf()) << "the field is not empty to the eye";
    InputField::receiveComposition("ni hao");
    // Committing replaces the composition and clears it, with no separate empty composition
    // needed.
    InputField::receiveText("你好");
    EXPECT_EQ(s.field->text(), "你好");
    EXPECT_EQ(s.field->composition(), "");
    EXPECT_EQ(s.shown, "你好");
    EXPECT_EQ(s.changes, (std::vector<std::string>{"你好"})) << "composing changes no text";
}

TEST(InputField, ACancelledCompositionLeavesTheTextAsItWas) {
    FieldScene s;
    s.field->setText("Amy");
    s.field->activate();
    InputField::receiveComposition("wo");
    // An empty composition is how the input method cancels. The one recorded change stems from
    // setText, which reports even though code set the text.
    InputField::receiveComposition("");
    EXPECT_EQ(s.shown, "Amy");
    EXPECT_EQ(s.changes, (std::vector<std::string>{"Amy"}));
}

TEST(InputField, BackspaceRemovesWholeCharactersButNotWhileComposing) {
    FieldScene s;
    s.field->activate();
    // Three characters in 1 + 3 + 4 = 8 bytes. Each effective Backspace must remove one whole
    // character, whatever its length.
    InputField::receiveText("a你😀");
    InputField::receiveComposition("hao");
    InputField::receiveKey(Key::Backspace);
    EXPECT_EQ(s.field->text(), "a你😀") << "the input method owns the key while composing";
    InputField::receiveComposition("");
    InputField::receiveKey(Key::Backspace);
    EXPECT_EQ(s.field->text(), "a你");
    InputField::receiveKey(Key::Backspace);
    InputField::receiveKey(Key::Backspace);
    // The fourth Backspace that counts meets an empty text; it does nothing and adds no entry to
    // the changes.
    InputField::receiveKey(Key::Backspace);
    EXPECT_EQ(s.field->text(), "");
    EXPECT_TRUE(s.placeholder->activeSelf());
    EXPECT_EQ(s.changes, (std::vector<std::string>{"a你😀", "a你", "a", ""}));
}

TEST(InputField, EnterEndsTheEditButNotWhileComposing) {
    FieldScene s;
    s.field->activate();
    InputField::receiveText("Lin");
    InputField::receiveComposition("lin");
    // While a composition is open this key belongs to the input method, so the field keeps its
    // focus and reports no end.
    InputField::receiveKey(Key::Enter);
    EXPECT_TRUE(s.field->isFocused());
    InputField::receiveText("林");
    InputField::receiveKey(Key::Enter);
    EXPECT_FALSE(s.field->isFocused());
    EXPECT_EQ(InputField::focused(), nullptr);
    // A single entry proves that the first Enter ended nothing, and it holds the text with the
    // committed character appended.
    EXPECT_EQ(s.ends, (std::vector<std::string>{"Lin林"}));
}

TEST(InputField, KeyboardInputWithoutAFocusedFieldGoesNowhere) {
    FieldScene s;
    // No field was activated, so these static calls have no receiver and must leave both text and
    // display untouched.
    InputField::receiveText("lost");
    InputField::receiveComposition("lost");
    InputField::receiveKey(Key::Backspace);
    EXPECT_EQ(s.field->text(), "");
    EXPECT_EQ(s.shown, "");
    EXPECT_TRUE(s.changes.empty());
}

// --- Focus -------------------------------------------------------------------------------------

TEST(InputFieldFocus, ATapFocusesAndTheTypingGoesToTheFieldTapped) {
    FieldScene s;
    s.pointer.tap(200, 150);
    EXPECT_EQ(InputField::focused(), s.field);
    InputField::receiveText("Amy");
    // Moving the focus ends the first field's edit before any further typing, so "Bo" cannot reach
    // it.
    s.pointer.tap(200, 350);
    EXPECT_EQ(InputField::focused(), s.other);
    EXPECT_EQ(s.ends, (std::vector<std::string>{"Amy"})) << "the first field ended its edit";
    InputField::receiveText("Bo");
    EXPECT_EQ(s.field->text(), "Amy");
    EXPECT_EQ(s.other->text(), "Bo");
}

TEST(InputFieldFocus, AFieldThatIsNotInteractableTakesNoFocus) {
    FieldScene s;
    s.field->interactable = false;
    s.pointer.tap(200, 150);
    // Tries the second way in as well: neither a tap nor a direct call may give this field the
    // focus.
    s.field->activate();
    EXPECT_EQ(InputField::focused(), nullptr);
}

TEST(InputFieldFocus, HidingOrDestroyingTheFieldEndsTheEdit) {
    FieldScene s;
    s.field->activate();
    InputField::receiveText("Amy");
    InputField::receiveComposition("x");
    // Takes effect at once, without a frame in between. The unfinished composition is discarded,
    // so the edit ends with "Amy" and not "Amyx".
    s.field->object().setActive(false);
    EXPECT_EQ(InputField::focused(), nullptr);
    EXPECT_EQ(s.ends, (std::vector<std::string>{"Amy"}));
    EXPECT_EQ(s.field->composition(), "");

    s.other->activate();
    Object::destroy(&s.other->object());
    // A frame passes before the check, so the test does not require the focus to clear within the
    // destroy call itself.
    s.app.step();
    EXPECT_EQ(InputField::focused(), nullptr);
}

TEST(InputFieldFocus, TheDisplayShowsTheTextFromTheStart) {
    testing_support::HeadlessApp app;
    Object* canvas = Object::create("canvas");
    canvas->addComponent<Canvas>();
    auto* field = Object::create("field", canvas)->addComponent<InputField>();
    // Set before the display callback exists and without a change report, so just the field's own
    // first refresh can bring this text to the display.
    field->setTextWithoutNotify("Amy");
    // A starting value the field would not produce, which tells a callback that never ran from one
    // that showed an empty text.
    std::string shown = "?";
    field->showText = [&](const std::string& text) { shown = text; };
    app.step();
    EXPECT_EQ(shown, "Amy");
}

}  // namespace
