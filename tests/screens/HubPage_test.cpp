// The hub page built through the catalog as the game builds it: what its start shows (sky by the
// hour, mission badge, play lock, the name window or the news), the feedback it clears, the book
// it chooses, and StartIsland with and without a live hub.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/Page_GameMenu.hpp"
#include "data/DBManager.hpp"
#include "data/Data_Mission.hpp"
#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "data/SoundManager.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/audio/AudioService.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "learning/Page_CourseList.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Page_Mission.hpp"
#include "screens/ButtonScript_Island.hpp"
#include "screens/Page_Index.hpp"
#include "screens/SnapScrollScript.hpp"
#include "screens/UIController.hpp"
#include "tests/support/DataFixture.hpp"
#include "tests/support/Pointer.hpp"

namespace {

using engine::Object;
using Json = JsonText::Json;

/// The services the hub reads (database, player-data store, sound) and the page manager, which
/// loads the hub onto a canvas as the main screen does. The pages the hub opens are stand-ins,
/// so that opening one is logged.
class Hub {
public:
    // Builds what must stand before the hub loads, but leaves the page manager detached, so a test
    // can still set static fields, records and settings before open(). The default time, ten in
    // the morning, is one at which neither the dusk nor the night sky shows.
    explicit Hub(engine::DateTime now = engine::DateTime(2024, 3, 4, 10, 0, 0)) {
        f.app.setScreenSize(1080, 1920);
        f.app.setLocalTime(now);
        auto store = Object::createDetached("store");
        // Set while the store is still detached, so the flag is in place when the component wakes.
        store->addComponent<DBManager>()->memoryOnly = true;
        Object::attach(std::move(store), nullptr);
        f.services->addComponent<SoundManager>();
        canvas = Object::create("canvas");
        canvas->addComponent<engine::Canvas>()->setReferenceResolution({1080, 1920});
        auto manager = Object::createDetached("manager");
        manager->addComponent<UIController>()->PAGE_TRANS = canvas;
        // Held back here instead of attached: attaching it is what loads the hub, and that is left
        // to open().
        managerTree = std::move(manager);
        for (const char* page : {"PagePrefab_GameMenu", "PagePrefab_CourseList"}) {
            // The lambda copies only the pointer. That is enough, since the page names are string
            // literals and outlive the loop, however late the builder runs.
            engine::ResourceCatalog::registerBuilder(
                page, [page] { return Object::createDetached(page); });
        }
        // The hub itself comes from its real builder, unlike the two pages above.
        register_PagePrefab_Index();
        // The services start, the mission records among what they load; each test sets its own.
        EXPECT_TRUE(f.app.runUntil([] { return !Page_Mission::missionDict.empty(); }, 600));
        // Emptied only after the load has filled it; cleared earlier, the loaded missions would
        // come back and be counted on the badge.
        Page_Mission::missionDict.clear();
    }

    /// Starts the page manager, which loads the hub.
    Page_Index* open() {
        // Moves the tree out, so open() works once for each Hub. Whatever the hub reads at its
        // start has to be set before this.
        Object::attach(std::move(managerTree), nullptr);
        EXPECT_TRUE(f.app.runUntil([] { return static_cast<bool>(Page_Index::me); }, 60));
        // The wait above fails the test without ending it, so this is null if the hub did not
        // appear in time.
        return Page_Index::me.get();
    }

    /// Book records whose stars make `passed` passed courses.
    void passCourses(int passed) {
        // Ten comma-separated star counts, "2" for a passed course and "0" for the others.
        // passCourses(2) gives "2,2,0,0,0,0,0,0,0,0" and stores 3, the number passed plus one,
        // beside it. A number above ten still gives ten entries.
        std::string stars;
        for (int i = 0; i < 10; ++i) {
            stars += std::string(i == 0 ? "" : ",") + (i < passed ? "2" : "0");
        }
        data_testing::exec(f.userDb(), "INSERT INTO EnglishBookRecord VALUES (0, ?, ?)",
                           {passed + 1, stars});
    }

    // Reads the User table directly, so a test sees what was stored and not a value held in
    // memory. A key without a row gives nullopt, which differs from a stored empty string.
    std::optional<std::string> setting(const std::string& key) const {
        const auto values =
            data_testing::column(f.userDb(), "SELECT value FROM User WHERE key = ?", {key});
        return values.empty() ? std::nullopt : std::optional<std::string>(values.front());
    }

    // Call it before open(): without a name the hub asks for one, and the name window takes the
    // place of the news.
    void nameThePlayer() { DBManager::instance->SetMyData("name", "小安"); }

    // Declared first and so destroyed last: a manager tree that was not opened is destroyed while
    // the app and its services still stand.
    data_testing::DataFixture f;
    Object* canvas = nullptr;

private:
    // Owns the page manager until open() hands it to the scene; null afterwards.
    std::unique_ptr<Object> managerTree;
};

// An empty handle counts as not shown, so a test that needs the object to exist must check that
// separately. Only the object's own flag is read: one that is active under a hidden parent still
// counts as shown.
bool shown(const engine::Handle<Object>& o) {
    return o && o->activeSelf();
}

// The same for a handle to a component, judged by the object that carries it. A handle to an
// Object takes the plain overload above, which C++ prefers to a template when both match equally.
template <class T>
bool shown(const engine::Handle<T>& c) {
    return c && c->object().activeSelf();
}

// A local time and the sky layers expected at it; with both flags false it is day.
struct SkyCase {
    int hour;
    int minute;
    bool dusk;
    bool night;
};

// Names the row in a failure message. Minutes are not padded, so five o'clock prints as 5:0.
std::ostream& operator<<(std::ostream& os, const SkyCase& c) {
    return os << c.hour << ":" << c.minute;
}

class HubSky : public ::testing::TestWithParam<SkyCase> {};

TEST_P(HubSky, FollowsTheLocalHour) {
    const SkyCase c = GetParam();
    // The clock is set before the hub loads, because the page picks its sky as it starts.
    Hub hub(engine::DateTime(2024, 3, 4, c.hour, c.minute, 0));
    Page_Index* page = hub.open();
    EXPECT_EQ(shown(page->Sky_Dust_GO), c.dusk);
    EXPECT_EQ(shown(page->Sky_Night_GO), c.night);
    // The morning sky stays shown at each of these hours; dusk and night are shown in addition to
    // it, not in its place.
    EXPECT_TRUE(shown(page->Sky_Morning_GO));
}

// Each change of sky is tested by the minute before it and the minute it happens: night ends at
// 5:00, dusk begins at 18:00, and night begins at 20:00.
INSTANTIATE_TEST_SUITE_P(Hub, HubSky,
                         ::testing::Values(SkyCase{4, 59, false, true}, SkyCase{5, 0, false, false},
                                           SkyCase{17, 59, false, false},
                                           SkyCase{18, 0, true, false},
                                           SkyCase{19, 59, true, false},
                                           SkyCase{20, 0, false, true}));

TEST(HubStart, ClearsThePassFeedbackAndSettlesOnTheMainView) {
    Hub hub;
    // These static fields outlive a page. They are given values other than the cleared ones, so
    // the checks below can pass only if the hub's start resets them.
    Page_CourseList::last_passed_course = 7;
    Page_CourseList::is_new_passed = true;
    Page_GameMenu::last_passed_course = 3;
    Page_GameMenu::is_new_passed = true;
    Page_GameMenu::is_new_passed_boss = true;
    UIController::prevPage = "courselist";
    Page_Index* page = hub.open();

    EXPECT_EQ(Page_Index::me.get(), page);
    EXPECT_EQ(Page_CourseList::last_passed_course, -1);
    EXPECT_FALSE(Page_CourseList::is_new_passed);
    EXPECT_EQ(Page_GameMenu::last_passed_course, -1);
    EXPECT_FALSE(Page_GameMenu::is_new_passed);
    EXPECT_FALSE(Page_GameMenu::is_new_passed_boss);
    EXPECT_EQ(UIController::prevPage, "index");
    // Eight islands and twelve books: the index limits in the island and carousel tests below rest
    // on these sizes.
    ASSERT_EQ(Page_Index::islandLevels.size(), 8u);
    EXPECT_EQ(page->bookLevels.size(), 12u);

    // The views are checked a little after the start, not in its first frame, so that the page has
    // time to settle and drop its cover.
    hub.f.app.advance(0.15);
    EXPECT_TRUE(shown(page->mainView));
    EXPECT_FALSE(shown(page->learnView));
    EXPECT_FALSE(shown(page->playView));
    EXPECT_TRUE(shown(page->mainToolBar));
    EXPECT_FALSE(shown(page->learnToolBar));
    EXPECT_FALSE(shown(page->playToolBar));
    EXPECT_FALSE(shown(page->mainCover));
}

// Fills all three dates of each mission record below, so the records differ only in the mission
// number and the fourth argument, the count that is held against the requirement.
const engine::DateTime never = ObjectInSceenInfo::StartingDateTime;

TEST(HubStart, TheBadgeCountsTheMissionsReadyToCollect) {
    Hub hub;
    // Missions 1 and 4 reached their daily requirement; mission 2 did not.
    Page_Mission::missionDict.emplace(1, Data_Mission(1, never, never, 2, never, 0));
    // A count of 1 is too low for mission 2, while 2 is enough for mission 1 and 30 for mission 4,
    // so the badge reads 2 and not 3.
    Page_Mission::missionDict.emplace(2, Data_Mission(2, never, never, 1, never, 0));
    Page_Mission::missionDict.emplace(4, Data_Mission(4, never, never, 30, never, 0));
    Page_Index* page = hub.open();
    EXPECT_TRUE(shown(page->GetCG));
    EXPECT_EQ(page->rewardNumText->text(), "2");
}

TEST(HubStart, WithNoMissionReadyTheBadgeHides) {
    Hub hub;
    Page_Mission::missionDict.emplace(2, Data_Mission(2, never, never, 1, never, 0));
    Page_Index* page = hub.open();
    EXPECT_FALSE(shown(page->GetCG));
    // The number is written even though its badge is hidden.
    EXPECT_EQ(page->rewardNumText->text(), "0");
    const engine::Color c = page->rewardNumText->color();
    // Colour channels run from 0 to 1, so they are scaled by 255 to compare them with whole-number
    // values; the tolerance covers the rounding of that conversion.
    EXPECT_NEAR(c.r * 255, 54, 0.01);
    EXPECT_NEAR(c.g * 255, 81, 0.01);
    EXPECT_NEAR(c.b * 255, 91, 0.01);
    EXPECT_FLOAT_EQ(c.a, 1);
}

// One passed course is the last count at which the play view is still locked; the next test takes
// the first at which it opens. A separate lock button stands in for the play button, and clicking
// it brings up the hint at once, without a frame between.
TEST(HubStart, WithOnePassedCourseThePlayViewIsLockedAndHintsWhy) {
    Hub hub;
    hub.passCourses(1);
    Page_Index* page = hub.open();
    EXPECT_FALSE(shown(page->openSelectionButton_Play));
    ASSERT_TRUE(shown(page->openSelectionButton_Play_Lock));
    page->openSelectionButton_Play_Lock->click();
    EXPECT_TRUE(shown(page->Window_Hint));
}

TEST(HubStart, WithTwoPassedCoursesThePlayViewOpens) {
    Hub hub;
    hub.passCourses(2);
    Page_Index* page = hub.open();
    EXPECT_FALSE(shown(page->openSelectionButton_Play_Lock));
    ASSERT_TRUE(shown(page->openSelectionButton_Play));
    // Lets the hub's start finish before the click, so that the change of view is the only thing
    // under way.
    hub.f.app.advance(0.2);
    page->openSelectionButton_Play->click();
    // The views change behind a fading cover, so the result is checked only after the fade has had
    // time to pass.
    hub.f.app.advance(0.6);
    EXPECT_TRUE(shown(page->playView));
    EXPECT_FALSE(shown(page->mainView));
    EXPECT_TRUE(shown(page->playToolBar));
    EXPECT_FALSE(shown(page->mainToolBar));

    // The way back is tested from the play view just reached, so it depends on the steps above.
    page->openSelectionButton_Index1->click();
    hub.f.app.advance(0.6);
    EXPECT_TRUE(shown(page->mainView));
    EXPECT_FALSE(shown(page->playView));
    EXPECT_TRUE(shown(page->mainToolBar));
}

/// A hub-news reply of status 1 with its date and items.
Json news(const Json& items) {
    // The items go in unchanged and unchecked, so a test can pass a malformed list, or even a
    // string, in their place.
    return Json{{"status", 1}, {"date", "2024-03-01"}, {"indexnews", items}};
}

TEST(HubStart, WithoutANameItAsksForOneAndTheNewsWaits) {
    Hub hub;
    Page_Index::json_data = news(Json::array({{{"title", "A"}, {"content", "x"}}}));
    Page_Index::showIndexNews = true;
    Page_Index* page = hub.open();
    hub.f.app.advance(0.1);
    EXPECT_FALSE(shown(page->Window_EnterUserNameWindow));  // not before 0.2 s
    hub.f.app.advance(0.15);
    EXPECT_TRUE(shown(page->Window_EnterUserNameWindow));
    EXPECT_FALSE(shown(page->Window_IndexNews));
    EXPECT_TRUE(Page_Index::showIndexNews);
}

TEST(HubStart, ShowsTheNewsOnceAndItsCloseButtonStoresTheDate) {
    Hub hub;
    hub.nameThePlayer();
    Page_Index::json_data =
        news(Json::array({{{"title", "A"}, {"content", "x"}}, {{"title", "B"}, {"content", "y"}}}));
    Page_Index::showIndexNews = true;
    Page_Index* page = hub.open();
    hub.f.app.advance(0.25);
    EXPECT_FALSE(shown(page->Window_EnterUserNameWindow));
    ASSERT_TRUE(shown(page->Window_IndexNews));
    // Each item is its title, a line break and its content, and nothing separates one item from
    // the next: "A\nx" and "B\ny" run together.
    EXPECT_EQ(page->indexNewsText->text(), "A\nxB\ny");
    // Showing the news clears the flag by itself; storing the date and dropping the reply wait for
    // the close button.
    EXPECT_FALSE(Page_Index::showIndexNews);

    page->indexNewsCloseButton->click();
    EXPECT_EQ(hub.setting("indexNewsDate"), "2024-03-01");
    EXPECT_TRUE(Page_Index::json_data.is_null());
}

// Replies that lack a part or hold one of the wrong type. Such a reply must show no window and
// must still use up the flag.
class HubBrokenNews : public ::testing::TestWithParam<Json> {};

TEST_P(HubBrokenNews, ShowsNothing) {
    Hub hub;
    // With a name set, the name window cannot be the reason that the news stays away.
    hub.nameThePlayer();
    Page_Index::json_data = GetParam();
    Page_Index::showIndexNews = true;
    Page_Index* page = hub.open();
    hub.f.app.advance(0.25);
    EXPECT_FALSE(shown(page->Window_IndexNews));
    EXPECT_FALSE(Page_Index::showIndexNews);
}

// In order: no item list, an item without a title, a complete item followed by one without
// content, a title that is not a string, and a list that is a string. The third shows that one bad
// item holds back the whole news, not just itself.
INSTANTIATE_TEST_SUITE_P(
    Hub, HubBrokenNews,
    ::testing::Values(Json{{"status", 1}, {"date", "2024-03-01"}},
                      news(Json::array({{{"content", "x"}}})),
                      news(Json::array({{{"title", "A"}, {"content", "x"}}, {{"title", "B"}}})),
                      news(Json::array({{{"title", Json::array()}, {"content", "x"}}})),
                      news(Json("not a list"))));

TEST(HubBooks, TheLastBookSelectsThePhraseBookAndStoresItsPosition) {
    Hub hub;
    // Index 11 is the last of the twelve books. The index and the book's id are different numbers:
    // this book has id 1.
    Page_Index::lastSelectedBookIndex = 11;
    Page_Index* page = hub.open();
    hub.f.app.advance(0.2);
    page->openSelectionButton_Learn->click();
    // Covers both the change of view and the carousel's move to the stored book; the click below
    // selects the book the carousel stands on.
    hub.f.app.advance(1.0);
    ASSERT_EQ(page->learnSnapScrollScript->currentPage, 11);
    // Cleared so that the page opening found below can come only from the click.
    hub.f.app.clearLog();

    page->openPageButton_CourseList->click();
    ASSERT_TRUE(Page_Index::selectedBookLevel.has_value());
    EXPECT_EQ(Page_Index::selectedBookLevel->id, 1);
    EXPECT_EQ(Page_Index::selectedBookLevel->name, "哈威爾片語");
    EXPECT_EQ(Page_Index::selectedBookLevel->total_courses, 45);
    EXPECT_EQ(Page_Index::lastSelectedBookIndex, 11);
    EXPECT_EQ(hub.setting("selectedBookIndex"), "11");
    EXPECT_TRUE(hub.f.app.logged("SAVE: Open Page courselist"));
}

TEST(HubIslands, StartIslandWithALiveHubChoosesAndOpensTheBattleMenu) {
    Hub hub;
    hub.open();
    hub.f.app.clearLog();
    // Island indices start at 0, so index 1 is the island whose name begins with "2.".
    Page_Index::StartIsland(1);
    EXPECT_EQ(Page_Index::lastSelectedIslandIndex, 1);
    EXPECT_EQ(hub.setting("selectedIslandIndex"), "1");
    ASSERT_TRUE(Page_Index::selectedIslandLevel.has_value());
    EXPECT_EQ(Page_Index::selectedIslandLevel->name, "2.森之屋");
    EXPECT_TRUE(hub.f.app.logged("SAVE: Open Page gamemenu"));
}

TEST(HubIslands, StartIslandAfterTheHubIsGoneOnlyChooses) {
    Hub hub;
    Page_Index* page = hub.open();
    Object::destroy(&page->object());
    // The destroyed page is gone only once the app has stepped; the assertion below makes sure of
    // it, since with a live hub this test would prove nothing.
    hub.f.app.step();
    ASSERT_FALSE(Page_Index::me);
    hub.f.app.clearLog();

    // StartIsland is static and works without a page: it still chooses the island and stores its
    // index, but opens nothing.
    Page_Index::StartIsland(1);
    EXPECT_EQ(hub.setting("selectedIslandIndex"), "1");
    ASSERT_TRUE(Page_Index::selectedIslandLevel.has_value());
    EXPECT_EQ(Page_Index::selectedIslandLevel->name, "2.森之屋");
    EXPECT_FALSE(hub.f.app.logged("Open Page"));
}

TEST(HubIslands, StartIslandOutsideTheListChangesNothing) {
    Hub hub;
    hub.open();
    // Starts from a valid choice that is neither 0 nor an edge, so a rejected index that was reset
    // or clamped would show. This call opens a page itself, so the log is cleared after it.
    Page_Index::StartIsland(2);
    hub.f.app.clearLog();
    // 8 is the first index past the eight islands and -1 the last one before them.
    for (const int idx : {8, -1}) {
        Page_Index::StartIsland(idx);
        EXPECT_EQ(Page_Index::lastSelectedIslandIndex, 2) << idx;
        EXPECT_EQ(Page_Index::selectedIslandLevel->id, 2) << idx;
        EXPECT_EQ(hub.setting("selectedIslandIndex"), "2") << idx;
    }
    EXPECT_FALSE(hub.f.app.logged("Open Page"));
}

TEST(HubIslands, ALockedIslandsBattleButtonOnlyLogs) {
    Hub hub;
    // Two passed courses unlock the play view; which islands are open is a separate matter, set by
    // openedIslandIndex.
    hub.passCourses(2);
    GameManager::openedIslandIndex = 0;
    Page_Index::lastSelectedIslandIndex = 3;
    Page_Index* page = hub.open();
    hub.f.app.advance(0.2);
    page->openSelectionButton_Play->click();
    hub.f.app.advance(1.0);
    ASSERT_EQ(page->playSnapScrollScript->currentPage, 3);
    EXPECT_FALSE(shown(page->openPageButton_GameMenu));
    EXPECT_TRUE(shown(page->openPageButton_GameMenu_Gray));
    hub.f.app.clearLog();
    page->openPageButton_GameMenu->click();
    EXPECT_TRUE(hub.f.app.logged("lock"));
    EXPECT_FALSE(hub.f.app.logged("Open Page"));
    EXPECT_EQ(Page_Index::lastSelectedIslandIndex, 3);
}

TEST(HubCarousels, ThePlayViewOpensOnTheLastIslandWithItsTitleAndBattleButton) {
    Hub hub;
    hub.passCourses(2);
    // The opened index is inclusive: island 3 is still open and island 4 is the first that is
    // locked.
    GameManager::openedIslandIndex = 3;
    Page_Index::lastSelectedIslandIndex = 3;
    Page_Index* page = hub.open();
    hub.f.app.advance(0.2);
    // Cleared before the view opens, so a sound from the hub's start cannot satisfy the check
    // below.
    engine::AudioService::clearPlayed();
    page->openSelectionButton_Play->click();
    hub.f.app.advance(0.5);  // the view shows after the main cover has faded in
    SnapScrollScript* carousel = page->playSnapScrollScript.get();
    ASSERT_TRUE(carousel->isActiveAndEnabled());
    hub.f.app.advance(0.15);  // 0.1 s to the island

    // The content moves left as the page number rises, so island 3 stands at minus three item
    // widths.
    EXPECT_FLOAT_EQ(carousel->contentRectTrans->anchoredPosition().x, -carousel->itemwidth * 3);
    EXPECT_EQ(carousel->currentPage, 3);
    EXPECT_EQ(carousel->TitleText->text(), "4.知識寶殿");
    bool played = false;
    for (const auto& sound : engine::AudioService::played()) {
        played = played || sound.clip == "bubble_break03";
    }
    EXPECT_TRUE(played);
    EXPECT_TRUE(shown(page->openPageButton_GameMenu));
    EXPECT_FALSE(shown(page->openPageButton_GameMenu_Gray));
    // Islands past the opened one show their lock.
    const auto items = carousel->buttonScripts_island;
    ASSERT_EQ(items.size(), 8u);
    EXPECT_FALSE(items[3]->lockGO->activeSelf());
    EXPECT_TRUE(items[4]->lockGO->activeSelf());
}

TEST(HubCarousels, AFlickSettlesExactlyOnABookAndNamesIt) {
    Hub hub;
    hub.nameThePlayer();  // no name window over the carousel
    Page_Index* page = hub.open();
    hub.f.app.advance(0.2);
    page->openSelectionButton_Learn->click();
    hub.f.app.advance(1.0);
    SnapScrollScript* carousel = page->learnSnapScrollScript.get();
    ASSERT_EQ(carousel->currentPage, 0);

    const engine::Rect r = engine::RectTransform::of(carousel->object()).worldRect();
    testing_support::Pointer finger(&hub.f.app);
    // A drag of 600 pixels to the left, which leads to higher pages, in six moves. The hub starts
    // on book 0, so the throw has room in that direction only.
    finger.drag({r.center().x + 300, r.center().y}, {r.center().x - 300, r.center().y}, 6);
    hub.f.app.advance(3.0);

    // The exact page is left open and only the range is checked, since it depends on the speed of
    // the throw. What must hold for whichever page it is: the content stands on it, the movement
    // has ended and the title names it.
    const int p = carousel->currentPage;
    EXPECT_GT(p, 0);
    EXPECT_LT(p, 12);
    EXPECT_FLOAT_EQ(carousel->contentRectTrans->anchoredPosition().x,
                    -carousel->itemwidth * static_cast<float>(p));
    EXPECT_FALSE(carousel->isMoving);
    EXPECT_EQ(carousel->TitleText->text(), Page_Index::BookList()[static_cast<size_t>(p)].name);
}

/// The learn view opened on a book, with the carousel's rectangle to drag in; the frame rate
/// is the game's, so that frames and fixed steps fall apart as they do in play.
class HubLearnCarousel : public ::testing::Test {
protected:
    void SetUp() override {
        hub.nameThePlayer();  // no name window over the carousel
        // Book 5 of 0 to 11 leaves room to throw the carousel either way.
        Page_Index::lastSelectedBookIndex = 5;
        page = hub.open();
        hub.f.app.setFrameRate(120);
        hub.f.app.advance(0.2);
        page->openSelectionButton_Learn->click();
        hub.f.app.advance(1.0);
        carousel = page->learnSnapScrollScript.get();
        // A failed assertion in SetUp keeps the test body from running, so the tests can rely on a
        // start at page 5.
        ASSERT_EQ(carousel->currentPage, 5);
        r = engine::RectTransform::of(carousel->object()).worldRect();
    }

    /// The page whose card stands in the middle, by the content's position.
    int middleCard() const {
        return SnapScrollScript::NearestPage(carousel->contentRectTrans->anchoredPosition().x,
                                             carousel->itemwidth);
    }

    Hub hub;
    Page_Index* page = nullptr;
    SnapScrollScript* carousel = nullptr;
    engine::Rect r;
};

// The flings run one after another on the same carousel, each from the page where the last one
// settled. They mix directions, speeds from about 1.5 to 160 pixels a move, and releases with and
// without a frame of their own.
TEST_F(HubLearnCarousel, TheTitleNamesThePageEveryFlingSettlesOn) {
    struct Fling {
        float distance;  // pixels, positive to the right, in equal moves one a frame
        // Also the length in time: at 120 frames a second, 120 moves are a drag of about one
        // second, while 2 are a flick.
        int moves;
        // The release comes with the last move, in one frame, as a window's events often do.
        bool releaseWithLastMove;
    };
    const Fling flings[] = {
        {-160, 2, false},  {-170, 3, true},     {150, 2, false},   {-200, 8, true},
        {170, 3, false},   {-120, 1, true},     {130, 1, false},   {-330, 4, true},
        {-180, 12, false}, {190, 5, true},      {-175, 2, false},  {600, 6, true},
        {-500, 3, false},  {158, 1, true},      {-165, 110, true}, {170, 115, false},
        {-175, 120, true}, {162, 100, true},    {-161, 100, true}, {161, 100, true},
        {-90, 2, true},    {-168, 5, false},    {172, 6, true},    {-700, 5, false},
        {700, 10, true},   {-160.5f, 100, true}};
    testing_support::Pointer finger(&hub.f.app);
    int index = 0;
    for (const Fling& fling : flings) {
        SCOPED_TRACE(::testing::Message() << "fling " << index++ << " of " << fling.distance
                                          << " px in " << fling.moves << " moves");
        const engine::Vec2 from = r.center();
        finger.press(from.x, from.y);
        // Gives the press a frame of its own, so that even a fling of a single move starts from a
        // finger already down.
        hub.f.app.step();
        for (int i = 1; i <= fling.moves; ++i) {
            // Each position is worked out from the start and not from the move before, so rounding
            // does not add up and the last move ends at the full distance.
            finger.moveTo(
                from.x + fling.distance * static_cast<float>(i) / static_cast<float>(fling.moves),
                from.y);
            // Skips the frame after the last move when the release belongs to it. For -170 in 3
            // moves, the first two get a frame each, and the third shares one with the release.
            if (i < fling.moves || !fling.releaseWithLastMove) {
                hub.f.app.step();
            }
        }
        finger.release();
        hub.f.app.advance(3.0);
        // Assertions end the test at the first wrong fling, because the ones after it would start
        // from a state that is already wrong.
        ASSERT_FALSE(carousel->isMoving);
        const int p = carousel->currentPage;
        ASSERT_EQ(middleCard(), p);
        ASSERT_EQ(carousel->TitleText->text(), Page_Index::BookList()[static_cast<size_t>(p)].name);
    }
}

TEST_F(HubLearnCarousel, ASlowMouseDragOfAThirdOfACardStaysOnItsPage) {
    // A mouse reports a slow drag in a few moves, each after many frames without one.
    const float third = carousel->itemwidth / 3;
    // The second direction starts where the first ended, so it too begins at page 5 only if the
    // first drag stayed there.
    for (const float direction : {-1.0f, 1.0f}) {
        SCOPED_TRACE(direction < 0 ? "to the left" : "to the right");
        testing_support::Pointer mouse(&hub.f.app);
        const float y = r.center().y;
        mouse.press(r.center().x, y);
        for (int i = 1; i <= 3; ++i) {
            // A quarter of a second is 30 frames at this rate, and then a ninth of a card is
            // crossed in a single frame. For a card 225 wide that is 25 units at once, quick if
            // taken alone, though the drag as a whole is slow.
            hub.f.app.advance(0.25);
            mouse.moveTo(r.center().x + direction * third * static_cast<float>(i) / 3, y);
        }
        // The last move gets its own frame before the release. The content has then moved a third
        // of a card, less than half, so page 5 is still the nearest.
        hub.f.app.step();
        mouse.release();
        hub.f.app.advance(2.0);
        EXPECT_EQ(carousel->currentPage, 5);
        EXPECT_EQ(middleCard(), 5);
    }
}

TEST_F(HubLearnCarousel, AQuickFlickStillThrowsSeveralPages) {
    testing_support::Pointer finger(&hub.f.app);
    finger.drag({r.center().x, r.center().y}, {r.center().x - 300, r.center().y}, 5);
    hub.f.app.advance(3.0);
    // A lower limit, at least three pages on from page 5, so that small changes in the throw's
    // arithmetic do not break the test.
    EXPECT_GE(carousel->currentPage, 8) << "60 pixels a frame is worth several pages";
    EXPECT_EQ(carousel->TitleText->text(),
              Page_Index::BookList()[static_cast<size_t>(carousel->currentPage)].name);
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: one that ends
// at x = 10 is clear of one that begins there.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// World rectangles, because the parts compared below have different parents and their local
// positions do not compare.
engine::Rect rectOf(Object& o) {
    return engine::RectTransform::of(o).worldRect();
}

// Looks at direct children only and returns the first with that name. If there is none, it records
// a failure and returns the parent, so the caller still has a valid reference and the test runs on
// to its end.
Object& child(Object& parent, std::string_view name) {
    for (const auto& c : parent.children()) {
        if (c->name() == name) {
            return *c;
        }
    }
    ADD_FAILURE() << parent.name() << " has no " << name;
    return parent;
}

TEST(HubCarousels, TheMiddleCardsBarLockAndNameStayClearOfEachOther) {
    for (const bool islands : {false, true}) {
        SCOPED_TRACE(islands ? "islands" : "books");
        // Built anew for each kind, since a Hub opens its page only once.
        Hub hub;
        hub.nameThePlayer();
        hub.passCourses(2);
        GameManager::openedIslandIndex = 0;
        Page_Index::lastSelectedIslandIndex = 1;  // a locked island
        Page_Index::lastSelectedBookIndex = 1;
        Page_Index* page = hub.open();
        hub.f.app.advance(0.2);
        (islands ? page->openSelectionButton_Play : page->openSelectionButton_Learn)->click();
        hub.f.app.advance(1.5);
        SnapScrollScript* carousel =
            (islands ? page->playSnapScrollScript : page->learnSnapScrollScript).get();
        ASSERT_EQ(carousel->currentPage, 1);
        // The item on page 1, which the assertion above has just shown to be the middle one; the
        // others hide or lower their bars.
        ButtonScript_Island& item = *carousel->buttonScripts_island[1];
        // Checked through the parents as well, since the rectangles below say something about the
        // screen only if the bar is really seen.
        ASSERT_TRUE(item.barTrans->activeInHierarchy()) << "the middle item shows its bar";
        Object& card = *item.Trans_view;
        const engine::Rect bar = rectOf(*item.barTrans);
        EXPECT_FALSE(overlap(bar, rectOf(card))) << "the bar lies across the card";
        EXPECT_FALSE(overlap(bar, rectOf(carousel->TitleText->object())))
            << "the bar lies on the title";
        Object& icon = child(card, "Icon");
        Object& name = child(card, "Name");
        EXPECT_FALSE(overlap(rectOf(icon), rectOf(name)));
        if (islands) {
            // Books take no part in this block. For islands the lock has to be visible first,
            // which is why island 1 was chosen with only island 0 open.
            ASSERT_TRUE(item.lockGO->activeInHierarchy());
            const engine::Rect lock = rectOf(child(*item.lockGO, "Text"));
            EXPECT_FALSE(overlap(lock, rectOf(icon))) << "the lock's text lies on the icon";
            EXPECT_FALSE(overlap(lock, rectOf(name))) << "the lock's text lies on the name";
            EXPECT_FALSE(overlap(lock, bar)) << "the lock's text lies on the bar";
        }
    }
}

}  // namespace
