// The player-data store: the stored document and its text form, the currencies, levels and name,
// the update event, the request payloads and the store key's configuration.

#include "data/DBManager.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "data/DataBaseScript.hpp"
#include "data/GameManager.hpp"
#include "engine/Object.hpp"
#include "engine/Preferences.hpp"
#include "engine/World.hpp"
#include "tests/support/DataFixture.hpp"
#include "tests/support/FakeEndpoint.hpp"
#include "tests/support/HeadlessApp.hpp"

namespace {

using Json = DBManager::Json;
using engine::Preferences;

// Has to use the key that useTestCipherKey() sets for the store. With any other, storeDocument()
// would write data the store cannot read, and storedText() would report everything as
// undecipherable.
PayloadCipher testCipher() {
    return *PayloadCipher::withKey(testing_support::kTestCipherKey);
}

// Store instance, update event and preferences are all static, so this fixture resets them for
// each test and offers ways to start, restart and look behind the store.
class DBManagerTest : public ::testing::Test {
protected:
    DBManagerTest() {
        testing_support::useTestCipherKey();
        // Preferences are held in memory between calls; reading them again drops what an earlier
        // test left there.
        Preferences::reload();
        DBManager::updatedDataEvent.clear();
        DBManager::updatedDataEvent.add([this](const std::string& key) { events.push_back(key); });
    }
    // The listener added in the constructor captures this, so it must not outlive the fixture.
    ~DBManagerTest() override { DBManager::updatedDataEvent.clear(); }

    /// A store made as the title screen makes it: its start loads or creates the document.
    DBManager& startStore() {
        // The object is already in the tree, so the store starts within addComponent() and tests
        // can read it at once without running a frame.
        engine::Object* object = engine::Object::create("Store");
        return *object->addComponent<DBManager>();
    }

    /// A store whose resource settings are changed before it starts.
    DBManager& startStore(const std::function<void(DBManager&)>& configure) {
        // A detached tree does not start its components. That leaves time to change the settings;
        // attach() then starts the store with them.
        auto tree = engine::Object::createDetached("Store");
        configure(*tree->addComponent<DBManager>());
        return *engine::Object::attach(std::move(tree), nullptr)->getComponent<DBManager>();
    }

    /// The app quits and starts again: the store is gone and the preferences are read afresh.
    DBManager& restart() {
        // Destroys the old store first and runs a frame, so that it is gone before the new one
        // starts. Without an old store this step is skipped, so restart() also serves as a first
        // start.
        if (engine::Object* object = app.find("Store")) {
            engine::Object::destroy(object);
            app.step();
        }
        // Reads the file again, so a value that was set but never flushed is lost here, just as it
        // would be when the app quits.
        Preferences::reload();
        events.clear();
        return startStore();
    }

    // Enciphers the text as the store would and flushes it, so it survives the reload in
    // restart(). It goes past any running store, which keeps its own document in memory.
    static void storeDocument(const std::string& text) {
        Preferences::setString("data", testCipher().encrypt(text));
        Preferences::flush();
    }

    // Reads what is in the preferences, not what the running store holds, so it shows whether a
    // change was really written.
    static std::string storedText() {
        return testCipher().decrypt(Preferences::getString("data")).value_or("<undecipherable>");
    }

    testing_support::HeadlessApp app;
    // The key passed with each update, in order. A level or text member passes its own id.
    std::vector<std::string> events;
};

// With nothing stored, the start makes a document with the configured starting amounts and a
// random id, writes it at once, and raises a single event for it.
TEST_F(DBManagerTest, FirstLaunchCreatesAndWritesTheDocument) {
    DBManager& store = startStore();

    EXPECT_EQ(DBManager::instance.get(), &store);
    EXPECT_EQ(DBManager::GetFunds("gold"), 200);
    EXPECT_EQ(DBManager::GetFunds("diamond"), 5);
    const std::string id = store.GetMyData("dbid");
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    EXPECT_EQ(store.GetMyData("name"), "");
    // The exact text also fixes the order of the members. The id is taken from the store, since it
    // differs on each first launch.
    EXPECT_EQ(storedText(),
              "{\"Currency\":{\"gold\":\"200\", \"diamond\":\"5\"}, \"Player\":{}, "
              "\"dbid\":\"" +
                  id + "\", \"name\":\"\"}");
    EXPECT_EQ(events, std::vector<std::string>{""});
    EXPECT_TRUE(app.logged("SAVE: START"));
}

// Nothing is saved explicitly before the restart, so each change must have reached the file by
// itself. The gold is the starting 200 plus 30.
TEST_F(DBManagerTest, TheNextLaunchReadsTheSameDocument) {
    DBManager& first = startStore();
    const std::string id = first.GetMyData("dbid");
    DBManager::IncreaseFunds("gold", 30);
    DBManager::IncreasePlayerData("hero0_level", 2);
    first.SetMyData("name", "小明");

    DBManager& second = restart();

    EXPECT_EQ(second.GetMyData("dbid"), id);
    EXPECT_EQ(second.GetMyData("name"), "小明");
    EXPECT_EQ(DBManager::GetFunds("gold"), 230);
    EXPECT_EQ(DBManager::GetPlayerData("hero0_level"), 2);
}

TEST_F(DBManagerTest, TwoInstallsGetDifferentPlayerIds) {
    const std::string first = startStore().GetMyData("dbid");
    // Removing the stored document and flushing stands for a second install. Without the flush,
    // the reload in restart() would bring the old document back.
    Preferences::deleteKey("data");
    Preferences::flush();
    EXPECT_NE(restart().GetMyData("dbid"), first);
}

TEST_F(DBManagerTest, ReadsStoredNumbersAsNumbersOrAsText) {
    storeDocument(
        "{\"Currency\":{\"gold\":150,\"diamond\":\"7\"},\"Player\":{\"hero0_level\":2,"
        "\"sp1_level\":\"3\"},\"dbid\":\"abc\",\"name\":\"小明\"}");
    DBManager& store = startStore();

    EXPECT_EQ(DBManager::GetFunds("gold"), 150);
    EXPECT_EQ(DBManager::GetFunds("diamond"), 7);
    EXPECT_EQ(DBManager::GetPlayerData("hero0_level"), 2);
    EXPECT_EQ(DBManager::GetPlayerData("sp1_level"), 3);
    EXPECT_EQ(store.GetMyData("dbid"), "abc");
    EXPECT_EQ(store.GetMyData("name"), "小明");
    // A document that mixes the two forms is an ordinary one, so no copy of it may be set aside.
    EXPECT_FALSE(Preferences::hasKey("data.bad"));
}

// The stored 80 gold stays as it is; only the missing diamonds are filled in with their starting
// 5. The missing "Player" member does not count as damage either.
TEST_F(DBManagerTest, AStoredDocumentMissingACurrencyGetsItsStartingAmount) {
    storeDocument("{\"Currency\":{\"gold\":\"80\"}, \"dbid\":\"abc\", \"name\":\"\"}");
    startStore();
    EXPECT_EQ(DBManager::GetFunds("gold"), 80);
    EXPECT_EQ(DBManager::GetFunds("diamond"), 5);
}

// In all four cases a copy is kept and the run begins with a fresh document. The difference lies
// in "data" itself: contents that no key could make sense of are replaced, while data that another
// key may open stays in place and the run stores nothing.
TEST_F(DBManagerTest, StoredDataThatCannotBeReadIsKeptAndNeverWrittenOver) {
    const std::string valid = "{\"Currency\":{\"gold\":\"999\"}, \"dbid\":\"abc\", \"name\":\"\"}";
    const struct {
        const char* what;
        std::string stored;
        bool broken;  // bad contents, as against data that another key may read
    } cases[] = {
        {"not Base64", "this is not base64", true},
        {"another key", PayloadCipher::withKey("WrongKey")->encrypt(valid), false},
        {"not JSON", testCipher().encrypt("{\"Currency\":"), true},
        {"not an object", testCipher().encrypt("[1, 2]"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears every slot left by the case before, so that this case's copy lands in the first
        // one, "data.bad".
        for (int i = 0; i < DBManager::kUnreadableCopies; ++i) {
            Preferences::deleteKey(DBManager::UnreadableCopyKey(i));
        }
        Preferences::setString("data", c.stored);
        Preferences::flush();
        app.clearLog();

        DBManager& store = restart();

        EXPECT_EQ(Preferences::getString("data.bad"), c.stored);
        EXPECT_TRUE(app.loggedError("kept aside as \"data.bad\""));
        EXPECT_EQ(DBManager::GetFunds("gold"), 200);
        EXPECT_EQ(store.GetMyData("dbid").size(), 32u);
        EXPECT_EQ(store.holdingStoredData(), !c.broken);
        if (c.broken) {
            EXPECT_TRUE(JsonText::parseObject(storedText())) << "the new document is stored";
        } else {
            // A change is what would normally cause a write, so this tries to provoke one while
            // the store is holding the old data.
            DBManager::IncreaseFunds("gold", 5);
            EXPECT_EQ(Preferences::getString("data"), c.stored) << "never written over";
        }
    }
}

// A wrong key must be a passing trouble. After two such runs the right key finds the old document
// untouched: 200 + 130 = 330 gold and 5 + 7 = 12 diamonds, without the gold added in between.
TEST_F(DBManagerTest, ALaunchWithAnotherKeyCostsNothingAtTheNextLaunchWithTheRightOne) {
    DBManager& first = startStore();
    DBManager::IncreaseFunds("gold", 130);
    DBManager::IncreaseFunds("diamond", 7);
    DBManager::IncreasePlayerData("hero0_level", 3);
    const std::string id = first.GetMyData("dbid");

    // Twice with the wrong key: each run starts afresh in memory and stores none of it.
    ::setenv(DBManager::kKeyVariable, "WrongKey", 1);
    // The second round meets the same unreadable text again and must recognise it, or each launch
    // would use up another slot for copies.
    for (int launch = 0; launch < 2; ++launch) {
        DBManager& wrong = restart();
        EXPECT_TRUE(wrong.holdingStoredData());
        EXPECT_NE(wrong.GetMyData("dbid"), id);
        DBManager::IncreaseFunds("gold", 1);
    }
    EXPECT_TRUE(Preferences::hasKey("data.bad"));
    EXPECT_FALSE(Preferences::hasKey("data.bad.1")) << "the same data is kept once";

    // The key has to be back before restart(), because the store reads its document as it starts.
    testing_support::useTestCipherKey();
    DBManager& right = restart();
    EXPECT_FALSE(right.holdingStoredData());
    EXPECT_EQ(right.GetMyData("dbid"), id);
    EXPECT_EQ(DBManager::GetFunds("gold"), 330);
    EXPECT_EQ(DBManager::GetFunds("diamond"), 12);
    EXPECT_EQ(DBManager::GetPlayerData("hero0_level"), 3);
}

// The text is the same, but two keys make two different enciphered forms. The second therefore
// counts as new data and goes to the next free slot instead of replacing the first.
TEST_F(DBManagerTest, EarlierCopiesOfUnreadableDataAreNeverWrittenOver) {
    std::vector<std::string> stored;
    for (const char* key : {"WrongKe1", "WrongKe2"}) {
        stored.push_back(PayloadCipher::withKey(key)->encrypt("{\"dbid\":\"x\"}"));
        Preferences::setString("data", stored.back());
        Preferences::flush();
        restart();
    }
    EXPECT_EQ(Preferences::getString("data.bad"), stored[0]);
    EXPECT_EQ(Preferences::getString("data.bad.1"), stored[1]);
}

// A folder in place of the preferences file stands for a file that is there but out of reach.
TEST_F(DBManagerTest, PreferencesThatCannotBeReadAreNotReplacedByAFreshDocument) {
    // Leaves a good document with 250 gold on disk, then puts a folder where the file was, so that
    // reading and writing both fail while the true file waits under another name.
    startStore();
    DBManager::IncreaseFunds("gold", 50);
    const std::string id = DBManager::instance->GetMyData("dbid");
    const auto file = app.dataDir() / "preferences.json";
    const auto kept = app.dataDir() / "kept.json";
    std::filesystem::rename(file, kept);
    std::filesystem::create_directory(file);

    DBManager& unreadable = restart();
    EXPECT_TRUE(unreadable.holdingStoredData());
    DBManager::IncreaseFunds("gold", 1);
    // The folder is still there, so the change just made did not replace it. There is no copy set
    // aside either, since nothing could be read that might be copied.
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_FALSE(std::filesystem::exists(app.dataDir() / "preferences.json.bad"));

    // The folder must go first, as the file returns to the same name. After that the old id and
    // 250 gold are back, and the 1 gold from the unreadable run is gone.
    std::filesystem::remove(file);
    std::filesystem::rename(kept, file);
    DBManager& readable = restart();
    EXPECT_EQ(readable.GetMyData("dbid"), id);
    EXPECT_EQ(DBManager::GetFunds("gold"), 250);
}

// Two changes fail to be stored here, yet only one notice may appear, or the learner would be told
// again at every coin.
TEST_F(DBManagerTest, TheLearnerIsToldOnceWhenTheRunStoresNothing) {
    std::vector<std::string> notices;
    DataBaseScript::SetNoticeHook([&notices](const std::string& text) { notices.push_back(text); });
    Preferences::setString("data", PayloadCipher::withKey("WrongKey")->encrypt("{}"));
    Preferences::flush();
    restart();
    DBManager::IncreaseFunds("gold", 1);
    DBManager::IncreaseFunds("gold", 1);
    EXPECT_EQ(notices, std::vector<std::string>{"無法儲存學習進度"});
    // The hook holds a reference to the local list of notices, so it is replaced before the test
    // returns.
    DataBaseScript::SetNoticeHook({});
}

// Each member is repaired on its own. "Currency" as text gives way to the starting amounts,
// "Player" as a list to an object that takes levels, and "dbid" as an object to a new id. The
// number in "name" is kept, as text.
TEST_F(DBManagerTest, MembersOfTheWrongKindAreReplaced) {
    storeDocument("{\"Currency\":\"lots\", \"Player\":[1], \"dbid\":{}, \"name\":7}");
    DBManager& store = startStore();
    EXPECT_EQ(DBManager::GetFunds("gold"), 200);
    EXPECT_EQ(DBManager::IncreasePlayerData("hero1_level", 1), 1);
    EXPECT_EQ(store.GetMyData("dbid").size(), 32u);
    EXPECT_EQ(store.GetMyData("name"), "7");
}

// The two errors mark two states: a document without any currency, and one that has some but not
// the one asked for. Both give 0, so only the log tells them from an empty purse.
TEST_F(DBManagerTest, GetFundsLogsWhatIsMissing) {
    startStore([](DBManager& s) { s.currencies.clear(); });
    EXPECT_EQ(DBManager::GetFunds("gold"), 0);
    EXPECT_TRUE(app.loggedError("Couldn't get funds, no currency specified."));

    // Adding gold creates the entry although no currency is configured. From then on the second
    // message applies.
    DBManager::IncreaseFunds("gold", 10);
    EXPECT_EQ(DBManager::GetFunds("ruby"), 0);
    EXPECT_TRUE(app.loggedError("Couldn't get funds, currency: 'ruby' not found."));
}

// The set-up fails before anything is written or announced, so a faulty configuration cannot leave
// half a document behind.
TEST_F(DBManagerTest, ACurrencyWithoutIdStopsTheSetUpUnwritten) {
    startStore([](DBManager& s) { s.currencies.push_back({"", 10}); });
    EXPECT_TRUE(app.loggedError("a configured currency has no id"));
    EXPECT_FALSE(Preferences::hasKey("data"));
    EXPECT_TRUE(events.empty());
}

// Amounts are held between 0 and the largest int. From 30 gold, taking 50 gives 0 and not -20, and
// the change still raises its event. Adding 1 to 2147483647 leaves it there instead of
// overflowing.
TEST_F(DBManagerTest, FundsNeverFallBelowZero) {
    startStore();
    DBManager::IncreaseFunds("gold", 30 - 200);
    events.clear();

    EXPECT_EQ(DBManager::IncreaseFunds("gold", -50), 0);
    EXPECT_EQ(DBManager::GetFunds("gold"), 0);
    EXPECT_EQ(events, std::vector<std::string>{""});
    EXPECT_EQ(DBManager::IncreaseFunds("gold", 2147483647), 2147483647);
    EXPECT_EQ(DBManager::IncreaseFunds("gold", 1), 2147483647) << "kept within int";
}

// Every price is checked before anything is taken. In the first case 150 gold would cover the 100,
// but 1 diamond does not cover 2, so the gold stays as well. Exactly enough is enough, and a
// currency the store does not know neither blocks the purchase nor costs anything.
TEST_F(DBManagerTest, VerifyVirtualPurchaseChargesAllOrNothing) {
    using Price = std::vector<DBManager::CurrencyAmount>;
    const struct {
        const char* what;
        int diamonds;
        Price price;
        bool paid;
        int goldAfter;
        int diamondsAfter;
    } cases[] = {
        {"one currency short", 1, {{"gold", 100}, {"diamond", 2}}, false, 150, 1},
        {"enough of both", 3, {{"gold", 100}, {"diamond", 2}}, true, 50, 1},
        {"exactly enough", 2, {{"gold", 150}, {"diamond", 2}}, true, 0, 0},
        {"gold short, diamonds fine", 9, {{"gold", 151}, {"diamond", 1}}, false, 150, 9},
        {"an unknown currency is ignored", 1, {{"ruby", 500}, {"gold", 100}}, true, 50, 1},
        {"nothing to pay", 1, {}, true, 150, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        storeDocument("{\"Currency\":{\"gold\":\"150\", \"diamond\":\"" +
                      std::to_string(c.diamonds) + "\"}, \"dbid\":\"abc\", \"name\":\"\"}");
        restart();
        // Starting the store may raise an event of its own; clearing here leaves only those of the
        // purchase to be counted.
        events.clear();

        EXPECT_EQ(DBManager::VerifyVirtualPurchase(c.price), c.paid);
        EXPECT_EQ(DBManager::GetFunds("gold"), c.goldAfter);
        EXPECT_EQ(DBManager::GetFunds("diamond"), c.diamondsAfter);
        // One event for the whole purchase, however many currencies it takes, and one even when
        // the price list is empty.
        EXPECT_EQ(events.size(), c.paid ? 1u : 0u) << "a refused purchase writes nothing";
        EXPECT_FALSE(DBManager::GetCurrencies().empty());
    }
}

// A level that was never stored reads as 0. IncreasePlayerData() returns the new total and not the
// step, so 1 followed by 2 gives 3.
TEST_F(DBManagerTest, LevelsStartAtZeroAndRaiseTheEventWithTheirId) {
    startStore();
    events.clear();
    EXPECT_EQ(DBManager::GetPlayerData("towersp2_level"), 0);
    EXPECT_EQ(DBManager::IncreasePlayerData("towersp2_level", 1), 1);
    EXPECT_EQ(DBManager::IncreasePlayerData("towersp2_level", 2), 3);
    EXPECT_EQ(events, (std::vector<std::string>{"towersp2_level", "towersp2_level"}));
}

// The refused reward returns false, changes nothing and raises no event: three calls, two events.
TEST_F(DBManagerTest, RealRewardGrantsOnlyGoldAndDiamonds) {
    startStore();
    events.clear();
    EXPECT_TRUE(DBManager::RealReward("gold", 100));
    EXPECT_TRUE(DBManager::RealReward("diamond", 3));
    EXPECT_FALSE(DBManager::RealReward("ticket", 100));
    EXPECT_EQ(DBManager::GetFunds("gold"), 300);
    EXPECT_EQ(DBManager::GetFunds("diamond"), 8);
    EXPECT_EQ(events.size(), 2u);
}

// Sorted by name, diamond would come first. The list follows the configuration instead, so
// whatever shows it keeps a steady order.
TEST_F(DBManagerTest, CurrenciesAreListedInConfiguredOrder) {
    startStore();
    EXPECT_EQ(DBManager::GetCurrencies(),
              (std::vector<std::pair<std::string, int>>{{"gold", 200}, {"diamond", 5}}));
}

// "Currency" and "Player" hold objects, and writing text over one would wipe out the amounts. Such
// a call is logged and dropped without an event, so only "name" appears in the list.
TEST_F(DBManagerTest, SetMyDataStoresTextButLeavesTheObjectsAlone) {
    DBManager& store = startStore();
    events.clear();
    store.SetMyData("name", "小明");
    store.SetMyData("Currency", "nothing");

    EXPECT_EQ(events, std::vector<std::string>{"name"});
    EXPECT_EQ(DBManager::GetFunds("gold"), 200);
    EXPECT_TRUE(app.loggedError("\"Currency\" holds an object"));
    EXPECT_NE(storedText().find("\"name\":\"小明\""), std::string::npos);
}

TEST_F(DBManagerTest, AListenerThatLeftIsNoLongerTold) {
    startStore();
    int told = 0;
    const int id = DBManager::updatedDataEvent.add([&](const std::string&) { ++told; });
    DBManager::IncreaseFunds("gold", 1);
    // add() returns the number by which a listener is removed. Here this must also happen because
    // the listener refers to the local counter.
    DBManager::updatedDataEvent.remove(id);
    DBManager::IncreaseFunds("gold", 1);
    EXPECT_EQ(told, 1);
}

// The stored 999 gold is neither read, so the run starts at 200, nor written over. Events are
// raised all the same, one at the start and one for the change, so listeners need not care about
// the mode.
TEST_F(DBManagerTest, MemoryOnlyNeitherReadsNorWritesThePreferences) {
    storeDocument("{\"Currency\":{\"gold\":\"999\"}, \"dbid\":\"abc\", \"name\":\"\"}");
    startStore([](DBManager& s) { s.memoryOnly = true; });
    EXPECT_EQ(DBManager::GetFunds("gold"), 200);
    DBManager::IncreaseFunds("gold", 5);
    EXPECT_NE(storedText().find("999"), std::string::npos);
    EXPECT_EQ(events.size(), 2u);
}

// The unenciphered text has the same one-line form; encrypt only decides whether the cipher is
// applied to it.
TEST_F(DBManagerTest, WithoutEncryptionTheTextIsStoredAsItIs) {
    DBManager& store = startStore([](DBManager& s) { s.encrypt = false; });
    EXPECT_EQ(Preferences::getString("data"),
              "{\"Currency\":{\"gold\":\"200\", \"diamond\":\"5\"}, \"Player\":{}, \"dbid\":\"" +
                  store.GetMyData("dbid") + "\", \"name\":\"\"}");
}

// The first argument becomes "0" or "1" in "TP", and the three counts follow in the order stars,
// correct answers, defeats. Since the whole text is compared, a changed order, space or escape
// fails here.
TEST_F(DBManagerTest, UserdataHasTheExactTextForm) {
    EXPECT_EQ(DBManager::UserdataText(false, "0123456789abcdef0123456789abcdef", "小明", 12, 40, 7),
              "{\"TP\":\"0\", \"dbid\":\"0123456789abcdef0123456789abcdef\", \"name\":\"小明\", "
              "\"star_num\":\"12\", \"correct_num\":\"40\", \"total_defeats\":\"7\"}");
    EXPECT_EQ(DBManager::UserdataText(true, "id", "a\"b\nc", 0, 0, 0),
              "{\"TP\":\"1\", \"dbid\":\"id\", \"name\":\"a\\\"b\\nc\", \"star_num\":\"0\", "
              "\"correct_num\":\"0\", \"total_defeats\":\"0\"}");
}

TEST_F(DBManagerTest, PayloadsAreEncipheredWithTheStoreKey) {
    DBManager& store = startStore();
    store.SetMyData("name", "小明");
    // A static count that does not come from the store, so the test sets it to a known value
    // before the payload is built.
    GameManager::totalDefeats = 7;
    const std::string id = store.GetMyData("dbid");
    const PayloadCipher cipher = testCipher();

    // Without the database service the two database counts are 0.
    EXPECT_EQ(cipher.decrypt(store.GetUserdata(true)),
              DBManager::UserdataText(true, id, "小明", 0, 0, 7));
    EXPECT_EQ(cipher.decrypt(store.GetEventdata("ev1")),
              "{\"dbid\":\"" + id + "\", \"name\":\"小明\", \"event\":\"ev1\"}");
    EXPECT_EQ(cipher.decrypt(store.GetNews()), "{\"TP\":\"30\"}");
    EXPECT_EQ(cipher.decrypt(store.GetIndexNews()), "{\"TP\":\"50\"}");
}

// Stands outside DBManagerTest because DataFixture brings a database and services of its own. The
// key and the preferences therefore have to be reset here by hand.
TEST(DBManagerPayload, TheRankingCarriesTheLearnersTotals) {
    testing_support::useTestCipherKey();
    Preferences::reload();
    data_testing::DataFixture fixture;
    // 12 stars over two books, 40 right answers over three words.
    data_testing::exec(
        fixture.userDb(),
        "INSERT INTO EnglishBookRecord VALUES (0, 4, '3,3,2'), (1, 3, '2,2');"
        "INSERT INTO LearningRecord VALUES (1, 0, 25, 1, '2024-01-01 00:00:00'),"
        " (2, 0, 10, 0, '2024-01-01 00:00:00'), (3, 0, 5, 2, '2024-01-01 00:00:00');");
    GameManager::totalDefeats = 7;
    DBManager* store = fixture.services->addComponent<DBManager>();
    store->SetMyData("name", "小明");

    // The counts come from the rows above: stars 3 + 3 + 2 for the first book and 2 + 2 for the
    // second make 12, and 25 + 10 + 5 right answers make 40.
    EXPECT_EQ(testCipher().decrypt(store->GetUserdata(false)),
              "{\"TP\":\"0\", \"dbid\":\"" + store->GetMyData("dbid") +
                  "\", \"name\":\"小明\", \"star_num\":\"12\", \"correct_num\":\"40\", "
                  "\"total_defeats\":\"7\"}");
}

// A reply passes only if it deciphers, parses and is an object. The cases fail at one stage after
// another: a plain error page, another key, JSON cut short, and a bare number, which is valid JSON
// but no object.
TEST_F(DBManagerTest, DecryptReplyTurnsWhatCannotBeReadIntoNothing) {
    DBManager& store = startStore();
    const PayloadCipher cipher = testCipher();
    EXPECT_TRUE(store.DecryptReply(cipher.encrypt("{\"status\":1}")));
    EXPECT_FALSE(store.DecryptReply("<html>502</html>"));
    EXPECT_FALSE(store.DecryptReply(PayloadCipher::withKey("WrongKey")->encrypt("{}")));
    EXPECT_FALSE(store.DecryptReply(cipher.encrypt("{\"status\":")));
    EXPECT_FALSE(store.DecryptReply(cipher.encrypt("1")));
    EXPECT_FALSE(store.DecryptReply(""));
}

// Takes the sources away one by one, so each next one shows: first the environment, then the
// settings file, and last the key built in, of which only the length is checked.
TEST_F(DBManagerTest, TheStoreKeyComesFromTheEnvironmentThenTheSettingsFile) {
    const auto folder = app.dataDir() / "package";
    std::filesystem::create_directories(folder);
    engine::Platform::setPackageDir(folder);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the key is read.
    std::ofstream(folder / "settings.json") << "{\"cipherKey\": \"FileKey8\"}";

    ::setenv("QUILLMERE_CIPHER_KEY", "EnvKey88", 1);
    EXPECT_EQ(DBManager::ConfiguredStoreKey(), "EnvKey88");
    ::unsetenv("QUILLMERE_CIPHER_KEY");
    EXPECT_EQ(DBManager::ConfiguredStoreKey(), "FileKey8");
    std::filesystem::remove(folder / "settings.json");
    const std::string builtIn = DBManager::ConfiguredStoreKey();
    EXPECT_EQ(builtIn.size(), 8u);

    // Both keys set above contain "Key8", so this one search finds either of them in the log.
    for (const auto& line : app.log()) {
        EXPECT_EQ(line.text.find("Key8"), std::string::npos) << "a key was logged: " << line.text;
    }
}

// A key of the wrong length is not cut to fit. The store falls back to another key of 8 bytes, and
// the error names the variable but never its value.
TEST_F(DBManagerTest, AnUnusableKeyIsRefusedWithoutBeingLogged) {
    ::setenv("QUILLMERE_CIPHER_KEY", "TooLongSecret", 1);
    const std::string key = DBManager::ConfiguredStoreKey();
    EXPECT_NE(key, "TooLongSecret");
    EXPECT_EQ(key.size(), 8u);
    EXPECT_TRUE(app.loggedError("QUILLMERE_CIPHER_KEY is not 8 bytes"));
    EXPECT_FALSE(app.logged("TooLongSecret"));
}

}  // namespace
