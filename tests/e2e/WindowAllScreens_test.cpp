// Every page and window the page manager opens by key, opened from a started hub in the real window
// under a virtual X display, in the game's own tall shape and dragged wide: the screen's object
// comes up with its main component running and no resource missing, and one screenshot of each is
// kept in the test output folder as all_<key>_<shape>.png.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>

#include "battle/Page_GameMenu.hpp"
#include "battle/Page_GetCard.hpp"
#include "battle/Page_Upgrade.hpp"
#include "battle/TheGame.hpp"
#include "data/Data_Level.hpp"
#include "data/GameManager.hpp"
#include "engine/World.hpp"
#include "learning/Cover_WordDetail.hpp"
#include "learning/Page_CourseList.hpp"
#include "learning/Page_MyWord.hpp"
#include "learning/Page_OneLesson.hpp"
#include "learning/Page_PassCourse.hpp"
#include "learning/Page_WordList.hpp"
#include "learning/Window_HowToLearn.hpp"
#include "learning/Window_LessonType.hpp"
#include "rewards/Item_EventInfo.hpp"
#include "rewards/Page_Credits.hpp"
#include "rewards/Page_Events.hpp"
#include "rewards/Page_HowToUse.hpp"
#include "rewards/Page_Lottery.hpp"
#include "rewards/Page_Mission.hpp"
#include "rewards/Page_News.hpp"
#include "rewards/Page_Rank.hpp"
#include "rewards/Page_Store.hpp"
#include "rewards/Page_Story.hpp"
#include "rewards/Page_TugOfWar.hpp"
#include "rewards/Window_Download.hpp"
#include "rewards/Window_Encourage.hpp"
#include "rewards/Window_Events.hpp"
#include "rewards/Window_Games.hpp"
#include "rewards/Window_Others.hpp"
#include "rewards/Window_Settings.hpp"
#include "rewards/Window_Upload.hpp"
#include "rewards/Window_UserName.hpp"
#include "screens/HalfWindowScript.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"
#include "tests/e2e/BattleDriver.hpp"
#include "tests/e2e/LoopbackServers.hpp"
#include "tests/e2e/VirtualWindow.hpp"
#include "tests/support/FakeEventServer.hpp"
#include "tests/support/FakeSheetEndpoint.hpp"

namespace {

using namespace e2e_testing;

constexpr long kDrawFrames = 20;
// A page's black fade, or a window's slide, is over by then.
constexpr double kSettleSeconds = 2.5;
// The headless screen of the game's own window.
constexpr int kGameWidth = 1080;
constexpr int kGameHeight = 2340;
constexpr int kCardsWon = 5;
const engine::DateTime kToday(2024, 3, 5, 12, 0, 0);

/// What a screen reads when it opens, set up as the screens before it leave it.
enum class Needs {
    Nothing,
    /// A book chosen on the hub.
    Book,
    /// A book and its first course.
    Lesson,
    /// An island and its first level chosen on the hub.
    IslandAndLevel,
    /// A level's battle words and heroes, as the battle menu hands them over.
    Battle,
    /// The rankings, fetched by the hub's ranking button.
    Ranking,
    /// The list of events, fetched as the hub fetches it.
    EventList,
    /// An event's rankings, fetched by its row in the events window.
    EventRanking,
    /// The news, fetched by the others window's news button.
    News,
    /// Cards won, as a battle leaves them.
    Cards,
};

struct ScreenCase {
    const char* key;
    bool isWindow;
    Needs needs;
    /// The screen's main component, once it is in the scene.
    engine::Component* (*mainComponent)();
    /// Why the key opens nothing yet; empty when it opens.
    const char* knownFailure = "";
};

template <class T>
engine::Component* firstOf() {
    return first<T>();
}

const ScreenCase kScreens[] = {
    {"index", false, Needs::Nothing, firstOf<Page_Index>},
    {"store", false, Needs::Nothing, firstOf<Page_Store>},
    {"mission", false, Needs::Nothing, firstOf<Page_Mission>},
    {"rank", false, Needs::Ranking, firstOf<Page_Rank>},
    {"upgrade", false, Needs::Nothing, firstOf<Page_Upgrade>},
    {"courselist", false, Needs::Book, firstOf<Page_CourseList>},
    {"wordlist", false, Needs::Book, firstOf<Page_WordList>},
    {"onelesson", false, Needs::Lesson, firstOf<Page_OneLesson>},
    {"gamemenu", false, Needs::IslandAndLevel, firstOf<Page_GameMenu>},
    {"GAME", false, Needs::Battle, firstOf<TheGame>},
    {"passcourse", false, Needs::Lesson, firstOf<Page_PassCourse>},
    {"story", false, Needs::Nothing, firstOf<Page_Story>},
    {"credits", false, Needs::Nothing, firstOf<Page_Credits>},
    {"news", false, Needs::News, firstOf<Page_News>},
    {"howtouse", false, Needs::Nothing, firstOf<Page_HowToUse>},
    {"lottery", false, Needs::Nothing, firstOf<Page_Lottery>},
    {"myword", false, Needs::Nothing, firstOf<Page_MyWord>},
    {"getcard", false, Needs::Cards, firstOf<Page_GetCard>},
    {"tugofwar", false, Needs::Nothing, firstOf<Page_TugOfWar>},
    {"events", false, Needs::EventRanking, firstOf<Page_Events>},
    {"settings", true, Needs::Nothing, firstOf<Window_Settings>},
    {"events_info", true, Needs::EventList, firstOf<Window_Events>},
    {"others", true, Needs::Nothing, firstOf<Window_Others>},
    {"worddetail", true, Needs::Nothing, firstOf<Cover_WordDetail>},
    {"needtopass", true, Needs::Nothing, firstOf<HalfWindowScript>},
    {"username", true, Needs::Nothing, firstOf<Window_UserName>},
    {"learnsteps", true, Needs::Nothing, firstOf<Window_HowToLearn>},
    {"encourage", true, Needs::Nothing, firstOf<Window_Encourage>},
    {"lessontype", true, Needs::Lesson, firstOf<Window_LessonType>},
    {"games", true, Needs::Nothing, firstOf<Window_Games>},
    {"widget", true, Needs::Nothing, firstOf<HalfWindowScript>},
    {"upload", true, Needs::Nothing, firstOf<Window_Upload>},
    {"download", true, Needs::Nothing, firstOf<Window_Download>},
};

const WindowSize kPortrait{424, 920, "_portrait"};
const WindowSize kLandscape{1200, 600, "_landscape"};

struct AllScreensCase {
    ScreenCase screen;
    WindowSize window;
};

void PrintTo(const AllScreensCase& c, std::ostream* os) {
    *os << c.screen.key << " " << c.window.width << "x" << c.window.height;
}

/// Error lines that say a resource, picture, sound or wired part is missing.
std::vector<std::string> missingResourceErrors(const testing_support::HeadlessApp& app) {
    constexpr std::string_view kMissing[] = {"not found",  "not built",     "cannot read",
                                             "is not set", "built nothing", "no font for"};
    std::vector<std::string> lines;
    for (const auto& line : app.log()) {
        const bool missing =
            std::any_of(std::begin(kMissing), std::end(kMissing),
                        [&](std::string_view m) { return line.text.find(m) != std::string::npos; });
        if (line.level == engine::LogLevel::Error && missing) {
            lines.push_back(line.text);
        }
    }
    return lines;
}

class WindowAllScreens : public OnVirtualDisplay<::testing::TestWithParam<AllScreensCase>> {
protected:
    void SetUp() override {
        OnVirtualDisplay::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // The screens that fetch from the event server reach the loopback one.
        reachLoopbackServers(server.baseUrl(), sheet.url());
        server.addPlayer({"p1", "阿明", 50, 120, 30});
        server.addPlayer({"p2", "Ann", 20, 61, 8});
        server.addEvent(endedWinterEvent());
        server.setEventValue("winter", "p1", "Amy", 80);
        sheet.setNews({{"新課程上線", "國中第三冊的單字已經可以學了！"},
                       {"小提醒", "記得打開每日提醒，每天進步一點點。"}});
    }

    /// From the hub, the state the screen reads; for the battle, the battle page itself.
    void prepare(BattleDriver& player, Needs needs) {
        LessonDriver& learner = player.learner;
        if (needs == Needs::Battle) {
            ASSERT_NE(player.openBattle(0, 1), nullptr);
            return;
        }
        learner.openHub();
        ASSERT_FALSE(HasFatalFailure());
        switch (needs) {
            case Needs::Book:
            case Needs::Lesson:
                Page_Index::lastSelectedBookIndex = 0;
                Page_Index::selectedBookLevel = Page_Index::BookList().front();
                Data_Level::selected_course = 1;
                break;
            case Needs::IslandAndLevel:
                Page_Index::islandLevels = Page_Index::IslandList();
                Page_Index::lastSelectedIslandIndex = 0;
                Page_Index::selectedIslandLevel = Page_Index::islandLevels.front();
                Data_Level::selected_course = 1;
                break;
            case Needs::Ranking:
                learner.tap(Page_Index::me->openPageButton_Rank.get());
                break;
            case Needs::EventList:
            case Needs::EventRanking:
                GameManager::SetUpEventsInfo(true);
                ASSERT_TRUE(
                    pumpUntil(learner.app, [] { return first<Window_Events>() != nullptr; }));
                learner.app.advance(kSettleSeconds);
                if (needs == Needs::EventRanking) {
                    Item_EventInfo* row = first<Item_EventInfo>();
                    ASSERT_NE(row, nullptr);
                    learner.tap(row->openButton.get());
                }
                break;
            case Needs::News:
                UIController::OpenWindow("others");
                ASSERT_TRUE(learner.app.runUntil([] { return first<Window_Others>() != nullptr; }));
                learner.app.advance(kSettleSeconds);
                learner.tap(first<Window_Others>()->Button_News.get());
                break;
            case Needs::Cards:
                Page_GetCard::CardNumber = kCardsWon;
                break;
            default:
                break;
        }
    }

    /// Opens the screen by its key, unless the way there opened it already.
    static void open(const ScreenCase& screen) {
        switch (screen.needs) {
            case Needs::Battle:
            case Needs::Ranking:
            case Needs::EventList:
            case Needs::EventRanking:
            case Needs::News:
                return;
            default:
                break;
        }
        if (screen.isWindow) {
            UIController::OpenWindow(screen.key);
        } else {
            UIController::openPage(screen.key, nullptr, UIController::TransitionFadeBlack);
        }
    }

    /// The shown page, or the newest window, when it is the key's resource.
    static engine::Object* shownScreen(const ScreenCase& screen) {
        UIController& ui = *UIController::me;
        const std::string resource =
            screen.isWindow ? ui.windowResource(screen.key) : ui.pageResource(screen.key);
        const auto& queue = screen.isWindow ? ui.prevWindowGO : ui.prevPageGO;
        for (const auto& shown : queue) {
            if (shown && shown->name() == resource && shown->activeInHierarchy()) {
                return shown.get();
            }
        }
        return nullptr;
    }

    testing_support::FakeEventServer server;
    testing_support::FakeSheetEndpoint sheet;
};

TEST_P(WindowAllScreens, OpensTheScreenOfTheKey) {
    const ScreenCase& screen = GetParam().screen;
    const WindowSize& window = GetParam().window;
    // The game starts in its own tall shape; a landscape window is the same one dragged wide.
    const bool tall = window.width < window.height;
    BattleDriver player(tall ? window.width : kGameWidth, tall ? window.height : kGameHeight);
    LessonDriver& learner = player.learner;
    learner.app.setLocalTime(kToday);
    shapeWindow(window.width, window.height);
    prepare(player, screen.needs);
    ASSERT_FALSE(HasFatalFailure());

    open(screen);
    if (*screen.knownFailure != 0) {
        learner.app.advance(kSettleSeconds);
        EXPECT_EQ(shownScreen(screen), nullptr) << screen.key << " opens now; move it to the table";
        EXPECT_TRUE(learner.app.loggedError("screen not built yet")) << screen.knownFailure;
        return;
    }
    ASSERT_TRUE(pumpUntil(learner.app, [&] { return shownScreen(screen) != nullptr; }))
        << screen.key << " did not come up";
    learner.app.advance(kSettleSeconds);
    if (screen.key == std::string_view("index")) {
        learner.closeNameWindow();
    }
    ASSERT_NE(shownScreen(screen), nullptr) << screen.key << " went away";
    engine::Component* main = screen.mainComponent();
    ASSERT_NE(main, nullptr) << screen.key;
    EXPECT_TRUE(main->isActiveAndEnabled()) << screen.key << " disabled itself";
    EXPECT_EQ(missingResourceErrors(learner.app), std::vector<std::string>{}) << screen.key;

    // A sparse screen on a flat backdrop draws little; a screen that drew only its backdrop and
    // title bar draws less still.
    constexpr double kDrawnShare = 0.02;
    Picture shot = drawAndKeep(std::string("all_") + screen.key + window.suffix, kDrawFrames);
    ASSERT_TRUE(shot) << screen.key;
    EXPECT_EQ(shot->w, window.width) << screen.key;
    EXPECT_GT(shareOffBackdrop(*shot), kDrawnShare) << screen.key << " is drawn";
}

std::vector<AllScreensCase> allCases() {
    std::vector<AllScreensCase> cases;
    for (const WindowSize& window : {kPortrait, kLandscape}) {
        for (const ScreenCase& screen : kScreens) {
            cases.push_back({screen, window});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Window, WindowAllScreens, ::testing::ValuesIn(allCases()),
                         [](const auto& info) {
                             return std::string(info.param.screen.key) + info.param.window.suffix;
                         });

}  // namespace
