/*
 * Builds the small world in which the ranking widgets are tested and feeds it input. The
 * constructor points the settings at the test server, adds the store and sound manager, registers
 * the prefabs and writes the learner's id and name. A ranking then reaches the page through its
 * static cache, while typed text goes to whichever field has the focus.
 */
#include "tests/rewards/RankStage.hpp"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "data/DBManager.hpp"
#include "data/ServerSettings.hpp"
#include "data/SoundManager.hpp"
#include "engine/Preferences.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/InputField.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Page_Rank.hpp"
#include "rewards/Window_UserName.hpp"

namespace rank_testing {

using Json = JsonText::Json;

namespace {

Json row(const std::string& dbid, const std::string& name, int num) {
    return Json::object({{"dbid", dbid}, {"name", name}, {"num", num}});
}

}  // namespace

// In star_num the learner ties with "c" at 40, and the name of "a" carries markup there but is
// plain in the other lists.
Json rankingReply() {
    return Json::object(
        {{"status", 1},
         {"profile", Json::array({"小安", 40, 7, 3})},
         {"me", Json::array({"me1", 2, 3, 9})},
         {"star_num", Json::array({row("a", "<b>阿明</b>", 50), row("me1", "小安", 40),
                                   row("c", "小華", 40), row("d", "大雄", 30)})},
         {"correct_num",
          Json::array({row("a", "阿明", 9), row("c", "小華", 8), row("me1", "小安", 7)})},
         {"total_defeats", Json::array({row("a", "阿明", 20)})}});
}

RankStage::RankStage(const std::string& name) {
    testing_support::useTestCipherKey();
    ::unsetenv(ServerSettings::kEventServerVariable);
    ::unsetenv(ServerSettings::kSheetEndpointVariable);
    engine::Preferences::reload();
    // Both variables are cleared first, so that an address from the shell running the tests is not
    // picked up.
    ServerSettings::SetCommandLine(server.baseUrl(), "");
    f.app.setScreenSize(1080, 1920);
    auto* store = f.services->addComponent<DBManager>();
    store->memoryOnly = true;
    f.services->addComponent<SoundManager>();
    canvas = engine::Object::create("canvas");
    canvas->addComponent<engine::Canvas>()->setReferenceResolution({1080, 1920});
    register_ItemPrefab_Rank();
    register_PagePrefab_Rank();
    // The store's instance pointer is used right below without a check, so a frame runs first.
    f.app.step();
    DBManager::instance->SetMyData("dbid", "me1");
    DBManager::instance->SetMyData("name", name);
}

// The body runs before the members are destroyed, so the server stops while the app still exists.
RankStage::~RankStage() {
    server.stop();
}

Page_Rank* RankStage::openRankPage(const Json& reply) {
    // The cache has to be filled before the page is built, because the page takes its ranking from
    // it.
    Page_Rank::json_data = reply;
    engine::ResourceCatalog::instantiate("PagePrefab_Rank", canvas);
    f.app.advance(0.5);
    return Page_Rank::me.get();
}

void RankStage::typeWithInputMethod(Window_UserName& window, const std::string& composition,
                                    const std::string& text) {
    // The two receive calls are static and name no field, so this one must be active before them.
    window.nameInput->activate();
    window.nameInput->setText("");
    engine::InputField::receiveComposition(composition);
    engine::InputField::receiveText(text);
}

void RankStage::type(Window_UserName& window, const std::string& text) {
    window.nameInput->setText(text);
}

std::string RankStage::storedName() {
    return DBManager::instance->GetMyData("name");
}

bool RankStage::pumpUntil(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // A condition that already holds runs no frame. It is evaluated once more after the loop, so
    // it should have no side effects.
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        f.app.step();
        std::this_thread::sleep_for(2ms);
    }
    return condition();
}

}  // namespace rank_testing
