// Reading a server's reply: what counts as a usable reply, and the reason given for one that is
// not, which names the fault without the key or the deciphered text.

#include "data/ServerReply.hpp"

#include <gtest/gtest.h>

#include <string>

#include "data/DBManager.hpp"
#include "data/PayloadCipher.hpp"
#include "engine/Object.hpp"
#include "engine/Preferences.hpp"
#include "tests/support/FakeEndpoint.hpp"
#include "tests/support/HeadlessApp.hpp"

namespace {

// Each test gets its own running app and a real store component, so replies are encrypted by the
// same store that later deciphers them.
class ServerReplyTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so app is already up when the key is set, the
    // preferences are reloaded and the store is attached to a new object.
    ServerReplyTest() {
        testing_support::useTestCipherKey();
        engine::Preferences::reload();
        store = engine::Object::create("Services")->addComponent<DBManager>();
    }

    testing_support::HeadlessApp app;
    DBManager* store = nullptr;
};

TEST_F(ServerReplyTest, NamesWhyAReplyCannotBeRead) {
    const std::string otherKey = PayloadCipher::withKey("OtherKey")->encrypt("{\"status\":1}");
    // The cases go inwards layer by layer: empty, Base64, cipher, JSON object, status. Five
    // characters cannot be whole Base64, which comes in groups of four; four characters pass that
    // check but carry at most three bytes, too few for a cipher block.
    const struct {
        const char* what;
        std::string body;
        std::string problem;
    } cases[] = {
        {"an empty body", "", "it is empty"},
        {"an error page", "<html><body>Service unavailable</body></html>", "it is not Base64"},
        {"Base64 cut short", store->Encrypt("{\"status\":1}").substr(0, 5), "it is not Base64"},
        {"another key", otherKey, "it does not decipher with the store key"},
        {"Base64 of no whole cipher block", "QUJD", "it does not decipher with the store key"},
        {"plain text", store->Encrypt("secret words"), "its deciphered text is not a JSON object"},
        {"a JSON array", store->Encrypt("[1, 2]"), "its deciphered text is not a JSON object"},
        {"an object without a status", store->Encrypt("{\"date\":\"secret\"}"),
         "it has no \"status\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ServerReply reply = ServerReply::read(store, c.body);
        EXPECT_FALSE(reply.json);
        // The whole text is compared, so a message that quoted the key or "secret words" would
        // fail.
        EXPECT_EQ(reply.problem, c.problem);
    }
    // The reply itself is good here, which leaves the null store as the only possible reason.
    EXPECT_EQ(ServerReply::read(nullptr, store->Encrypt("{\"status\":1}")).problem,
              "there is no player-data store to decipher it");
}

TEST_F(ServerReplyTest, AReplyWithAStatusIsRead) {
    // The status is the text "0", so a reply is usable because the member is present, whatever its
    // value says.
    const ServerReply reply = ServerReply::read(store, store->Encrypt("{\"status\":\"0\"}"));
    // This has to be an ASSERT, because the next line dereferences json.
    ASSERT_TRUE(reply.json);
    EXPECT_EQ((*reply.json)["status"], "0");
    EXPECT_TRUE(reply.problem.empty());
}

// No fixture is needed, since the line is built from its two arguments alone. Everything from the
// question mark on is dropped, so "token=abc" does not reach the message.
TEST(ServerReply, TheProblemLineNamesTheAddressWithoutItsQuery) {
    EXPECT_EQ(ServerReply::problemLine("https://example.test/api/kpr/events_info?token=abc",
                                       "it is not Base64"),
              "server reply from https://example.test/api/kpr/events_info cannot be read: it is "
              "not Base64");
}

}  // namespace
