#include "tests/rewards/MissionFixture.hpp"

#include <gtest/gtest.h>

#include "battle/Page_GetCard.hpp"
#include "data/AdsInitializer.hpp"
#include "data/Constants.hpp"
#include "data/DBManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/RewardedAds.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "screens/UIController.hpp"

namespace mission_testing {

using engine::Object;

namespace {
// The page's fade through black is over by then.
constexpr double kOpenSeconds = 1.2;
}  // namespace

engine::DateTime never() {
    return ObjectInSceenInfo::StartingDateTime;
}

MissionScreen::MissionScreen()
    : builds_(std::make_shared<std::map<std::string, int>>()),
      cardPage_(std::make_shared<CardPageOpening>()) {
    // The clock is set before the services are added, so nothing they do at start-up sees another
    // day.
    f.app.setLocalTime(kToday);
    // The failure switch belongs to the ad class and not to this fixture, so a value left by an
    // earlier test is cleared.
    engine::RewardedAds::setLoadFailure(false);
    f.services->addComponent<DBManager>()->memoryOnly = true;
    f.services->addComponent<AdsInitializer>();
    f.app.setScreenSize(1080, 1920);
    Object* canvas = Object::create("canvas");
    canvas->addComponent<engine::Canvas>()->setReferenceResolution({1125, 2436});
    // The builder holds its own share of the counter map, because the catalogue keeps the builder
    // and may call it independently of this object's lifetime.
    engine::ResourceCatalog::registerBuilder("PagePrefab_Index", [builds = builds_] {
        ++(*builds)["PagePrefab_Index"];
        auto o = Object::createDetached("PagePrefab_Index");
        engine::RectTransform::of(*o).stretchToParent();
        return o;
    });
    const auto userDb = f.userDb();
    engine::ResourceCatalog::registerBuilder("PagePrefab_GetCard", [builds = builds_,
                                                                    opening = cardPage_, userDb] {
        ++(*builds)["PagePrefab_GetCard"];
        opening->cardNumber = Page_GetCard::CardNumber;
        // Reads the rows from the database and not from memory, at the moment the card page is
        // built. This is what lets a test tell whether the claim was stored before the page
        // opened.
        for (int id = Constants::Mission_Cont_Produce; id <= Constants::Mission_Cont_Use; ++id) {
            opening->storedGetDate[id] = data_testing::column(
                userDb, "SELECT get_date FROM MissionRecord WHERE id = ?", {id})[0];
            opening->storedAccNum[id] = data_testing::scalar(
                userDb, "SELECT last_acc_num FROM MissionRecord WHERE id = ?", {id});
        }
        auto o = Object::createDetached("PagePrefab_GetCard");
        engine::RectTransform::of(*o).stretchToParent();
        return o;
    });
    register_PagePrefab_Mission();
    // The records arrive over some frames. setRecord() and the badge count need them, so
    // construction does not go on until the dictionary is filled.
    EXPECT_TRUE(f.app.runUntil([] { return !Page_Mission::missionDict.empty(); }, 600));
    // The manager stays detached until its canvas and mask are assigned; attaching it earlier
    // could start it with those fields empty.
    auto manager = Object::createDetached("manager");
    auto* ui = manager->addComponent<UIController>();
    ui->PAGE_TRANS = canvas;
    ui->WINDOW_TRANS = canvas;
    ui->COVER_TRANS = canvas;
    // The round mask that the card page opens through.
    Object* mask = Object::create("Mask", canvas);
    ui->MaskGO = mask;
    ui->MaskTrans = Object::create("MaskTrans", mask);
    ui->MaskFinalGO = Object::create("MaskFinal", mask);
    Object::attach(std::move(manager), nullptr);
    // Waits for the manager's first page, so that a test's own page change starts from a settled
    // hub.
    EXPECT_TRUE(f.app.runUntil([] { return !UIController::me->prevPageGO.empty(); }, 60));
}

void MissionScreen::setRecord(int id, const engine::DateTime& getDate,
                              const engine::DateTime& lastDoDate, int lastDoNum,
                              const engine::DateTime& lastAccDate, int lastAccNum) {
    // A reference into the shared dictionary, so the assignment below changes the record the page
    // reads. An id that was not loaded throws.
    Data_Mission& record = Page_Mission::missionDict.at(id);
    record = Data_Mission(id, getDate, lastDoDate, lastDoNum, lastAccDate, lastAccNum);
    f.db().UpdateMissionRecord(record);
}

Page_Mission& MissionScreen::open() {
    UIController::openPage(Constants::mission, nullptr, UIController::TransitionFadeBlack);
    // The page is built some frames after the request. With an earlier missions page still alive
    // this would end at once, so leave that page first.
    EXPECT_TRUE(f.app.runUntil([] { return Page_Mission::me.get() != nullptr; }, 300));
    f.app.advance(kOpenSeconds);
    return *Page_Mission::me;
}

Item_Mission& MissionScreen::row(int id) {
    // Needs an open page. Rows are stored in id order, so the id serves as the index, and an id
    // outside the list throws.
    return *Page_Mission::me->item_Missions.at(static_cast<size_t>(id));
}

void MissionScreen::moveToDay(const engine::DateTime& day) {
    // Keeps only the date of the argument: a day passed with any other hour still becomes nine
    // o'clock.
    f.app.setLocalTime(engine::DateTime(day.year(), day.month(), day.day(), 9));
}

std::string MissionScreen::stored(int id, const std::string& column) const {
    // The column name is joined into the query, so it must be a real column; the id is bound as a
    // parameter. A mission without a stored row makes at(0) throw.
    return data_testing::column(f.userDb(), "SELECT " + column + " FROM MissionRecord WHERE id = ?",
                                {id})
        .at(0);
}

int MissionScreen::built(const std::string& resource) const {
    const auto it = builds_->find(resource);
    // A resource whose builder has not run has no entry and counts as 0.
    return it == builds_->end() ? 0 : it->second;
}

}  // namespace mission_testing
