/*
 * Puts the tug-of-war game on screen: TugOfWarRules holds the state of the game, and the code here
 * turns taps, timers and verdicts into movement. The start button runs a count-down that ends in
 * StartGame. From then on a repeating timer on c1 pulls for the computer, while letter taps and
 * skips send hearts whose pull counts when they land. Both kinds of pull go through MoveRope and
 * Judge, which opens the win or the lost window. The timer for the closing count sits on c6, so
 * that it can be held or stopped apart from other tweens.
 */
#include "rewards/Page_TugOfWar.hpp"

#include <string>

#include "engine/Log.hpp"
#include "engine/Object.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/ScreenParts.hpp"
#include "screens/UIController.hpp"

namespace {

using engine::Ease;
using engine::Tweens;
using engine::UiTweens;
using PressFeedback::TimerOn;
using screen_parts::setShown;
using Verdict = TugOfWarRules::Verdict;

// The count-down, from the start button's tap.
struct CountStep {
    double at;
    const char* text;
};
// The digits follow each other at 0.9 seconds, and "GO" keeps the same beat: 2.5 + 0.9 = 3.4.
constexpr CountStep kCounts[] = {{0.7, "3"}, {1.6, "2"}, {2.5, "1"}};
constexpr double kCountShrinkSeconds = 0.4;
constexpr float kCountShrinkScale = 0.6f;
constexpr double kGoAt = 3.4;
constexpr float kGoScale = 0.3f;
constexpr double kGoFadeInSeconds = 0.2;
// The moment the fade-in ends: 3.4 + 0.2.
constexpr double kGoHoldAt = 3.6;
constexpr double kGoHoldSeconds = 0.3;
constexpr double kGoOutAt = 4.4;
constexpr double kGoOutSeconds = 0.3;
constexpr float kGoOutScale = 0.7f;
// The moment "GO" has faded out: 4.4 + 0.3. An earlier start would cut the fade short, as the
// count's object is switched off then.
constexpr double kGameStartsAt = 4.7;

constexpr double kComputerSeconds = 1;
constexpr double kRopeSeconds = 0.3;
constexpr double kHeartSeconds = 0.5;
constexpr double kButtonGrowSeconds = 0.2;
constexpr double kButtonGrowDelay = 0.1;
constexpr double kButtonGrowStagger = 0.05;
constexpr double kButtonShrinkSeconds = 0.2;
constexpr double kCoverFadeSeconds = 0.2;
constexpr float kCoverImageAlpha = 0.6f;
constexpr double kCoverOwnFadeSeconds = 0.4;
constexpr float kCoverOwnAlpha = 0.5f;
constexpr double kWordGapSeconds = 1;

// The win window's close button, from the win.
constexpr double kCloseCountStart = 1;
constexpr double kCloseImageDelay = 0.3;
constexpr double kCloseImageSeconds = 0.5;
constexpr float kCloseImageAlpha = 0.75f;
constexpr double kCloseCountStep = 1.2;
constexpr double kCloseButtonDelay = 1;
constexpr double kCloseButtonSeconds = 0.3;
constexpr double kCloseImageOutDelay = 0.7;
constexpr double kCloseImageOutSeconds = 0.3;

/// How far each parallax layer follows the rope, farthest first.
constexpr float kLayerFactors[] = {0.05f, 0.1f, 0.2f, 0.3f, 0.5f};

}  // namespace

void Page_TugOfWar::awake() {
    screen_parts::requireParts(
        *this, "Page_TugOfWar",
        {{"CharButtons", CharButtons},
         {"CharButtonTexts", CharButtonTexts},
         {"CharParent", CharParent},
         {"CharsGO", CharsGO},
         {"CharsText", CharsText},
         {"QuestionText", QuestionText},
         {"SkipButton", SkipButton},
         {"SkipButtonCoverGO", SkipButtonCoverGO},
         {"ButtonCoverGO", ButtonCoverGO},
         {"ButtonCoverImage", ButtonCoverImage},
         {"theStuff", theStuff},
         {"Layers", Layers},
         {"Trans_Me", Trans_Me},
         {"Trans_Enemy", Trans_Enemy},
         {"HeartTrans", HeartTrans},
         {"HeartParentTrans", HeartParentTrans},
         {"c1", c1},
         {"c6", c6},
         {"StartWindowGO", StartWindowGO},
         {"startButton", startButton},
         {"CountDownTrans", CountDownTrans},
         {"CountDownText", CountDownText},
         {"pauseButton", pauseButton},
         {"PauseWindowGO", PauseWindowGO},
         {"resumeButton", resumeButton},
         {"LostWindowGO", LostWindowGO},
         {"LostQuitButton", LostQuitButton},
         {"WinWindowGO", WinWindowGO},
         {"Text_ShowCloseButtonTime", Text_ShowCloseButtonTime},
         {"CloseButton_Image_GO", CloseButton_Image_GO},
         {"CloseButton_Image_CG", CloseButton_Image_CG},
         {"Button_CloseGame_GameWinWindow", Button_CloseGame_GameWinWindow},
         {"Button_CloseGame_GameWinWindow_CG", Button_CloseGame_GameWinWindow_CG},
         {"closeButtons", closeButtons}});
}

void Page_TugOfWar::start() {
    me = this;
    // The rules must exist before the start button can be tapped, because CountDown already reads
    // from them.
    rules_ =
        std::make_unique<TugOfWarRules>(Questions, Answers, static_cast<int>(CharButtons.size()));
    StartWindowGO->setActive(true);
    HeartTrans->setActive(false);
    SkipButton->object().setActive(false);
    pauseButton->onClick.add(this, [this] { Pause(); });
    resumeButton->onClick.add(this, [this] { Resume(); });
    LostQuitButton->onClick.add(this, [this] {
        UIController::openPage("index", &object(), UIController::TransitionFadeBlack);
    });
    CountDownText->setText("");
    startButton->onClick.add(this, [this] { CountDown(); });
}

void Page_TugOfWar::CountDown() {
    // Writes the first number of the win window's closing count ahead of time; CloseCountStep
    // writes the later ones.
    Text_ShowCloseButtonTime->setText(std::to_string(rules_->time_showCloseButton()));
    engine::Object* count = CountDownTrans.get();
    engine::Label* text = CountDownText.get();
    for (const CountStep& step : kCounts) {
        // The count-down timers are all armed at the tap, each with its full time from there,
        // rather than one starting the next. Moving one step therefore does not shift the others.
        TimerOn(count, step.at)->onComplete(this, [count, text, label = step.text] {
            count->setLocalScale({1, 1, 1});
            text->setText(label);
            Tweens::scale(count, kCountShrinkScale, kCountShrinkSeconds);
        });
    }
    TimerOn(count, kGoAt)->onComplete(this, [count, text] {
        // Sets the scale outright, because the last digit left the object shrunk to 0.6.
        count->setLocalScale({kGoScale, kGoScale, 1});
        text->setText("GO");
        text->setAlpha(0);
        UiTweens::fade(text, 1, kGoFadeInSeconds);
    });
    TimerOn(count, kGoHoldAt)->onComplete(this, [count] {
        // The target is the scale "GO" already has, so its size stays the same for this stretch.
        Tweens::scale(count, kGoScale, kGoHoldSeconds);
    });
    TimerOn(count, kGoOutAt)->onComplete(this, [count, text] {
        UiTweens::fade(text, 0, kGoOutSeconds);
        Tweens::scale(count, kGoOutScale, kGoOutSeconds);
    });
    TimerOn(count, kGameStartsAt)->onComplete(this, [this, count] {
        count->setActive(false);
        StartGame();
    });
}

void Page_TugOfWar::StartGame() {
    // A tween still running on the rope would carry it away from the middle again after the reset
    // below.
    Tweens::kill(theStuff.get());
    const engine::Vec3 rope = theStuff->localPosition();
    theStuff->setLocalPosition({0, rope.y, rope.z});
    ButtonCoverGO->setActive(false);
    CharParent->setActive(true);
    SkipButton->object().setActive(true);

    for (const auto& button : closeButtons) {
        // The close buttons get their handler only when the game begins, so until then a tap on
        // one does not leave the page through this code.
        button->onClick.add(this, [this] {
            UIController::openPage("index", &object(), UIController::TransitionFadeBlack);
        });
    }
    for (size_t j = 0; j < CharButtons.size(); ++j) {
        CharButtons[j]->onClick.add(this, [this, j] { TapLetter(static_cast<int>(j)); });
    }
    SkipButton->onClick.add(this, [this] { OnSkip(); });

    // Comes before the first pull and the first question, which both work on the started rules.
    rules_->Start();
    TimerOn(c1.get(), kComputerSeconds)->onComplete(this, [this] { ComputerPull(); });
    SetQuestion();
}

void Page_TugOfWar::ComputerPull() {
    const Verdict verdict = rules_->ComputerStep();
    // The next pull is armed before the verdict is judged. Judge ends the game by killing what
    // runs on c1, this new timer included; armed after Judge, the timer would survive and the
    // computer would go on pulling.
    TimerOn(c1.get(), kComputerSeconds)->onComplete(this, [this] { ComputerPull(); });
    MoveRope();
    Judge(verdict);
}

void Page_TugOfWar::SetQuestion() {
    ShowSetup(rules_->SetQuestion());
}

void Page_TugOfWar::ShowSetup(const TugOfWarRules::Setup& setup) {
    QuestionText->setText(setup.clue);
    // Every button and its holder is hidden first, and only those in play come back below. Tweens
    // are stopped because a skip can arrive while a tapped letter is still shrinking, which would
    // work against the new growth.
    for (size_t i = 0; i < CharButtons.size(); ++i) {
        engine::Object& button = CharButtons[i]->object();
        Tweens::kill(&button);
        if (button.parent() != nullptr) {
            button.parent()->setActive(false);
        }
        button.setActive(false);
        CharButtonTexts[i]->setText(std::string(1, setup.letters[i]));
    }
    size_t move = 0;
    for (int i = 0; i < setup.inPlay && i < static_cast<int>(CharButtons.size()); ++i) {
        engine::Object& button = CharButtons[static_cast<size_t>(i)]->object();
        engine::Object* holder = button.parent();
        // holderMoves is walked in step with the buttons, so its entries must be in rising button
        // order. With entries for buttons 1 and 4, button 0 takes none, button 1 takes the first
        // and button 4 the second; an entry out of order would block all those after it.
        if (move < setup.holderMoves.size() && setup.holderMoves[move].first == i) {
            if (holder != nullptr) {
                // The holder is moved and not the button, because the holders are what stand side
                // by side.
                holder->setSiblingIndex(setup.holderMoves[move].second);
            }
            ++move;
        }
        if (holder != nullptr) {
            holder->setActive(true);
        }
        button.setLocalScale({0, 0, 1});
        // The letters pop up one after the other: button 0 starts after 0.1 seconds, button 3
        // after 0.1 + 3 * 0.05 = 0.25.
        Tweens::scale(&button, 1, kButtonGrowSeconds)
            ->setDelay(kButtonGrowDelay + kButtonGrowStagger * i)
            .setEase(Ease::OutBack);
        button.setActive(true);
    }
    const auto n = setup.word.size();
    for (size_t i = 0; i < CharsGO.size(); ++i) {
        CharsGO[i]->setActive(i < n);
        std::string shown;
        // The first and last letters are given and the rest stay blank. For a word of five
        // letters, slots 0 and 4 show theirs, slots 1 to 3 are empty and slots from 5 on are
        // hidden.
        if (i == 0 || i + 1 == n) {
            shown = std::string(1, setup.word[i]);
        }
        if (i < CharsText.size()) {
            CharsText[i]->setText(i < n ? shown : std::string());
        }
    }
}

void Page_TugOfWar::TapLetter(int button) {
    const TugOfWarRules::TapResult result = rules_->TapLetter(button);
    // The rules decide whether a tap counts; an ignored one leaves before any letter, heart or
    // shrinking button is shown.
    if (result.tap == TugOfWarRules::Tap::Ignored) {
        return;
    }
    engine::Object& tapped = CharButtons[static_cast<size_t>(button)]->object();
    CurrentCharButtonTrans = &tapped;
    engine::Log::debug(tapped.name());
    if (static_cast<size_t>(result.slot) < CharsText.size()) {
        CharsText[static_cast<size_t>(result.slot)]->setText(
            CharButtonTexts[static_cast<size_t>(button)]->text());
    }
    SendHeart(&tapped, Trans_Me.get(), true, result.pull);
    // The press feedback's spring would bring the button back.
    Tweens::kill(&tapped);
    Tweens::scale(&tapped, 0, kButtonShrinkSeconds);
    if (result.tap == TugOfWarRules::Tap::Finished) {
        FinishWord();
    }
}

// Covers the buttons for the gap between two words. The gap lasts 1 second and the last letter's
// heart flies for 0.5, so its pull has been judged before the next word is set.
void Page_TugOfWar::FinishWord() {
    ButtonCoverGO->setActive(true);
    // The cover image keeps its alpha from the word before, so it is reset for the fade to start
    // from nothing.
    ButtonCoverImage->setAlpha(0);
    UiTweens::fade(ButtonCoverImage.get(), kCoverImageAlpha, kCoverFadeSeconds);
    if (auto* own = ButtonCoverGO->getComponent<engine::Image>()) {
        UiTweens::fade(own, kCoverOwnAlpha, kCoverOwnFadeSeconds);
    }
    // The skip button waits with the letters: a skip now would pass over the next word too.
    SkipButtonCoverGO->setActive(true);
    for (const auto& button : CharButtons) {
        Tweens::kill(&button->object());
        Tweens::scale(&button->object(), 0, kButtonShrinkSeconds);
    }
    // This timer runs on the page's object, so the end of the game, which kills only c1, does not
    // cancel it. Hence the check of the game's state inside.
    TimerOn(&object(), kWordGapSeconds)->onComplete(this, [this] {
        // After the end the covers stay over the buttons.
        if (!rules_->playing()) {
            return;
        }
        SkipButtonCoverGO->setActive(false);
        ButtonCoverGO->setActive(false);
        ShowSetup(rules_->NextWord());
    });
}

void Page_TugOfWar::OnSkip() {
    // The rules may refuse a skip; then no heart flies and the question stays.
    if (!rules_->Skip()) {
        return;
    }
    // The computer's pull for the skip counts only when this heart lands, by which time the next
    // question is already up.
    SendHeart(&SkipButton->object(), Trans_Enemy.get(), false, Distance_Big);
    SetQuestion();
}

// Flies a heart from one object to another and applies the pull on landing, so rope and verdict
// follow half a second after the tap. Several hearts can be under way at once, each carrying its
// own side and units.
void Page_TugOfWar::SendHeart(engine::Object* from, engine::Object* to, bool forLearner,
                              int units) {
    engine::Object* heart = engine::Object::create("Heart", HeartParentTrans.get());
    auto& rect = engine::RectTransform::of(*heart);
    // HeartTrans stays hidden and serves as a template: its size and look are copied to each new
    // heart.
    const auto& templateRect = engine::RectTransform::of(*HeartTrans);
    rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.setSize({templateRect.rect().width, templateRect.rect().height});
    if (const auto* look = HeartTrans->getComponent<engine::Image>()) {
        auto* image = heart->addComponent<engine::Image>();
        image->picture = look->picture;
        image->setColor(look->color());
        // The heart must not catch taps meant for the letters it flies over.
        image->raycastTarget = false;
    }
    heart->setPosition(from->position());
    // The start is set as a world position, but the tween moves in the parent's space, so the
    // target has to be converted.
    const engine::Vec3 end = HeartParentTrans->inverseTransformPoint(to->position());
    Tweens::moveLocal(heart, end, kHeartSeconds)
        ->setEase(Ease::InBack)
        .onComplete(this, [this, heart = engine::Handle<engine::Object>(heart), forLearner, units] {
            if (heart) {
                engine::Object::destroy(heart.get());
            }
            const Verdict verdict =
                forLearner ? rules_->PullForLearner(units) : rules_->PullForComputer(units);
            MoveRope();
            Judge(verdict);
        });
}

void Page_TugOfWar::MoveRope() {
    // The rules give the rope's place, not a step, so a slide can be cut short without losing a
    // pull: the new one goes from wherever the rope is to the latest total.
    Tweens::kill(theStuff.get());
    Tweens::moveLocalX(theStuff.get(), rules_->distance_Current(), kRopeSeconds)
        ->setEase(Ease::Linear);
}

// Acts on a final verdict only; any other one leaves the game running.
void Page_TugOfWar::Judge(Verdict verdict) {
    if (verdict == Verdict::Lost) {
        engine::Log::debug("Lost");
        LostWindowGO->setActive(true);
        Tweens::kill(c1.get());
        ButtonCoverGO->setActive(true);
    } else if (verdict == Verdict::Won) {
        engine::Log::debug("Win");
        ShowWin();
    }
}

// Stops the computer and keeps the close button hidden until the count on c6 has run out. The
// count begins after 1 second, and its first step comes 1.2 seconds later.
void Page_TugOfWar::ShowWin() {
    WinWindowGO->setActive(true);
    Tweens::kill(c1.get());
    Button_CloseGame_GameWinWindow->object().setActive(false);
    CloseButton_Image_CG->alpha = 0;
    ButtonCoverGO->setActive(true);
    TimerOn(c6.get(), kCloseCountStart)->onComplete(this, [this] {
        // Nothing stays loaded that a desktop would need to release here.
        UiTweens::fade(CloseButton_Image_CG.get(), kCloseImageAlpha, kCloseImageSeconds)
            ->setDelay(kCloseImageDelay);
        CloseCountStep();
    });
}

// Arms itself again for as long as the rules say the count goes on. The number is written before
// that answer is looked at, so the last one is shown too.
void Page_TugOfWar::CloseCountStep() {
    TimerOn(c6.get(), kCloseCountStep)->onComplete(this, [this] {
        const bool goesOn = rules_->CloseCountStep();
        Text_ShowCloseButtonTime->setText(std::to_string(rules_->time_showCloseButton()));
        if (goesOn) {
            CloseCountStep();
            return;
        }
        Button_CloseGame_GameWinWindow_CG->alpha = 0;
        // Image and button take turns: the image fades from 0.7 to 1.0 seconds after the last
        // step, and the button appears from 1.0 to 1.3.
        UiTweens::fade(Button_CloseGame_GameWinWindow_CG.get(), 1, kCloseButtonSeconds)
            ->setDelay(kCloseButtonDelay);
        Button_CloseGame_GameWinWindow->object().setActive(true);
        UiTweens::fade(CloseButton_Image_CG.get(), 0, kCloseImageOutSeconds)
            ->setDelay(kCloseImageOutDelay)
            .onComplete(this, [this] { CloseButton_Image_GO->setActive(false); });
    });
}

void Page_TugOfWar::Pause() {
    // c1 carries the computer's pulls and c6 the closing count; whichever of them is running is
    // held.
    Tweens::pause(c1.get());
    Tweens::pause(c6.get());
    PauseWindowGO->setActive(true);
}

void Page_TugOfWar::Resume() {
    Tweens::restart(c1.get());
    Tweens::restart(c6.get());
}

void Page_TugOfWar::update() {
    if (!theStuff) {
        return;
    }
    // The layers are placed from the rope's position on each update, so they follow its slides
    // without tweens of their own. The sign is turned, so they move against the rope: at x = 100
    // the first layer stands at -5 and the fifth at -50. Layers beyond the fifth have no factor
    // and are not moved.
    theStuff_x = -theStuff->localPosition().x;
    for (size_t i = 0; i < Layers.size() && i < std::size(kLayerFactors); ++i) {
        if (Layers[i]) {
            Layers[i]->setLocalPosition({kLayerFactors[i] * theStuff_x, 0, 0});
        }
    }
}

void Page_TugOfWar::onDestroy() {
    // The timers on c1 and c6 call back into this page, so they are stopped along with it.
    Tweens::kill(c1.get());
    Tweens::kill(c6.get());
    Tweens::kill(theStuff.get());
}
