// The events as the window and the page read and word them: the keys newest first, the exact
// texts of a row, the details and the page's heading, events with members missing or of the wrong
// kind, names holding tags, and who may collect a reward.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/RichText.hpp"
#include "rewards/EventsText.hpp"

namespace {

using Json = JsonText::Json;

// The text that closes every details text these tests compare in full, byte for byte. Neighbouring
// literals join into one string, so the break inside the closing size tag is not part of the
// value. It follows the reward lines, or comes straight after the type line when those are left
// out.
constexpr const char* kClosingNote =
    "<size=5%></"
    "size>\n<line-height=100%><color=#ACB9BF>(為確保公平，時間以官方伺服器為準。網路需連線，"
    "並請確實<u>完成一課</u>或<u>贏得一局</u>，成績才會被記錄喲)</color>";

// Builds one event in the shape of the server's reply. The dates, the type, the value 100 and the
// count 3 are fixed, and the expected texts below spell them out, so changing one here means
// changing those texts too.
Json event(const std::string& name, bool isShow, bool isEnd,
           const std::string& rewardType = "gold") {
    return Json::object({{"name", name},
                         {"start", "2024-03-01 00:00:00"},
                         {"end", "2024-03-10 23:59:59"},
                         {"type", "star_num"},
                         {"reward_type", rewardType},
                         {"reward_value", 100},
                         {"reward_num", 3},
                         {"is_show", isShow},
                         {"is_end", isEnd}});
}

// Wraps events in the envelope that KeysNewestFirst and Find read: the events are members of
// events_info, keyed by event key, not elements of an array. A key given twice would keep its last
// event.
Json reply(const std::vector<std::pair<std::string, Json>>& events) {
    // Starts as an object, since a default Json is null and an empty list would then give
    // events_info the wrong kind.
    Json info = Json::object();
    for (const auto& [key, member] : events) {
        info[key] = member;
    }
    return Json::object({{"status", 1}, {"events_info", info}});
}

/// What a label shows of a rich text: the text of its runs.
std::string shown(const std::string& richText) {
    // Parsing takes the styling tags out, so joining the runs leaves the characters a player would
    // see. Tags that survive here were treated as plain text.
    std::string out;
    for (const auto& run : engine::RichText::parse(richText, engine::TextStyle{})) {
        out += run.text;
    }
    return out;
}

TEST(EventsText, KeysComeNewestFirst_TheReplysLastEventAtTheTop) {
    // C is not shown yet its key is still expected first: the keys are not filtered by is_show, so
    // leaving out such events is up to the caller.
    const Json list = reply({{"A", event("a", true, false)},
                             {"B", event("b", true, false)},
                             {"C", event("c", false, false)}});
    EXPECT_EQ(EventsText::KeysNewestFirst(list), (std::vector<std::string>{"C", "B", "A"}));
    // Replies without an object of events list nothing.
    for (const Json& broken : {Json(), Json::object({{"status", 1}}),
                               Json::object({{"status", 1}, {"events_info", Json::array({1})}})}) {
        // The three replies are a null, one without events_info, and one whose events_info is an
        // array instead of an object.
        EXPECT_TRUE(EventsText::KeysNewestFirst(broken).empty()) << broken.dump();
    }
}

// Compares the whole text, so the order of the lines and the spacing tags count as well as the
// words. The dates lose their time of day and change to slashes, reward_num 3 becomes the first
// three places, and reward_value 100 becomes x100.
TEST(EventsText, DetailsOfAGoldEventNotYetStarted) {
    const EventInfo e = EventsText::Read("C", event("春季賽", false, false));
    EXPECT_EQ(EventsText::Details(e),
              std::string("<color=#10B3BE><u>[春季賽] 活動尚未開始</u></color>\n<line-height=40%>\n"
                          "<line-height=100%>開始時間：2024/03/01\n結束時間：2024/03/10\n"
                          "活動類型：星星數\n"
                          "獎勵資格：前3名\n"
                          "活動獎勵：金幣x100\n<line-height=50%>") +
                  kClosingNote);
}

// Two flags give three states. is_show is looked at first, so an event that is not shown reads as
// not yet started even when is_end is set, as the second case has it; is_end matters just for a
// shown event.
TEST(EventsText, TheStateLineFollowsShownThenEnded) {
    struct Case {
        bool isShow, isEnd;
        const char* line;
    };
    const Case cases[] = {
        {false, false, "<color=#10B3BE><u>[賽] 活動尚未開始</u></color>\n<line-height=40%>\n"},
        {false, true, "<color=#10B3BE><u>[賽] 活動尚未開始</u></color>\n<line-height=40%>\n"},
        {true, true, "<color=#10B3BE><u>[賽] 活動已經結束</u></color>\n<line-height=40%>\n"},
        {true, false, "<color=#10B3BE><u>[賽] 活動進行中</u></color>\n<line-height=40%>\n"},
    };
    for (const Case& c : cases) {
        const std::string details =
            EventsText::Details(EventsText::Read("k", event("賽", c.isShow, c.isEnd)));
        // Compares the beginning alone, since the flags are expected to change nothing but this
        // line; the streamed flags tell which case failed.
        EXPECT_TRUE(details.starts_with(c.line)) << c.isShow << c.isEnd << "\n" << details;
    }
}

// The reward type picks the currency's name, and a type other than gold or diamond drops both
// reward lines together with the spacing tag after them. For ticket the closing note therefore
// follows the type line directly, although the event still has a reward_value of 100 and a
// reward_num of 3.
TEST(EventsText, OnlyGoldAndDiamondsShowTheRewardLines) {
    struct Case {
        const char* rewardType;
        const char* lines;  // between the type line and the closing note
    };
    const Case cases[] = {
        {"gold", "獎勵資格：前3名\n活動獎勵：金幣x100\n<line-height=50%>"},
        {"diamond", "獎勵資格：前3名\n活動獎勵：鑽石x100\n<line-height=50%>"},
        {"ticket", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        const std::string details =
            EventsText::Details(EventsText::Read("k", event("賽", true, false, c.rewardType)));
        // Cuts the text just past the type line: find gives the byte where that line starts, and
        // adding its length in bytes steps over it. Comparing all that remains also catches a
        // stray line for the types without a reward.
        EXPECT_EQ(details.substr(details.find("活動類型：星星數\n") +
                                 std::string("活動類型：星星數\n").size()),
                  std::string(c.lines) + kClosingNote)
            << c.rewardType;
    }
}

// The row joins month and day of both dates with a hyphen, while the page's heading uses a tilde
// and adds the year once, in brackets.
TEST(EventsText, RowAndPageTexts) {
    const EventInfo e = EventsText::Read("k", event("春季賽", true, false));
    EXPECT_EQ(EventsText::RowText(e), "春季賽(星星數)\n03.01-03.10");
    EXPECT_EQ(EventsText::PageName(e), "春季賽(星星數)");
    EXPECT_EQ(EventsText::PageTime(e), "03.01~03.10(2024)");
    // A type the game does not know has no name.
    Json other = event("賽", true, false);
    // The unknown type leaves the brackets in place with nothing between them, rather than showing
    // the server's raw word.
    other["type"] = "lottery";
    EXPECT_EQ(EventsText::RowText(EventsText::Read("k", other)), "賽()\n03.01-03.10");
}

// Reading does not fail on a bad event; each member checked here falls back to an empty text,
// zero, false or no date. The fixed parts of the texts stay, which is why an empty event gives a
// row of bare brackets and a lone hyphen.
TEST(EventsText, MembersMissingOrOfAnotherKindReadAsEmpty) {
    const EventInfo none = EventsText::Read("k", Json::object());
    EXPECT_EQ(none.name, "");
    EXPECT_EQ(none.type, "");
    EXPECT_FALSE(none.start || none.end);
    EXPECT_FALSE(none.isShow);
    EXPECT_FALSE(none.isEnd);
    EXPECT_EQ(none.rewardNum, 0);
    EXPECT_EQ(EventsText::RowText(none), "()\n-");
    EXPECT_EQ(EventsText::PageTime(none), "~()");
    // The labels are kept with nothing after them, so the details of an incomplete event still
    // have their usual lines.
    EXPECT_NE(EventsText::Details(none).find("開始時間：\n結束時間：\n活動類型：\n"),
              std::string::npos);

    // The server's texts for numbers and flags are read as the game reads every reply.
    const EventInfo texts = EventsText::Read("k", Json::object({{"name", 12},
                                                                {"reward_num", "5"},
                                                                {"reward_value", "30"},
                                                                {"is_show", "true"},
                                                                {"is_end", 1}}));
    // The number 12 becomes a text, the texts 5 and 30 become numbers, and both the text true and
    // the number 1 count as a set flag.
    EXPECT_EQ(texts.name, "12");
    EXPECT_EQ(texts.rewardNum, 5);
    EXPECT_EQ(texts.rewardValue, 30);
    EXPECT_TRUE(texts.isShow);
    EXPECT_TRUE(texts.isEnd);
    // An event that is no object at all reads as an empty one.
    EXPECT_EQ(EventsText::RowText(EventsText::Read("k", Json(5))), "()\n-");
    // A member holding an object is no text, number or flag.
    const EventInfo objects =
        EventsText::Read("k", Json::object({{"name", Json::object()}, {"is_show", Json::array()}}));
    EXPECT_EQ(objects.name, "");
    EXPECT_FALSE(objects.isShow);
}

TEST(EventsText, DatesThatDoNotReadAreNone) {
    // In order: a word, month 13, 30 February, hour 25, a bare number, an empty text and a null.
    // The hour matters even though no text shows it: an impossible time makes the whole date
    // unreadable.
    for (const Json& bad : {Json("soon"), Json("2024-13-01 00:00:00"), Json("2024-02-30"),
                            Json("2024-03-01 25:00:00"), Json(20240301), Json(""), Json()}) {
        // Spoils the start alone, so the end stays readable. hasDates must then be false, and the
        // row keeps the hyphen and the end date.
        Json member = event("賽", true, false);
        member["start"] = bad;
        const EventInfo e = EventsText::Read("k", member);
        EXPECT_FALSE(e.start.has_value()) << bad.dump();
        EXPECT_FALSE(e.hasDates());
        EXPECT_EQ(EventsText::RowText(e), "賽(星星數)\n-03.10") << bad.dump();
    }
    // Both forms the server may write read alike.
    Json slashes = event("賽", true, false);
    // One date has slashes and a time, the other has hyphens and no time; the row shows neither
    // difference.
    slashes["start"] = "2024/03/01 08:30:00";
    slashes["end"] = "2024-03-10";
    EXPECT_EQ(EventsText::RowText(EventsText::Read("k", slashes)), "賽(星星數)\n03.01-03.10");
}

TEST(EventsText, ANameHoldingTagsShowsAsWritten) {
    // Besides tags the name holds a numbered placeholder, which would be lost if the name were
    // used as a format pattern instead of as plain text.
    const std::string name = "<color=#FF0000>紅</color><u>{1}</u>";
    const EventInfo e = EventsText::Read("k", event(name, true, false));
    // Parsing the finished text has to give the name back character by character, so the name must
    // be put in such that the parser does not take its tags for styling.
    EXPECT_EQ(shown(EventsText::RowText(e)), name + "(星星數)\n03.01-03.10");
    EXPECT_EQ(shown(EventsText::PageName(e)), name + "(星星數)");
    EXPECT_TRUE(shown(EventsText::Details(e)).starts_with("[" + name + "] 活動進行中\n"));
    // The details' own tags still style the line around the name.
    const auto runs = engine::RichText::parse(EventsText::Details(e), engine::TextStyle{});
    // Stops the test here if nothing was parsed, because front on an empty list is undefined.
    ASSERT_FALSE(runs.empty());
    EXPECT_TRUE(runs.front().style.underline);
}

// The result must be tested before it is used, as a key can vanish between two replies. A reply
// that is null gives nothing too, instead of failing.
TEST(EventsText, FindReadsTheEventOfAKeyAndNothingForAKeyThatIsGone) {
    const Json list = reply({{"A", event("a", true, true)}});
    ASSERT_TRUE(EventsText::Find(list, "A"));
    EXPECT_EQ(EventsText::Find(list, "A")->name, "a");
    EXPECT_FALSE(EventsText::Find(list, "B"));
    EXPECT_FALSE(EventsText::Find(Json(), "A"));
}

// A reward can be collected when the event has ended, the place is at least 1 and at most
// rewardNum, and it was not collected before. With rewardNum 3, place 3 passes and place 4 does
// not; with rewardNum 0 even place 1 is too far down.
TEST(EventsText, TheRewardGoesToRealPlacesWithinTheRewardedOnesOfAnEndedEvent) {
    struct Case {
        bool isEnd;
        int place, rewardNum;
        bool isRewarded, canClaim;
    };
    const Case cases[] = {
        {true, 1, 3, false, true},   {true, 3, 3, false, true},   // place 3 of 3, shared or not
        {true, 4, 3, false, false},  {true, 0, 3, false, false},  // 0: the server knows no place
        {true, -1, 3, false, false}, {true, 1, 0, false, false},  // no place is rewarded
        {false, 1, 3, false, false}, {true, 1, 3, true, false},   // running; collected already
    };
    for (const Case& c : cases) {
        // Everything else in the event keeps its default, so the answer must come from these two
        // members and the two arguments.
        EventInfo e;
        e.isEnd = c.isEnd;
        e.rewardNum = c.rewardNum;
        EXPECT_EQ(EventsText::CanClaim(e, c.place, c.isRewarded), c.canClaim)
            << "end " << c.isEnd << " place " << c.place << " of " << c.rewardNum;
    }
}

}  // namespace
