/*
 * Shows one mission as a row and lets the learner watch its ad or collect its reward. Init looks
 * up the shared record in Page_Mission::missionDict, writes the text through Description and
 * passes the status to SetStatus, which alone decides buttons, colours and pictures. WatchAd
 * credits a view and runs Init again; Claim grants currency or opens the card page and resets the
 * record. Mission ids are compared by order, so their sequence in Constants matters to the text
 * and to the kind of reward.
 */
#include "rewards/Item_Mission.hpp"

#include <array>

#include "battle/Page_GetCard.hpp"
#include "data/AdsInitializer.hpp"
#include "data/Constants.hpp"
#include "data/DataBaseScript.hpp"
#include "engine/BoundCallback.hpp"
#include "engine/LocalClock.hpp"
#include "engine/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "rewards/Page_Mission.hpp"
#include "screens/MoneyScript.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/Theme.hpp"
#include "screens/UIController.hpp"

namespace {

/// A mission's row text while in progress or collectable, and once collected.
struct RowText {
    const char* inProgress;
    // Uses the target for both numbers, because Claim has set the record's own counts to 0 by
    // then.
    const char* done;
};

// Index = mission id; the daily gift's text is the row resource's.
constexpr std::array<RowText, Constants::Total_Missions> kTexts = {{
    {"", ""},
    {"看{0}個廣告({1}/{0})", "看{0}個廣告({0}/{0})"},
    {"學習新課({1}/{0})", "學習新課({0}/{0})"},
    {"複習舊課({1}/{0})", "複習舊課({0}/{0})"},
    {"波奇({1}/{0})", "波奇({0}/{0})"},
    {"摧毀堡壘({1}/{0})", "摧毀堡壘({0}/{0})"},
    {"使用{0}分鐘({1}/{0})", "使用{0}分鐘({0}/{0})"},
    {"累計{0}天每天完成{1}課({2}/{0})", "累計{0}天每天完成{1}課({0}/{0})"},
    {"累計{0}天每天使用{1}分鐘({2}/{0})", "累計{0}天每天使用{1}分鐘({0}/{0})"},
    {"連續{0}天每天生產{1}個英雄({2}/{0})", "連續{0}天每天生產{1}個英雄({0}/{0})"},
    {"連續{0}天每天答對{1}題({2}/{0})", "連續{0}天每天答對{1}題({0}/{0})"},
    {"連續{0}天使用({1}/{0})", "連續{0}天使用({0}/{0})"},
}};

/// The format with {0}, {1} and {2} replaced by the values.
std::string fill(std::string_view format, const std::array<int, 3>& values) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        // The length is tested before the two characters ahead are read, so a brace at the end of
        // the format is copied. Only {0} to {2} are replaced, which keeps the index inside the
        // three values.
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' &&
            format[i + 1] >= '0' && format[i + 1] <= '2') {
            out += std::to_string(values[static_cast<size_t>(format[i + 1] - '0')]);
            i += 2;
        } else {
            out += format[i];
        }
    }
    return out;
}

// Compares calendar dates, not elapsed time: 23:59 yesterday is already another day at 00:01.
bool isToday(const engine::DateTime& day) {
    return day.date() == engine::LocalClock::now().date();
}

// The plain colours of the look table.
constexpr engine::Color kWhite = screens::theme::White;
constexpr engine::Color kBlack = screens::theme::Black;
constexpr size_t kColours = 4;

}  // namespace

std::string Item_Mission::Description(const Data_Mission& record, int status) {
    // Past this check the id is below Total_Missions, the size of kTexts, so the index that
    // follows stays within the table.
    if (record.id <= Constants::Mission_Daily_Gift || record.id >= Constants::Total_Missions) {
        return {};
    }
    const RowText& text = kTexts[static_cast<size_t>(record.id)];
    const char* format = status == Constants::Status_Done ? text.done : text.inProgress;
    // Ids up to this one are daily missions with a single target; the later ones count days and
    // take their numbers from require2Dict.
    if (record.id <= Constants::Mission_Daily_UseTime) {
        // A count from an earlier day is not today's: the next credit starts it again at 0.
        const bool stale = status == Constants::Status_Lock && !isToday(record.lastDoDate);
        // With a target of 3 and 2 done today, "學習新課({1}/{0})" becomes "學習新課(2/3)"; a stale count
        // gives "(0/3)". The last value fills no placeholder in the daily texts.
        return fill(format,
                    {Page_Mission::requireDict.at(record.id), stale ? 0 : record.lastDoNum, 0});
    }
    const Page_Mission::Target target = Page_Mission::require2Dict.at(record.id);
    // This text has no daily amount, so the day count moves up to {1} and the target is the
    // constant UseDays.
    if (record.id == Constants::Mission_Cont_Use) {
        return fill(format, {UseDays, record.lastAccNum, 0});
    }
    // y is the number of days and x the amount for each day. With y 7, x 2 and 3 days gathered,
    // the lesson text reads "累計7天每天完成2課(3/7)".
    return fill(format, {target.y, target.x, record.lastAccNum});
}

void Item_Mission::awake() {
    if (!screen_parts::requireParts(*this, "Item_Mission",
                                    {{"CG", CG},
                                     {"LockGO", LockGO},
                                     {"DoneGO", DoneGO},
                                     {"PlayButton", PlayButton},
                                     {"GetButton", GetButton},
                                     {"descriptionText", descriptionText},
                                     {"iconBG", iconBG},
                                     {"iconImg", iconImg},
                                     {"Text_Gold", Text_Gold},
                                     {"Text_Diamond", Text_Diamond},
                                     {"Text_Special", Text_Special},
                                     {"bgGOs", bgGOs},
                                     {"goldImage", goldImage},
                                     {"diamondImage", diamondImage}})) {
        return;
    }
    // SetStatus indexes colours 0 to 3 and pictures 0 and 1 without further checks. Disabling the
    // row makes Init and SetStatus return before they get that far.
    if (color.size() < kColours || goldSP.size() < 2 || diamondSP.size() < 2) {
        engine::Log::error("Item_Mission on " + object().name() +
                           ": needs 4 colours and 2 pictures of each reward image");
        setEnabled(false);
    }
}

void Item_Mission::start() {
    PlayButton->onClick.add(this, [this] { WatchAd(); });
    GetButton->onClick.add(this, [this] { Claim(); });
}

// May be called again on the same row, as WatchAd does to show a new count.
void Item_Mission::Init(int id_) {
    if (!enabled()) {
        return;
    }
    id = id_;
    const auto it = Page_Mission::missionDict.find(id);
    if (it == Page_Mission::missionDict.end()) {
        engine::Log::error("Item_Mission: no record of mission " + std::to_string(id));
        return;
    }
    const int status = it->second.GetStatus();
    // The daily gift keeps the text from its row resource; Description would return an empty one.
    if (id != Constants::Mission_Daily_Gift) {
        descriptionText->setText(Description(it->second, status));
    }
    SetStatus(status);
}

void Item_Mission::SetStatus(int status) {
    // An unknown status leaves the row looking as it did.
    if (!enabled() || status < Constants::Status_Lock || status > Constants::Status_Done) {
        return;
    }
    const bool inProgress = status == Constants::Status_Lock;
    const bool done = status == Constants::Status_Done;
    // Only the ad mission can be worked on from the row itself, so it shows the play button where
    // the other missions in progress show LockGO.
    const bool adToWatch = inProgress && id == Constants::Mission_Daily_ADs;
    // Rows that wait for the learner (an ad to watch, a reward to collect) drop their light
    // background and show white on the row's colour.
    const bool lit = adToWatch || status == Constants::Status_Get;

    LockGO->setActive(inProgress && !adToWatch);
    PlayButton->object().setActive(adToWatch);
    GetButton->object().setActive(status == Constants::Status_Get);
    DoneGO->setActive(done);
    if (done) {
        for (const auto& group : CG) {
            group->alpha = DoneAlpha;
        }
    }
    // A lit row swaps the icon's two colours: color[3] moves from the background to the picture.
    iconBG->setColor(lit ? kWhite : color[3]);
    iconImg->setColor(lit ? color[3] : kWhite);
    // Lit and done exclude each other, so the order of the two tests does not matter. The reward
    // labels below follow the same pattern, with their own colour while the mission is locked.
    descriptionText->setColor(lit ? kWhite : done ? color[3] : kBlack);
    Text_Gold->setColor(lit ? kWhite : done ? color[3] : color[0]);
    Text_Diamond->setColor(lit ? kWhite : done ? color[3] : color[1]);
    Text_Special->setColor(lit ? kWhite : done ? color[3] : color[1]);
    for (const auto& bg : bgGOs) {
        bg->setActive(!lit);
    }
    const size_t sprite = done ? 1 : 0;
    goldImage->picture = goldSP[sprite];
    diamondImage->picture = diamondSP[sprite];
}

void Item_Mission::WatchAd() {
    if (!AdsInitializer::me) {
        return;
    }
    // The view is credited whenever it ends, even when the learner has left the page by then;
    // only a row that is still shown shows the new count.
    const int shown = id;
    auto refresh = engine::boundTo(this, [this, shown] { Init(shown); });
    AdsInitializer::me->LoadRewardedAd([refresh] {
        // Credits the view before the refresh, so that Init looks the record up after the change.
        Page_Mission::AddMissionValue(Constants::Mission_Daily_ADs, 1);
        refresh();
    });
}

// Does not test the status itself: it relies on SetStatus showing GetButton only for a reward that
// waits. Setting the row to done hides the button again.
void Item_Mission::Claim() {
    const auto it = Page_Mission::missionDict.find(id);
    if (it == Page_Mission::missionDict.end()) {
        return;
    }
    // Missions from Mission_Cont_Produce onwards pay in cards, the earlier ones in gold or
    // diamonds.
    const bool cards = id >= Constants::Mission_Cont_Produce;
    if (!cards) {
        GrantCurrency();
    }
    Data_Mission& record = it->second;
    // Both counts go back to 0 whichever of them the mission uses, and getDate keeps the day of
    // collection without its time. The record is a reference into missionDict, so other users of
    // the dictionary see the change at once.
    record.lastDoNum = 0;
    record.getDate = engine::LocalClock::now().date();
    record.lastAccNum = 0;
    SetStatus(Constants::Status_Done);
    if (DataBaseScript::me) {
        // Saved after the changes above, so the database receives the reset counts and the new
        // date.
        DataBaseScript::me->UpdateMissionRecord(record);
    }
    if (cards) {
        // Stored first: the card page gives the cards as soon as it starts.
        OpenCardPage();
    }
}

void Item_Mission::GrantCurrency() {
    // The currency display belongs to the mission page, so it can be reached only while that page
    // exists.
    MoneyScript* money = Page_Mission::me ? Page_Mission::me->moneyScript.get() : nullptr;
    if (money == nullptr) {
        engine::Log::error("Item_Mission: no currency display to grant through");
        return;
    }
    // The ad mission is the only one paid in diamonds; the others that reach this method get gold.
    if (id == Constants::Mission_Daily_ADs) {
        money->AddDiamond(DiamondReward);
    } else {
        money->AddGold(GoldReward);
    }
}

void Item_Mission::OpenCardPage() {
    // The number is set before the page opens, because the page reads it when it starts.
    // Mission_Cont_Produce earns FewCards, the missions after it ManyCards.
    Page_GetCard::CardNumber = id == Constants::Mission_Cont_Produce ? FewCards : ManyCards;
    UIController::openPage(Constants::getcard, nullptr, UIController::TransitionRoundMask);
}
