/*
 * Builds the quiz board and stores the parts that the page drives in the page's own fields. One
 * question card holds the meaning, listening and spelling panels on top of one another, and one
 * answer area holds a panel of three choice buttons and a panel of four letter buttons; which of
 * them shows is left to the page. Creation order matters, because later siblings draw over earlier
 * ones: each cover follows what it hides, and the small buttons follow the answer cover. The
 * page's buttonX4 must be set beforehand, since the small buttons take their height from it.
 */
#include "resources/screens/OneLessonQuizPanels.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "learning/Char_UpperQuestion.hpp"
#include "learning/Page_OneLesson.hpp"
#include "resources/screens/AnswerButtonBuild.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/WordParts.hpp"
#include "screens/Button1Script.hpp"
#include "screens/Button3Script.hpp"

namespace lesson_build {
namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;
using namespace screen_build;

// The board in the quiz panel's units: the question card above, the answers below it. Both
// take the panel's width less a side gap, so that a narrow window keeps them on the screen.
constexpr float BoardSideGap = 48;
// Offsets run from the board's centre, upwards positive. The card spans 160 to 800 and the answer
// area -880 to 360, so the two overlap by 200 units. The area itself draws nothing there, and its
// 700-unit cover reaches up to 90, clear of the card.
constexpr float QuestionAreaHeight = 640;
constexpr float QuestionAreaY = 480;
constexpr float AnswersHeight = 1240;
constexpr float AnswersY = -260;
constexpr float AnswerCoverHeight = 700;
constexpr float AnswerButtonInset = 50;
constexpr float AnswerButtonHeight = 200;
// The negative width goes with anchors that span the panel: the button is as wide as the panel
// less 50 units on each side, while its height is a plain 200.
constexpr Vec2 AnswerButtonSize{-2 * AnswerButtonInset, AnswerButtonHeight};
constexpr Vec2 SmallButtonSize{520, 130};
// The smallest text of the quiz: 14 px at the default window.
constexpr float SmallestText = 40;
constexpr float SignSize = 110;
constexpr float SpeakerSide = 130;
constexpr float BigSpeakerSide = 260;
constexpr float MarkSide = 96;
// The mark and the speaker sit in the card's upper corners.
constexpr float CornerPartsY = 230;
constexpr float CornerPartsInset = 90;
constexpr Vec2 MarkAt{CornerPartsInset, CornerPartsY};
constexpr Vec2 SpeakerAt{-CornerPartsInset, CornerPartsY};
// The corner inset runs to a part's centre, so the 130-unit speaker covers 25 to 155 units from
// the card's side. A text inset of 180 leaves 25 units between it and the word.
constexpr float TextInset = 2 * CornerPartsInset;
constexpr float WordFont = 110;
constexpr float SlotFont = 96;
constexpr float SlotLine = 8;
constexpr float HandSize = 44;
constexpr float SlotRowY = 60;
// The hint rests under the letter slots and, after a wrong letter, slides further down by the
// parent's move; both places stay on the card, clear of the pointing hand under the slots.
constexpr float HintBelowParent = -230;
// With its parent at the card's centre the hint spans 190 to 270 units below it. The card ends at
// 320, so the parent can move down by 50 units before the hint crosses the edge.
constexpr float HintHeight = 80;
constexpr Vec2 LetterCellSize{170, 170};
constexpr float LetterSpacing = 20;
constexpr float RippleSize = 120;
constexpr float AnswerShadowDrop = 12;

constexpr engine::Color Grey = theme::rgb(176, 186, 190);
// Deeper than the theme's teal and violet, so that text in and on them keeps 4.5:1 contrast.
constexpr engine::Color ActionColour = theme::rgb(0, 121, 107);
constexpr float IconSide = 64;
// The card's quieter texts (notation, hints): darker than the theme's secondary text, so that
// they keep 4.5:1 contrast on the card in every light.
constexpr engine::Color QuietText = theme::rgb(70, 82, 90);
// The letters of the gaps once answered, in a teal deep enough for the same.
constexpr engine::Color AnsweredLetter = theme::rgb(0, 96, 86);
// The sweep grows over the face and brings it the correct colour.
constexpr engine::Color SweepColour = theme::Correct;

/// A three-layer answer button in the lesson's look.
engine::Button* answerButton(Object* parent, const std::string& name, Vec2 min, Vec2 max, Vec2 size,
                             engine::Label** text, Button1Script** look, float fontSize) {
    // The qualified name reaches the shared builder instead of this wrapper. The shared one takes
    // the font sizes and shadow drop before the two output pointers, so the arguments change order
    // here.
    return screen_build::answerButton(parent, name, min, max, size, fontSize, SmallestText,
                                      AnswerShadowDrop, text, look);
}

/// A round sign at the right end of an answer button.
Object* answerSign(Object* button, const std::string& name, const std::string& sign) {
    // The offset runs to the sign's centre: half its 110 units plus one padding, which leaves one
    // padding between the sign and the button's right end.
    Object* o = element(button, name, {1, 0.5f}, {1, 0.5f}, {SignSize, SignSize},
                        {-SignSize / 2 - theme::Padding, 0});
    picture(o, sign);
    return o;
}

void buildMeaningQuestion(Object* area, Page_OneLesson* page) {
    Object* panel = fill(area, "meaningQuestionGO");
    page->meaningQuestionGO = panel;
    // The word's box spans -90 to 90 around the card's centre. The notation below is 80 high and
    // centred at -130, so its top edge meets the word's bottom at -90; making either taller makes
    // them overlap.
    Object* word = element(panel, "Text_Question", {0, 0.5f}, {1, 0.5f}, {-2 * TextInset, 180});
    page->Text_Question = label(word, "", WordFont, theme::Text);
    page->Text_Question->setAutoSize(true, theme::FontHeading);
    page->Text_KK =
        label(element(panel, "Text_KK", {0, 0.5f}, {1, 0.5f}, {-2 * TextInset, 80}, {0, -130}), "",
              theme::FontHeading, QuietText);
    page->meaningButton_Sound =
        word_parts::speaker(panel, "meaningButton_Sound", {1, 0.5f}, SpeakerAt, SpeakerSide);
    page->check_Multiple_Script =
        word_parts::mark(panel, "check_Multiple_Script", {0, 0.5f}, MarkAt, MarkSide);
}

void buildListeningQuestion(Object* area, Page_OneLesson* page) {
    Object* panel = fill(area, "soundQuestionGO");
    page->soundQuestionGO = panel;
    // The speaker sits a little high, so that the hint under it stays on the card.
    page->soundButton_Sound = word_parts::speaker(panel, "soundButton_Sound", {0.5f, 0.5f},
                                                  {0, BigSpeakerSide / 4}, BigSpeakerSide);
    page->check_Multiple_Script_sound =
        word_parts::mark(panel, "check_Multiple_Script_sound", {0, 0.5f}, MarkAt, MarkSide);
    // The speaker above spans -65 to 195. This line is 70 high and centred at -150, so it starts
    // at -115 and leaves 50 units between them.
    label(element(panel, "Hint", {0, 0.5f}, {1, 0.5f}, {-2 * theme::Padding, 70},
                  {0, -BigSpeakerSide / 2 - 20}),
          "聽聽看，選出正確的意思", SmallestText, QuietText);
}

void buildSpellingQuestion(Object* area, Page_OneLesson* page) {
    Object* panel = fill(area, "spellingQuestionGO");
    page->spellingQuestionGO = panel;
    page->spellingButton_Sound =
        word_parts::speaker(panel, "spellingButton_Sound", {1, 0.5f}, SpeakerAt, SpeakerSide);
    page->check_Multiple_Script_spelling =
        word_parts::mark(panel, "check_Multiple_Script_spelling", {0, 0.5f}, MarkAt, MarkSide);

    Object* row = element(panel, "Slots", {0, 0.5f}, {1, 0.5f},
                          {-2 * theme::Padding, Char_UpperQuestion::SlotHeight}, {0, SlotRowY});
    auto* layout = row->addComponent<engine::HorizontalLayoutGroup>();
    layout->childAlignment = engine::ChildAlignment::MiddleCenter;
    // All the slots are built once, up front, and stored in row order, so index k in
    // char_UpperQuestion is also the slot's place in the row.
    for (int k = 0; k < LetterSlots; ++k) {
        Object* slot = element(row, "Slot" + std::to_string(k), {0.5f, 0.5f}, {0.5f, 0.5f},
                               {Char_UpperQuestion::SlotWidth(""), Char_UpperQuestion::SlotHeight});
        auto* c = slot->addComponent<Char_UpperQuestion>();
        c->myRect = &engine::RectTransform::of(*slot);
        c->CharText = label(fill(slot, "CharText"), "", SlotFont, theme::Text);
        // The line's centre is 8 units above the slot's bottom, so it covers 4 to 12. It is 6
        // units narrower than the slot, which keeps the lines of neighbouring slots from running
        // together.
        c->lineImage =
            shape(element(slot, "lineImage", {0, 0}, {1, 0}, {-6, SlotLine}, {0, SlotLine}),
                  theme::Divider, Shape::RoundedRectangle, SlotLine / 2);
        // The hand hangs below the slot: its centre is 22 units under the bottom edge, half its
        // 44, so its top just touches that edge.
        Object* hand =
            element(slot, "HandGO", {0.5f, 0}, {0.5f, 0}, {HandSize, HandSize}, {0, -HandSize / 2});
        picture(hand, "hand");
        c->HandGO = hand;
        c->NormalColor = theme::Text;
        c->AnsweredColor = AnsweredLetter;
        c->WaitingColor = theme::MainColor2;
        page->char_UpperQuestion.emplace_back(c);
    }

    Object* hintParent = element(panel, "SpellHintParentTrans", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
    page->SpellHintParentTrans = hintParent;
    Object* hint = element(hintParent, "Text_SpellingHint", {0.5f, 0.5f}, {0.5f, 0.5f},
                           {0, HintHeight}, {0, HintBelowParent});
    // The parent is a point; the hint takes the card's width from it.
    engine::RectTransform::of(*hintParent).setAnchors({0, 0.5f}, {1, 0.5f});
    engine::RectTransform::of(*hint).setAnchors({0, 0.5f}, {1, 0.5f});
    // With anchors that span the parent, the width here is a difference from the parent's width.
    // It has to be set again, since the 0 given at creation would now make the hint as wide as the
    // card, without side padding.
    engine::RectTransform::of(*hint).setSizeDelta({-2 * theme::Padding, HintHeight});
    page->Text_SpellingHint = label(hint, "", theme::FontHeading, QuietText);
    page->Text_SpellingHint->setAutoSize(true, SmallestText);
}

void buildChoiceAnswers(Object* answers, Page_OneLesson* page) {
    Object* panel = fill(answers, "soundmeaningAnswerGO");
    page->soundmeaningAnswerGO = panel;
    // Each answerButton call overwrites both pointers, so they must be copied into the page's
    // fields before the next button is built.
    engine::Label* text = nullptr;
    Button1Script* look = nullptr;

    // The three choice buttons are created at the same spot, the middle of the panel; this builder
    // does not spread them out.
    page->CorrectButton = answerButton(panel, "CorrectButton", {0, 0.5f}, {1, 0.5f},
                                       AnswerButtonSize, &text, &look, theme::FontHeading);
    page->Text_Correct = text;
    page->CorrectButton_B1Script = look;
    Object* correct = &page->CorrectButton->object();
    // The correct-button animation sits on the face, under the label.
    Object* face = look->TopImage_Trans.get();
    Object* sweep = fill(face, "CorrectAnimSweep");
    sweep->setSiblingIndex(0);
    auto* sweepImage = shape(sweep, SweepColour, Shape::RoundedRectangle);
    sweepImage->raycastTarget = false;
    page->CorrectAnimSweep = sweepImage;
    // The ripple joins the button after its face and so draws over it, and the sign, added later
    // still, draws over the ripple. Sweep and ripple are both left out of pointer hits, so that
    // neither catches a press meant for the button.
    Object* ripple =
        element(correct, "CorrectAnimRound", {0.5f, 0.5f}, {0.5f, 0.5f}, {RippleSize, RippleSize});
    shape(ripple, theme::rgb(255, 255, 255, 0.6f), Shape::Ellipse)->raycastTarget = false;
    page->CorrectAnimRound = ripple;
    page->CorrectAnimRoundCG = group(ripple);
    page->CorrectSign = answerSign(correct, "CorrectSign", "sign_right");

    page->WrongButton1 = answerButton(panel, "WrongButton1", {0, 0.5f}, {1, 0.5f}, AnswerButtonSize,
                                      &text, &look, theme::FontHeading);
    page->Text_Wrong1 = text;
    page->WrongButton1_B1Script = look;
    page->WrongSign1 = answerSign(&page->WrongButton1->object(), "WrongSign1", "sign_wrong");

    page->WrongButton2 = answerButton(panel, "WrongButton2", {0, 0.5f}, {1, 0.5f}, AnswerButtonSize,
                                      &text, &look, theme::FontHeading);
    page->Text_Wrong2 = text;
    page->WrongButton2_B1Script = look;
    page->WrongSign2 = answerSign(&page->WrongButton2->object(), "WrongSign2", "sign_wrong");
    page->color_AnswerText = theme::Text;
}

void buildLetterButtons(Object* answers, Page_OneLesson* page) {
    Object* panel = fill(answers, "spellingAnswerGO");
    page->spellingAnswerGO = panel;
    // Four cells of 170 and three gaps of 20 make 740 units, so the cells fill the row exactly.
    // Another number of cells needs this width and the loop's bound changed together.
    Object* row = element(panel, "Letters", {0.5f, 0.5f}, {0.5f, 0.5f},
                          {4 * LetterCellSize.x + 3 * LetterSpacing, LetterCellSize.y});
    auto* layout = row->addComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = LetterSpacing;
    layout->childAlignment = engine::ChildAlignment::MiddleCenter;
    for (int j = 0; j < 4; ++j) {
        Object* cell =
            element(row, "Cell" + std::to_string(j), {0.5f, 0.5f}, {0.5f, 0.5f}, LetterCellSize);
        // The grey tile is created before the button and so lies under it in the same cell, hidden
        // at first. The page's three letter lists are filled in step, so that index j means the
        // same cell in each.
        Object* grey = fill(cell, "Char_AnswerGrey_GO");
        shape(grey, Grey, Shape::RoundedRectangle);
        grey->setActive(false);
        page->Char_AnswerGrey_GO.emplace_back(grey);
        engine::Label* text = nullptr;
        Button1Script* look = nullptr;
        engine::Button* button = answerButton(cell, "Char_AnswerButton_GO", {0.5f, 0.5f},
                                              {0.5f, 0.5f}, LetterCellSize, &text, &look, SlotFont);
        page->Char_AnswerButton_GO.emplace_back(&button->object());
        page->Char_AnswerButton_Text.emplace_back(text);
    }
}

void buildSmallButtons(Object* answers, Page_OneLesson* page) {
    // Both small buttons get the same size and place, so the next button covers this one if both
    // are shown. In spite of its name, buttonX4 serves as a height here, and it is read once:
    // changing it later does not move the buttons by itself.
    Object* dontKnow = element(answers, "WantToLearnButton", {0.5f, 0.5f}, {0.5f, 0.5f},
                               SmallButtonSize, {0, page->buttonX4});
    // A corner radius of half the height, 65 units, rounds the ends fully. This call must precede
    // the feedback script's set-up, which fetches the image it adds.
    shape(dontKnow, theme::Surface, Shape::RoundedRectangle, SmallButtonSize.y / 2);
    auto* feedback = dontKnow->addComponent<Button3Script>();
    feedback->BaseImage_Image = dontKnow->getComponent<engine::Image>();
    feedback->color_normal = theme::Surface;
    feedback->scale = ButtonPress;
    page->WantToLearnButton = dontKnow->addComponent<engine::Button>();
    Object* icon =
        element(dontKnow, "Icon_WantToLearn", {0, 0.5f}, {0, 0.5f}, {IconSide, IconSide}, {70, 0});
    page->Icon_WantToLearn = picture(icon, "dont_know");
    page->Text_WantToLearn =
        label(element(dontKnow, "Text_WantToLearn", {0, 0}, {1, 1}, {-120, 0}, {40, 0}), "我不知道",
              SmallestText, QuietText);

    engine::Label* text = nullptr;
    Button1Script* look = nullptr;
    page->NextQuestionButton =
        answerButton(answers, "NextQuestionButton", {0.5f, 0.5f}, {0.5f, 0.5f}, SmallButtonSize,
                     &text, &look, SmallestText);
    text->setText("下一題");
    text->setColor(theme::TextOnColor);
    // The script's two colours and the face's image are changed together, so that the script does
    // not hold a different colour from the one on show.
    look->color_normal = ActionColour;
    look->currentColor = ActionColour;
    look->TopImage_Image->setColor(ActionColour);
    page->NextQuestionButton->object().setLocalPosition({0, page->buttonX4, 0});
}

}  // namespace

void buildQuizBoard(Object* quizPanel, Page_OneLesson* page) {
    Object* board = fill(quizPanel, "QuestionBoardTrans");
    page->QuestionBoardTrans = board;

    Object* question = element(board, "Question", {0, 0.5f}, {1, 0.5f},
                               {-2 * BoardSideGap, QuestionAreaHeight}, {0, QuestionAreaY});
    shape(question, theme::Surface, Shape::RoundedRectangle);
    buildMeaningQuestion(question, page);
    buildListeningQuestion(question, page);
    buildSpellingQuestion(question, page);
    // Added after the three question panels, this cover draws over whichever is showing. It has
    // the card's own colour and shape, so at full strength the card looks empty; its group starts
    // at 0, which leaves the question in view.
    Object* questionCover = fill(question, "Cover_Question");
    shape(questionCover, theme::Surface, Shape::RoundedRectangle);
    page->Cover_Question = group(questionCover, 0);

    Object* answers = element(board, "Answers", {0, 0.5f}, {1, 0.5f},
                              {-2 * BoardSideGap, AnswersHeight}, {0, AnswersY});
    buildChoiceAnswers(answers, page);
    buildLetterButtons(answers, page);
    // This cover must come after both answer panels, to hide them, and before the small buttons,
    // which therefore stay visible above it. It takes the page's background colour, so that
    // covered answers seem to be gone.
    Object* answerCover =
        element(answers, "Cover_AnswerButtons", {0, 0.5f}, {1, 0.5f}, {0, AnswerCoverHeight});
    shape(answerCover, theme::Background);
    page->Cover_AnswerButtons = group(answerCover, 0);
    buildSmallButtons(answers, page);
}

}  // namespace lesson_build
