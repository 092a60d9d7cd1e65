#include "tests/rewards/LotteryStage.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "data/Constants.hpp"
#include "data/DBManager.hpp"
#include "data/Data_Level.hpp"
#include "data/SoundManager.hpp"
#include "engine/Files.hpp"
#include "engine/Platform.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioService.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"
#include "tests/support/SilentWav.hpp"

namespace rewards_testing {

using engine::Object;

namespace {
constexpr int kFramesPerSecond = 60;
}  // namespace

LotteryStage::LotteryStage() : builds_(std::make_shared<std::map<std::string, int>>()) {
    app.setScreenSize(1080, 1920);
    const auto package = app.dataDir() / "package";
    const auto sounds = package / SoundManager::SoundsFolder;
    std::filesystem::create_directories(sounds);
    for (const char* key : {"waiting_drum", "victory02", "magic01"}) {
        engine::Files::writeAtomically(sounds / (std::string(key) + ".wav"),
                                       testing_support::silentWav(0.1));
    }
    engine::Platform::setPackageDir(package);

    auto store = Object::createDetached("store");
    store->addComponent<DBManager>()->memoryOnly = true;
    Object::attach(std::move(store), nullptr);
    Object::create("sound")->addComponent<SoundManager>();
    canvas = Object::create("canvas");
    canvas->addComponent<engine::Canvas>()->setReferenceResolution({1080, 1920});
    for (const char* name : {"PagePrefab_Index", "PagePrefab_CourseList", "PagePrefab_MyWord",
                             "PagePrefab_GameMenu"}) {
        engine::ResourceCatalog::registerBuilder(name, [name, builds = builds_] {
            ++(*builds)[name];
            auto o = Object::createDetached(name);
            engine::RectTransform::of(*o).stretchToParent();
            return o;
        });
    }
    register_PagePrefab_Lottery();
    register_ImagePrefab_Black();

    auto manager = Object::createDetached("manager");
    auto* ui = manager->addComponent<UIController>();
    ui->PAGE_TRANS = canvas;
    ui->WINDOW_TRANS = canvas;
    ui->COVER_TRANS = canvas;
    ui->BLACK_TRANS = canvas;  // the overlay that darkens the screen while pages change
    // The round mask that the reel leaves through.
    Object* mask = Object::create("Mask", canvas);
    ui->MaskGO = mask;
    ui->MaskTrans = Object::create("MaskTrans", mask);
    ui->MaskFinalGO = Object::create("MaskFinal", mask);
    Object::attach(std::move(manager), nullptr);
    EXPECT_TRUE(app.runUntil([] { return !UIController::me->prevPageGO.empty(); }, 60));
    builds_->clear();  // the hub the manager starts on
}

Page_Lottery* LotteryStage::open(const std::string& prevPage, std::optional<int> book,
                                 unsigned long long seed) {
    UIController::prevPage = prevPage;
    Page_Index::selectedBookLevel.reset();
    if (book) {
        Page_Index::selectedBookLevel = Data_Level(*book, "書", 10);
    }
    UIController::openPage("lottery", nullptr, UIController::TransitionFadeBlack);
    app.seed(seed);
    page = nullptr;
    EXPECT_TRUE(app.runUntil(
        [this] {
            const auto pages = engine::World::instance().findAll<Page_Lottery>();
            page = pages.empty() ? nullptr : pages.front();
            return page && !page->item_Lottery_Scripts.empty();
        },
        300));
    frames_ = 0;
    goldBefore_ = DBManager::GetFunds(Constants::IGC_gold);
    diamondsBefore_ = DBManager::GetFunds(Constants::IGC_diamond);
    engine::AudioService::clearPlayed();
    return page.get();
}

void LotteryStage::at(double t) {
    const int target = static_cast<int>(std::ceil(t * kFramesPerSecond - 1e-6));
    ASSERT_GE(target, frames_) << "the clock runs forward only";
    app.step(target - frames_);
    frames_ = target;
}

int LotteryStage::built(const std::string& resource) const {
    const auto it = builds_->find(resource);
    return it == builds_->end() ? 0 : it->second;
}

int LotteryStage::goldGained() const {
    return DBManager::GetFunds(Constants::IGC_gold) - goldBefore_;
}

int LotteryStage::diamondsGained() const {
    return DBManager::GetFunds(Constants::IGC_diamond) - diamondsBefore_;
}

std::vector<std::string> LotteryStage::played() {
    std::vector<std::string> clips;
    for (const auto& sound : engine::AudioService::played()) {
        clips.push_back(sound.clip);
    }
    return clips;
}

std::string LotteryStage::nowPage() {
    return UIController::me ? UIController::me->nowPage : std::string();
}

}  // namespace rewards_testing
