// The others window and the news: a reply of status 1 opens the news page with its items in
// reply order, an empty list an empty page; a reply that fails in any way leaves the learner in
// the others window with the busy cover's failure look and the music silent. The other buttons
// open their pages, and the news is forgotten once its page is gone.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "data/SoundManager.hpp"
#include "engine/audio/AudioService.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "rewards/Page_Credits.hpp"
#include "rewards/Page_HowToUse.hpp"
#include "rewards/Page_News.hpp"
#include "rewards/Page_Story.hpp"
#include "rewards/Window_Others.hpp"
#include "screens/LoadingCoverScript.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"
#include "tests/rewards/InfoFixture.hpp"

namespace {

using info_testing::InfoGame;
using settings_testing::SettingsGame;
using testing_support::FakeFault;
using testing_support::FakeNewsItem;

std::string textOf(engine::Object& item, const char* child) {
    return item.findChild(child)->getComponent<engine::Label>()->text();
}

float musicVolume() {
    return SoundManager::me->bgmSound->volume();
}

bool played(const std::string& clip) {
    for (const auto& sound : engine::AudioService::played()) {
        if (sound.clip == clip) {
            return true;
        }
    }
    return false;
}

/// The game at the hub with the others window open.
struct Others {
    Others() {
        // A click: a new learner's name window lies over the hub's buttons.
        Page_Index::me->openWindowButton_Others->click();
        info.game.app.advance(1.5);
        window = SettingsGame::first<Window_Others>();
        EXPECT_NE(window, nullptr);
    }
    Page_News* askForNews() {
        engine::AudioService::clearPlayed();
        info.game.tap(window->Button_News->object());
        info.pumpUntil([] { return SettingsGame::first<Page_News>() != nullptr; });
        info.game.app.advance(1.5);
        return SettingsGame::first<Page_News>();
    }

    InfoGame info;
    Window_Others* window = nullptr;
};

TEST(InfoNews, AReplyOfThreeItemsShowsThemInReplyOrder) {
    Others o;
    o.info.sheet.setNews(
        {{"第一則", "內容一"}, {"第二則", "<u>七月</u>每天上課"}, {"第三則", "內容三"}});
    Page_News* page = o.askForNews();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->items().size(), 3u);
    const char* titles[] = {"第一則", "第二則", "第三則"};
    const char* contents[] = {"內容一", "<u>七月</u>每天上課", "內容三"};
    for (size_t i = 0; i < 3; ++i) {
        engine::Object& item = *page->items()[i];
        EXPECT_EQ(textOf(item, "Title"), titles[i]);
        EXPECT_EQ(textOf(item, "content"), contents[i]);
        EXPECT_EQ(item.parent(), page->contentTrans.get());
    }
    EXPECT_FALSE(LoadingCoverScript::IsShown());
    EXPECT_EQ(SettingsGame::first<Window_Others>(), nullptr) << "the page change closes it";
    EXPECT_TRUE(played(Page_News::Music));
    ASSERT_EQ(o.info.sheet.requests().size(), 1u);
    const auto payload = testing_support::FakeEndpoint::payloadObject(o.info.sheet.requests()[0]);
    ASSERT_TRUE(payload);
    EXPECT_EQ(JsonText::toText((*payload)["TP"]), "30");
}

TEST(InfoNews, AnEmptyListOpensAnEmptyPage) {
    Others o;
    o.info.sheet.setNews({});
    Page_News* page = o.askForNews();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->items().empty());
    EXPECT_EQ(page->contentTrans->childCount(), 0);
}

TEST(InfoNews, ClosingThePageGoesToTheHubAndForgetsTheNews) {
    Others o;
    o.info.sheet.setNews({{"標題", "內容"}});
    Page_News* page = o.askForNews();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(Page_News::json_data.is_null());
    o.info.game.tap(page->closeButtons.front()->object());
    o.info.game.app.advance(1.5);
    EXPECT_EQ(SettingsGame::first<Page_News>(), nullptr);
    EXPECT_TRUE(Page_Index::me);
    EXPECT_TRUE(Page_News::json_data.is_null());
}

struct FailureCase {
    const char* name;
    FakeFault fault;
    const char* logLine;
    bool keepsReply;  // the reply was read, so the page's static holds it
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class InfoNewsFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(InfoNewsFailure, ShowsTheFailureLookAndLeavesTheWindowOpenAndTheMusicSilent) {
    const FailureCase& c = GetParam();
    Others o;
    o.info.sheet.setNews({{"標題", "內容"}});
    o.info.sheet.setFault(c.fault);
    o.info.game.app.clearLog();
    o.info.game.tap(o.window->Button_News->object());
    ASSERT_TRUE(o.info.pumpUntil([] { return LoadingCoverScript::IsFailureSignShown(); }));
    EXPECT_TRUE(o.info.game.app.loggedError(c.logLine));
    EXPECT_EQ(Page_News::json_data.is_null(), !c.keepsReply);

    o.info.game.app.advance(3);
    EXPECT_FALSE(LoadingCoverScript::IsShown());
    EXPECT_EQ(SettingsGame::first<Page_News>(), nullptr);
    ASSERT_NE(SettingsGame::first<Window_Others>(), nullptr);
    EXPECT_TRUE(SettingsGame::first<Window_Others>()->object().activeInHierarchy());
    EXPECT_FLOAT_EQ(musicVolume(), 0);
    EXPECT_EQ(o.info.sheet.requests().size(), 1u) << "nothing is retried";
}

INSTANTIATE_TEST_SUITE_P(
    Each, InfoNewsFailure,
    ::testing::Values(FailureCase{"statusZero", FakeFault::StatusZero, "error", true},
                      FailureCase{"httpError", FakeFault::HttpError, "data empty", false},
                      FailureCase{"notBase64", FakeFault::NotBase64, "data empty", false},
                      FailureCase{"wrongKey", FakeFault::WrongKey, "data empty", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InfoOthers, TheButtonsOpenTheirPagesAsTheMusicFallsSilent) {
    {
        Others o;
        o.info.game.tap(o.window->Button_HowToUse->object());
        o.info.game.app.advance(1.5);
        EXPECT_NE(SettingsGame::first<Page_HowToUse>(), nullptr);
        EXPECT_EQ(SettingsGame::first<Window_Others>(), nullptr);
    }
    {
        Others o;
        o.info.game.tap(o.window->Button_Story->object());
        o.info.game.app.advance(1.5);
        EXPECT_NE(SettingsGame::first<Page_Story>(), nullptr);
    }
    {
        Others o;
        o.info.game.tap(o.window->Button_Credits->object());
        o.info.game.app.advance(1.5);
        EXPECT_NE(SettingsGame::first<Page_Credits>(), nullptr);
        EXPECT_FLOAT_EQ(musicVolume(), 0) << "the credits start no music of their own";
    }
}

TEST(InfoOthers, TheTheoriesButtonIsHiddenAndOnlySilencesTheMusic) {
    Others o;
    engine::Button& theories = *o.window->Button_Theories;
    EXPECT_FALSE(theories.object().activeInHierarchy());
    theories.click();
    o.info.game.app.advance(1.5);
    EXPECT_FLOAT_EQ(musicVolume(), 0);
    EXPECT_TRUE(Page_Index::me) << "the hub stays";
    EXPECT_NE(SettingsGame::first<Window_Others>(), nullptr);
}

}  // namespace
