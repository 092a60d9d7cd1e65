/*
 * Runs the prize reel from opening to leaving. start fills the strip through LotteryRules before
 * it spins, so the result is fixed before anything moves and the animation only reveals it. Spin
 * ends in ShowPrize, which fades the reel out for the enlarged prize, has CreditPrize pay it out
 * and sets the timer that leaves the page. The close buttons and that timer both go through Leave,
 * where leaving_ lets only the first successful one through.
 */
#include "rewards/Page_Lottery.hpp"

#include <optional>
#include <string>

#include "data/Constants.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UiTweens.hpp"
#include "rewards/Item_Lottery_Script.hpp"
#include "rewards/LotteryRules.hpp"
#include "screens/MoneyScript.hpp"
#include "screens/Page_Index.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/UIController.hpp"

using engine::Tweens;
using engine::UiTweens;

namespace {
const std::string kStartSound = "waiting_drum";
const std::string kStopSound = "victory02";
}  // namespace

void Page_Lottery::awake() {
    screen_parts::requireParts(*this, "Page_Lottery",
                               {{"closeButtons", closeButtons},
                                {"ParticleGO_Gold", ParticleGO_Gold},
                                {"ParticleGO_Diamond", ParticleGO_Diamond},
                                {"LotteryItemsParent", LotteryItemsParent},
                                {"All", All},
                                {"moneyCG", moneyCG},
                                {"lotteryCG", lotteryCG},
                                {"item_Lottery_BigCG", item_Lottery_BigCG},
                                {"item_Lottery_Script_Big", item_Lottery_Script_Big},
                                {"moneyScript", moneyScript}});
}

void Page_Lottery::start() {
    ParticleGO_Gold->setActive(false);
    ParticleGO_Diamond->setActive(false);
    for (const auto& close : closeButtons) {
        close->onClick.add(this,
                           [this] { Leave(Constants::index, UIController::TransitionFadeBlack); });
    }
    FillCells();
    Spin();
}

void Page_Lottery::FillCells() {
    item_Lottery_Scripts.clear();
    for (Item_Lottery_Script* cell :
         LotteryItemsParent->getComponentsInChildren<Item_Lottery_Script>()) {
        item_Lottery_Scripts.emplace_back(cell);
    }
    const int count = static_cast<int>(item_Lottery_Scripts.size());
    const std::vector<int> kinds = LotteryRules::DrawCellKinds(count, type_num);
    for (size_t i = 0; i < kinds.size(); ++i) {
        item_Lottery_Scripts[i]->SetStatus(kinds[i]);
    }
    // The big item takes the winning cell's kind, so the enlarged prize matches the one in the
    // frame. Index 68 needs a strip of at least 69 cells.
    if (LotteryRules::WinningCell < count) {
        item_Lottery_Script_Big->SetStatus(kinds[LotteryRules::WinningCell]);
    }
}

void Page_Lottery::Spin() {
    engine::Object* strip = All.get();
    // A move of z to where it is: only its end counts.
    Tweens::moveLocalZ(strip, 0, DrumDelay)->onComplete(this, [] {
        PressFeedback::PlayEffect(kStartSound);
    });
    // The strip moves in three legs, each started by the end of the one before so that no two
    // drive x at once: InCubic gathers speed, Linear holds it, OutBack runs a little past the stop
    // and comes back. Each target is a cell count times Space, negative because the strip travels
    // towards negative x.
    Tweens::moveLocalX(strip, -SpeedUpCells * Space, SpeedUpSeconds)
        ->setDelay(SpinDelay)
        .setEase(engine::Ease::InCubic)
        .onComplete(this, [this, strip] {
            Tweens::moveLocalX(strip, -RunCells * Space, RunSeconds)
                ->setEase(engine::Ease::Linear)
                .onComplete(this, [this, strip] {
                    Tweens::moveLocalX(strip, -StopCells * Space, StopSeconds)
                        ->setEase(engine::Ease::OutBack)
                        .onComplete(this, [this] { ShowPrize(); });
                });
        });
}

void Page_Lottery::ShowPrize() {
    engine::Object* big = &item_Lottery_Script_Big->object();
    UiTweens::fade(item_Lottery_BigCG.get(), 1, BigFadeSeconds)->setDelay(BigFadeDelay);
    Tweens::scaleTo(big, {BigScale, BigScale, BigScale}, BigScaleSeconds)
        ->setDelay(BigScaleDelay)
        .setEase(engine::Ease::OutBack);
    Tweens::moveLocalY(big, BigRiseY, BigRiseSeconds)->setDelay(BigRiseDelay);
    UiTweens::fade(lotteryCG.get(), 0, ReelFadeSeconds)
        ->setDelay(ReelFadeDelay)
        .onComplete(this, [] { PressFeedback::PlayEffect(kStopSound); });
    UiTweens::fade(moneyCG.get(), 1, MoneyFadeSeconds)
        ->setDelay(MoneyFadeDelay)
        .onComplete(this, [this] {
            ObjectInSceenInfo::getTweener(0)->onComplete(this, [this] { CreditPrize(); });
        });
    // Counted from the start of ShowPrize, not from the credit, so ExitDelay has to exceed
    // MoneyFadeDelay plus MoneyFadeSeconds for the payout to come first.
    ObjectInSceenInfo::getTweener(ExitDelay)->onComplete(this, [this] {
        const std::optional<int> book = Page_Index::selectedBookLevel
                                            ? std::optional<int>(Page_Index::selectedBookLevel->id)
                                            : std::nullopt;
        Leave(LotteryRules::ReturnPage(UIController::prevPage, book),
              UIController::TransitionRoundMask);
    });
}

void Page_Lottery::CreditPrize() {
    const int winner = LotteryRules::WinningCell;
    // The kind is read back from the winning cell itself, so the payout follows the status that
    // cell holds. With a start of 4 and five kinds it is (4 + 68) % 5 = 2, which adds 10 diamonds;
    // a missing cell gives -1, for which PrizeOf has no prize.
    const int kind = winner < static_cast<int>(item_Lottery_Scripts.size()) &&
                             item_Lottery_Scripts[static_cast<size_t>(winner)]
                         ? item_Lottery_Scripts[static_cast<size_t>(winner)]->GetStatus()
                         : -1;
    const auto prize = LotteryRules::PrizeOf(kind);
    if (!prize) {
        return;
    }
    // Compared as text, because currency is a plain char pointer. Whatever is not gold counts as
    // diamonds, which fits a table holding just these two.
    if (std::string(prize->currency) == Constants::IGC_gold) {
        moneyScript->AddGold(prize->amount);
    } else {
        moneyScript->AddDiamond(prize->amount);
    }
}

bool Page_Lottery::Leave(const std::string& page, int transition) {
    if (leaving_) {
        return false;
    }
    UIController::openPage(page, &object(), transition);
    // A page that is not built yet does not open: the learner stays, with the close button.
    if (!UIController::me || UIController::me->nowPage != page) {
        return false;
    }
    // Set only after the page has really changed, so an attempt that opened nothing can be
    // repeated.
    leaving_ = true;
    return true;
}
