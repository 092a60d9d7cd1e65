/*
 * Splits giving from showing: start() draws every card and books it at once, so the taps that
 * follow only play back GetCards. Each tap enters NextCard, which reveals one card while
 * CardNumber is above zero and otherwise unfolds the final row. CardNumber counts down while count
 * goes up, so their sum stays at the number drawn. The tap button is off during a reveal and is
 * switched on again by the end of the box's bounce.
 */
#include "battle/Page_GetCard.hpp"

#include <algorithm>
#include <string>

#include "battle/CardDraw.hpp"
#include "battle/Card_Big_All_Script.hpp"
#include "data/Constants.hpp"
#include "data/DataBaseScript.hpp"
#include "data/GameManager.hpp"
#include "engine/Random.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/UIController.hpp"

using engine::Tweens;
using engine::UiTweens;

namespace {
constexpr int kWhooshKinds = 2;  // "woosh01" and "woosh02"
}  // namespace

void Page_GetCard::awake() {
    screen_parts::requireParts(*this, "Page_GetCard",
                               {{"closeButtons", closeButtons},
                                {"closeButtonCG", closeButtonCG},
                                {"NextCartdButton", NextCartdButton},
                                {"CardTrans", CardTrans},
                                {"card_Big_All_Script", card_Big_All_Script},
                                {"numGO", numGO},
                                {"num_text", num_text},
                                {"NumParent", NumParent},
                                {"CardNumText", CardNumText},
                                {"StartHintGO", StartHintGO},
                                {"Boxes", Boxes},
                                {"AllBoxesTrans", AllBoxesTrans},
                                {"BoxesTrans", BoxesTrans},
                                {"ShineImage", ShineImage},
                                {"FinalAllCards", FinalAllCards},
                                {"AllCardsGO", AllCardsGO},
                                {"AllCardsTrans", AllCardsTrans},
                                {"AllCardsCG", AllCardsCG},
                                {"AllCardsScript", AllCardsScript}});
}

void Page_GetCard::start() {
    for (const auto& text : CardNumText) {
        text->setText(std::to_string(CardNumber) + "張");
    }
    num_text->setText(std::to_string(CardNumber));

    closeButtonCG->alpha = 0;
    closeButtonCG->object().setActive(false);
    // Clamped because a negative count cast to size_t would ask for an enormous vector. These
    // zeros are placeholders that StartDrawCard replaces.
    GetCards.assign(static_cast<size_t>(std::max(CardNumber, 0)), 0);

    // The final row starts folded to zero height, and ShowAllCards unfolds it by scaling y alone.
    FinalAllCards->setLocalScale({1, 0, 1});
    ShineImage->setAlpha(0);
    AllBoxesTrans->setLocalPosition({0, BoxStartY, 0});
    CardTrans->setLocalScale({0, 0, 0});
    ShowBoxFrame(0);

    engine::Object* self = &object();
    for (const auto& close : closeButtons) {
        close->onClick.add(this, [self] {
            UIController::openPage(Constants::mission, self, UIController::TransitionRoundMask);
        });
    }
    NextCartdButton->onClick.add(this, [this] { NextCard(); });

    // This must run before the first reveal, while CardNumber is still the full count: with 3
    // cards, slots 0 to 2 stay visible and later ones are hidden. The loop indexes AllCardsCG and
    // AllCardsTrans by the same i, so both need at least as many entries as AllCardsGO.
    for (size_t i = 0; i < AllCardsGO.size(); ++i) {
        AllCardsGO[i]->setActive(static_cast<int>(i) < CardNumber);
        AllCardsCG[i]->alpha = 0;
        auto& rect = engine::RectTransform::of(*AllCardsTrans[i]);
        rect.setAnchoredPosition({SlotStartX, rect.anchoredPosition().y});
    }
    StartDrawCard();
}

void Page_GetCard::StartDrawCard() {
    GetCards = CardDraw::Draw(CardNumber);
    for (int card : GetCards) {
        // CardCount is read afresh for each card, after the previous write; read once up front, an
        // id drawn twice would gain only one.
        GameManager::cardJSON[std::to_string(card)] = GameManager::CardCount(card) + 1;
    }
    // Saved at once: the cards are the learner's whether or not they are ever revealed.
    if (DataBaseScript::me) {
        DataBaseScript::me->SaveUserValue(Constants::User_cardJSON, GameManager::cardJSON.dump());
    }
}

// With 3 cards, taps 1 to 3 reveal and the fourth shows the row; with none, the first tap goes
// straight there. ShowAllCards never switches the button on again, so the row is started by one
// tap only.
void Page_GetCard::NextCard() {
    NumParent->setActive(false);
    StartHintGO->setActive(false);
    NextCartdButton->interactable = false;
    if (CardNumber > 0) {
        RevealNext();
    } else {
        ShowAllCards();
    }
}

// A frame outside the list would hide every picture of the box.
void Page_GetCard::ShowBoxFrame(int frame) {
    for (size_t i = 0; i < Boxes.size(); ++i) {
        Boxes[i]->setActive(static_cast<int>(i) == frame);
    }
}

// Calls itself through the tween's completion, once per entry of BoxFrameSteps. The frames run 0,
// 1, 2, 3, 2, 1 over 0.25 seconds in all, then the call with step 6 leaves the shut frame and
// plays the closing sound.
void Page_GetCard::StepBoxFrames(size_t step) {
    if (step == BoxFrameSteps.size()) {
        ShowBoxFrame(0);
        PressFeedback::PlayEffect("button_press03");
        return;
    }
    ShowBoxFrame(BoxFrameSteps[step].frame);
    // A rotation by nothing on the shut frame times each step.
    Tweens::rotateZBy(Boxes.front().get(), 0, BoxFrameSteps[step].seconds)
        ->onComplete(this, [this, step] { StepBoxFrames(step + 1); });
}

void Page_GetCard::RevealNext() {
    CardNumber -= 1;
    PressFeedback::PlayEffect("woosh0" +
                              std::to_string(engine::LooksRandom::range(1, kWhooshKinds + 1)));

    // A fade left from the previous tap would pull the new flash down early, so it is stopped
    // before the alpha is set.
    Tweens::kill(ShineImage.get());
    PressFeedback::AlphaAtOnce(ShineImage.get(), ShineAlpha);
    UiTweens::fade(ShineImage.get(), 0, ShineSeconds)->setDelay(ShineDelay);

    engine::Object* box = BoxesTrans.get();
    Tweens::kill(box);
    // The frame timer runs on the first box picture. It has to be stopped before StepBoxFrames(0)
    // starts a new one, or two chains would switch frames against each other.
    Tweens::kill(Boxes.front().get());
    ShowBoxFrame(0);
    // The next tap counts after 0.2 up, 0.05 waiting, 0.16 down and 0.1 of pause, about 0.51
    // seconds in all.
    Tweens::moveLocalY(box, BoxRiseY, BoxRiseSeconds)->onComplete(this, [this, box] {
        Tweens::moveLocalY(box, 0, BoxFallSeconds)->setDelay(BoxFallDelay).onComplete(this, [this] {
            PressFeedback::TimerOn(&object(), NextTapDelay)->onComplete(this, [this] {
                NextCartdButton->interactable = true;
            });
        });
    });
    StepBoxFrames(0);

    engine::Object* card = CardTrans.get();
    // The card settles only 0.55 seconds after its tap, slightly later than the button comes back,
    // so a quick tap can find it still moving. Its tweens are stopped before it returns to zero
    // size inside the box.
    Tweens::kill(card);
    card->setLocalScale({0, 0, 0});
    card->setLocalPosition({0, 0, 0});
    // Guards against a draw that returned fewer cards than were asked for; the tap then still
    // counts down but opens no new picture.
    if (count < static_cast<int>(GetCards.size())) {
        card_Big_All_Script->OpenCard(GetCards[static_cast<size_t>(count)]);
    }
    count += 1;
    Tweens::scale(card, 1, CardSeconds)->setDelay(CardDelay).setEase(engine::Ease::OutBack);
    Tweens::moveLocalY(card, CardY, CardSeconds)
        ->setDelay(CardDelay)
        .setEase(engine::Ease::OutBack);

    num_text->setText(std::to_string(CardNumber));
    UIController::Vibrate("MediumImpact");
}

void Page_GetCard::ShowAllCards() {
    numGO->setActive(false);
    Tweens::moveLocalY(AllBoxesTrans.get(), BoxEndY, BoxEndSeconds)->setEase(engine::Ease::OutBack);
    CardTrans->setActive(false);
    // Cards are opened and moved only once the row is unfolded, at 0.7 seconds. With five cards
    // the last one starts sliding 0.5 later and arrives at 1.5 seconds, just as the close button
    // begins to fade in. Changing the row's timings means checking CloseDelay too.
    Tweens::scaleY(FinalAllCards.get(), 1, RowSeconds)->setDelay(RowDelay).onComplete(this, [this] {
        // The shorter list decides, so cards beyond the available slots are not shown here, though
        // they were already given in StartDrawCard.
        const size_t slots = std::min(GetCards.size(), AllCardsScript.size());
        for (size_t i = 0; i < slots; ++i) {
            const auto at = static_cast<float>(i);
            AllCardsScript[i]->OpenCard(GetCards[i]);
            UiTweens::anchorPosX(&engine::RectTransform::of(*AllCardsTrans[i]), 0, SlotMoveSeconds)
                ->setDelay(at * SlotMoveStagger);
            UiTweens::fade(AllCardsCG[i].get(), 1, SlotFadeSeconds)->setDelay(at * SlotFadeStagger);
        }
    });
    PressFeedback::PlayEffect("upgrade01");
    engine::CanvasGroup* close = closeButtonCG.get();
    // The button's object stays inactive through the delay and is activated as the fade starts, so
    // the page cannot be left by it earlier.
    UiTweens::fade(close, 1, CloseSeconds)->setDelay(CloseDelay).onStart(this, [close] {
        close->object().setActive(true);
    });
}
