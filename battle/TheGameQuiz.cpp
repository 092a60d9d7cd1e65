// The battle controller's quiz, energy bar and hero production: the questions and their answer
// cover, the learning records, the cells that fill by themselves or by right answers, and the
// hero buttons that spend them.

#include <cmath>
#include <string>

#include "battle/HeroPress.hpp"
#include "battle/Item_Energy.hpp"
#include "battle/SoldierScript.hpp"
#include "battle/TheGame.hpp"
#include "battle/TheGameData.hpp"
#include "battle/createSoldierButtonScript.hpp"
#include "data/DataBaseScript.hpp"
#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "data/SoundManager.hpp"
#include "engine/LocalClock.hpp"
#include "engine/Random.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/UIController.hpp"

using engine::Ease;
using engine::Tweens;
using engine::UiTweens;
using Cover = EnergyBar::Cover;

namespace {

constexpr double CoverInSeconds = 0.125;
constexpr double CoverOutSeconds = 0.25;
constexpr double CountDownStep = 1;
constexpr float HeroStartBack = 0.1f;
constexpr float HeroSpread = 0.25f;
constexpr float CardShown = 1;
constexpr float CardDimmed = 0.3f;
constexpr const char* FeedbackWordColour = "#11D2DB";
constexpr int FeedbackSizePhone = 80;
constexpr int FeedbackSizeTablet = 75;
constexpr int FeedbackSizeLongPhone = 70;

// Card types of the battle cards.
constexpr int CardBubble = 0;
constexpr int CardDoubleBlood = 1;
constexpr int CardWalkFast = 2;
constexpr int CardDoubleAttack = 3;

// Whole numbers print without decimals; any other value goes through std::to_string, which writes
// six decimals. So 3 gives "3" and 2.5 gives "2.500000".
std::string wholeOrDecimal(float value) {
    if (value == std::floor(value)) {
        return std::to_string(static_cast<int>(value));
    }
    return std::to_string(value);
}

int feedbackSize() {
    switch (GameManager::TheDevice) {
        case ObjectInSceenInfo::iPad:
            return FeedbackSizeTablet;
        case ObjectInSceenInfo::iPhoneX:
            return FeedbackSizeLongPhone;
        default:
            return FeedbackSizePhone;
    }
}

void playClip(const WordRef& word) {
    if (word && SoundManager::me) {
        SoundManager::me->PlaySound(word->audio);
    }
}

}  // namespace

// The controller keeps its own copies of the bar's energy and lock flags. After a call that
// changes the bar, run this before reading the copies: SetSoldierButtonStatus, for one, compares
// energy_current with the hero costs.
void TheGame::syncEnergy() {
    energy_current = energyBar_->energy_current();
    isCorrectLock = energyBar_->isCorrectLock();
    isWrongLock = energyBar_->isWrongLock();
}

// Draws the next question from the quiz and copies its ids, which AddLearningRecord later uses to
// find the word. With an empty quiz the screen and the ids stay as they are.
void TheGame::SetQuestionAnswers() {
    if (quiz_->empty()) {
        return;
    }
    const auto& q = quiz_->SetQuestionAnswers();
    lastQuestionID = quiz_->lastQuestionID();
    currentQuestion = quiz_->currentQuestion();
    question_ids = quiz_->question_ids();

    Text_Question->setText(q.word->word);
    Text_Correct->setText(q.correctText);
    Text_Wrong1->setText(q.wrongTexts[0]);
    Text_Wrong2->setText(q.wrongTexts[1]);
    // The buttonX values are used as vertical positions. q.slots[i] picks the height for button i,
    // the correct button being first: slots of 2, 0, 1 put it at buttonX3 and the wrong ones at
    // buttonX1 and buttonX2.
    const float slots[] = {buttonX1, buttonX2, buttonX3};
    const engine::Handle<engine::Button> buttons[] = {CorrectButton, WrongButton1, WrongButton2};
    for (size_t i = 0; i < 3; ++i) {
        engine::RectTransform::of(buttons[i]->object())
            .setAnchoredPosition({0, slots[static_cast<size_t>(q.slots[i])]});
    }
}

// Handles a press of the right answer: the bar decides whether it counts, then the word is played
// and recorded, the cover is shown for correctWaitTime, and one energy is added.
void TheGame::CorrectDo() {
    // Read before the bar handles the answer, so the branch below goes by how full the bar was at
    // the moment of the press.
    const bool fullBefore = energyBar_->isFull();
    if (!energyBar_->CorrectDo()) {
        return;
    }
    syncEnergy();
    playClip(quiz_->current().word);
    // Must run before the next SetQuestionAnswers, which replaces lastQuestionID; otherwise the
    // answer would be recorded for the wrong word.
    AddLearningRecord(true);
    if (!fullBefore) {
        Tweens::kill(blockCG.get());
        blockCG->alpha = 0;
        UiTweens::fade(blockCG.get(), 1, CoverInSeconds);
        blockGO->setActive(true);
        blockCorrectGO->setActive(true);
        blockWrongGO->setActive(false);
        blockEnergyFullGO->setActive(false);
        // When the wait ends the bar names the cover that follows. With full energy the full cover
        // takes over at once and the question changes beneath it; otherwise the question changes
        // first and the cover then fades away to show it.
        PressFeedback::TimerOn(c31.get(), correctWaitTime)->onComplete(this, [this] {
            const Cover cover = energyBar_->CorrectWaitEnded();
            syncEnergy();
            if (cover == Cover::EnergyFull) {
                showEnergyFullCover();
                CorrectSign->setActive(false);
                SetQuestionAnswers();
                return;
            }
            CorrectSign->setActive(false);
            Tweens::kill(c31.get());
            SetQuestionAnswers();
            Tweens::kill(blockCG.get());
            UiTweens::fade(blockCG.get(), 0, CoverOutSeconds)->onComplete(this, [this] {
                // The bar may fill up during the 0.25 second fade, so the cover is asked for again
                // at the end. If it is now the full cover, the object stays active and opaque
                // instead of being hidden.
                if (energyBar_->cover() == Cover::EnergyFull) {
                    blockCG->alpha = 1;
                } else {
                    blockGO->setActive(false);
                }
            });
        });
    }
    // Comes after the cover is set up. While an answer lock is set, applyRefill leaves the cover
    // objects alone, so the added energy does not disturb them.
    handleEnergy(+1);
}

// Handles a press of a wrong answer: shows the word with its meaning and holds the learn button
// under its own cover until wrongCoutDown has run out. No energy is added or taken here.
void TheGame::WrongDo() {
    if (!energyBar_->WrongDo()) {
        return;
    }
    syncEnergy();
    UIController::Vibrate("Failure");
    AddLearningRecord(false);
    Tweens::kill(blockCG.get());
    blockCG->alpha = 0;
    UiTweens::fade(blockCG.get(), 1, CoverInSeconds);
    blockGO->setActive(true);
    blockWrongGO->setActive(true);
    blockCorrectGO->setActive(false);
    blockEnergyFullGO->setActive(false);
    LearnButtonCover_GO->setActive(true);

    const auto& word = *quiz_->current().word;
    // The size tag is left open, so it applies to the whole text that MC() returns.
    Text_blockWrongFeedBack->setText(
        std::string("<color=") + FeedbackWordColour + "><cspace=1px>" + word.word +
        "</cspace></color>\n<size=" + std::to_string(feedbackSize()) + ">" + word.MC());
    Text_blockCountDown->setText("( " + wholeOrDecimal(wrongLockTime) + " )");
    // With a wrongLockTime of 3 the text reads "( 3 )" at once, "2" after one second and "1" after
    // two, and the button is freed after three. A fraction is rounded up to a whole step: 2.5 also
    // takes three seconds.
    wrongCoutDown(wrongLockTime - 1);
    playClip(quiz_->current().word);
}

// Each step starts the next one from its own completion, all on c32, so killing the tweens of c32
// ends the countdown. LearnButtonDo does this once its fade is over.
void TheGame::wrongCoutDown(float time) {
    PressFeedback::TimerOn(c32.get(), CountDownStep)->onComplete(this, [this, time] {
        if (time > 0) {
            Text_blockCountDown->setText(wholeOrDecimal(time));
            wrongCoutDown(time - 1);
        } else {
            LearnButtonCover_GO->setActive(false);
        }
    });
}

// Closes the wrong-answer cover if the bar allows it. Unlike CorrectDo it sets no new question, so
// the one answered wrongly is still there underneath.
void TheGame::LearnButtonDo() {
    if (!energyBar_->LearnButtonDo()) {
        return;
    }
    syncEnergy();
    if (energyBar_->cover() == Cover::EnergyFull) {
        showEnergyFullCover();
        return;
    }
    Tweens::kill(blockCG.get());
    UiTweens::fade(blockCG.get(), 0, CoverOutSeconds)->onComplete(this, [this] {
        blockGO->setActive(false);
        blockCG->alpha = 0;
        Tweens::kill(c32.get());
    });
}

// Counts a right answer first, so tmp_totalCorrect grows even when there is no database or the id
// is not in the dictionary. After that it updates or inserts the record of the word in
// lastQuestionID.
void TheGame::AddLearningRecord(bool isCorrect) {
    if (isCorrect) {
        ++tmp_totalCorrect;
    }
    auto* db = DataBaseScript::me.get();
    const auto& words = TheGameData::me->AllQuestionAnswerDict;
    const auto found = words.find(lastQuestionID);
    if (db == nullptr || found == words.end()) {
        return;
    }
    auto& word = *found->second;
    const std::string now = engine::LocalClock::now().format();
    if (word.is_Inserted_flag) {
        db->UpdateLearningRecord(word.id, word.is_toggled, isCorrect, !isCorrect, now);
        return;
    }
    // A word with no record yet (a marked word never answered has one, a new one not) gets it.
    db->InsertLearningRecord(word.id, word.is_toggled, isCorrect ? 1 : 0, isCorrect ? 0 : 1, now);
    // Without this flag the next answer to the same word would insert a second record instead of
    // updating this one.
    word.is_Inserted_flag = true;
}

void TheGame::showEnergyFullCover() {
    // A fade still running would go on changing the alpha set below.
    Tweens::kill(blockCG.get());
    blockGO->setActive(true);
    blockCG->alpha = 1;
    blockEnergyFullGO->setActive(true);
    blockCorrectGO->setActive(false);
    blockWrongGO->setActive(false);
    setHints(true);
}

void TheGame::setHints(bool shown) {
    for (const auto& hint : SoldierButtonIndicatorGOs) {
        hint->setActive(shown);
    }
}

// Adds energy for a positive number and spends it for a negative one, then brings the buttons,
// cells and money text into line with the bar.
void TheGame::handleEnergy(int num) {
    // The x scale of the filling cell's progress shows how far it has got. It must be read before
    // applyRefill, which may point theProgress at another cell; before any cell has filled it
    // counts as 0.
    const float reached = theProgress ? theProgress->localScale().x : 0;
    const auto refill = energyBar_->handleEnergy(num, reached);
    syncEnergy();
    SetSoldierButtonStatus();
    applyRefill(refill);
    moneyText->setText(std::to_string(energy_current));
}

// Restarts the filling as handleEnergy does, but does not itself refresh the copied energy, the
// money text or the hero buttons.
void TheGame::SetEnergy(bool isNormalCount) {
    const float reached = theProgress ? theProgress->localScale().x : 0;
    applyRefill(energyBar_->SetEnergy(isNormalCount, reached));
}

// Redraws every cell, settles the cover and times the next fill. The timer's completion calls this
// again with the refill that CellFilled returns, so cells fill one after another until it returns
// none. Killing c4 first keeps two such chains from running side by side.
void TheGame::applyRefill(const EnergyBar::Refill& refill) {
    Tweens::kill(c4.get());
    for (size_t i = 0; i < Energies.size(); ++i) {
        auto* cell = Energies[i].get();
        if (cell == nullptr) {
            continue;
        }
        switch (energyBar_->look(static_cast<int>(i))) {
            case EnergyBar::CellLook::Done:
                cell->DoneDo();
                break;
            case EnergyBar::CellLook::Current:
                cell->NotDoneDo_Current();
                break;
            case EnergyBar::CellLook::Rest:
                cell->NotDoneDo_Rest();
                break;
        }
    }
    // During an answer lock the correct or wrong cover is on show and must not be replaced;
    // CorrectDo's timer or LearnButtonDo settles what follows.
    const bool locked = energyBar_->isCorrectLock() || energyBar_->isWrongLock();
    if (refill.fillingCell >= 0 && refill.fillingCell < static_cast<int>(Energies.size())) {
        auto& cell = *Energies[static_cast<size_t>(refill.fillingCell)];
        // Remembered so that the next handleEnergy or SetEnergy can read how far this cell has
        // got.
        theProgress = cell.progressTrans.get();
        cell.progressDo(refill.startFill, refill.seconds);
        if (!locked) {
            Tweens::kill(blockCG.get());
            blockCG->alpha = 0;
            blockGO->setActive(false);
            blockEnergyFullGO->setActive(false);
        }
    } else if (!locked) {
        blockGO->setActive(true);
        Tweens::kill(blockCG.get());
        UiTweens::fade(blockCG.get(), 1, CoverInSeconds);
        blockEnergyFullGO->setActive(true);
        blockCorrectGO->setActive(false);
        blockWrongGO->setActive(false);
        setHints(true);
    }
    // Runs for the same number of seconds as progressDo above, so the energy is counted when the
    // cell's bar reaches its end.
    PressFeedback::TimerOn(c4.get(), refill.seconds)
        ->setEase(Ease::Linear)
        .onComplete(this, [this] {
            if (auto next = energyBar_->CellFilled()) {
                syncEnergy();
                moneyText->setText(std::to_string(energy_current));
                applyRefill(*next);
            }
            SetSoldierButtonStatus();
        });
}

// Neither the index nor the component is checked: i must be within createSoldierButtons, and each
// button's object must carry the script, because callers use the result directly.
createSoldierButtonScript* TheGame::heroButton(int i) const {
    return createSoldierButtons[static_cast<size_t>(i)]
        ->object()
        .getComponent<createSoldierButtonScript>();
}

void TheGame::SetSoldierButtonStatus() {
    for (int i = 0; i < static_cast<int>(createSoldierButtons.size()); ++i) {
        auto* button = heroButton(i);
        // Energy equal to the cost is enough. soldierEnergy needs an entry for each button.
        button->isEnoughEnergy = energy_current >= soldierEnergy[static_cast<size_t>(i)];
        button->statusAppearance();
    }
}

// Produces hero j if HeroPress accepts the press: pays the energy, starts the button's recovery,
// places the unit and, when the press earns it, applies the battle card.
void TheGame::createSoldier(int j) {
    setHints(false);
    auto* button = heroButton(j);
    // The decision uses the count before this press, and a card level of 0 when no card is in play
    // (type -1). The count then rises even if the press is refused.
    const auto press = HeroPress::Decide(whichHero, button->isReady, button->isEnoughEnergy,
                                         Card_Type != -1 ? Card_Level : 0);
    ++whichHero;
    if (!press.accepted) {
        return;
    }
    // Spending this way also updates the other hero buttons to the energy that is left.
    handleEnergy(-soldierEnergy[static_cast<size_t>(j)]);
    button->startRecover();

    engine::Object* hero = engine::ResourceCatalog::instantiate(Prefab_me[static_cast<size_t>(j)],
                                                                SoldierParent.get());
    if (hero == nullptr) {
        return;
    }
    // Starts 0.1 to the left of tower_positionX and at a random height up to 0.25 above or below
    // the parent's origin.
    hero->setLocalPosition(
        {tower_positionX - HeroStartBack, engine::Random::range(-HeroSpread, HeroSpread), 0});
    PressFeedback::PlayEffect("bubble_break03");
    auto* unit = hero->getComponent<SoldierScript>();
    if (unit == nullptr) {
        return;
    }
    // Comes before the card effects, so that they act on a unit already set up.
    unit->Init_Soldier(j);

    if (Card_Type == -1) {
        return;
    }
    // The marks and the card's brightness follow every accepted press that yields a unit, whether
    // or not this hero gets the card.
    for (const auto& mark : CardsInButtons) {
        mark->setActive(press.marksShown);
    }
    if (tower_me_soldierScript) {
        tower_me_soldierScript->AlphaCard(press.marksShown ? CardShown : CardDimmed);
    }
    if (!press.getsCard) {
        return;
    }
    switch (Card_Type) {
        case CardBubble:
            unit->EnableBubble(1);
            break;
        case CardDoubleBlood:
            unit->EnableDoubleBlood();
            break;
        case CardWalkFast:
            unit->EnableWalkFast();
            break;
        case CardDoubleAttack:
            unit->EnableDoubleAttack();
            break;
        default:
            break;
    }
}
