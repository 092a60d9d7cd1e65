/*
 * Runs the hub: a main view, two carousel views for choosing a book or an island, and buttons
 * leading to other pages and windows. start publishes the hub through me, fills the lists, binds
 * the buttons and sets short timers that settle the views, start the music and open the name
 * window or the news. Changing view is a pair of cover fades with the swap made behind opaque
 * covers. The carousel page is an index into bookLevels or islandLevels, and is saved for the user
 * when a choice is confirmed. The rank page opens from the reply to an upload.
 */
#include "screens/Page_Index.hpp"

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "battle/Page_GameMenu.hpp"
#include "data/Constants.hpp"
#include "data/DBManager.hpp"
#include "data/DataBaseScript.hpp"
#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "data/SoundManager.hpp"
#include "data/TextTrim.hpp"
#include "engine/LocalClock.hpp"
#include "engine/Log.hpp"
#include "engine/Object.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiTweens.hpp"
#include "learning/Page_CourseList.hpp"
#include "rewards/Page_Mission.hpp"
#include "rewards/Page_Rank.hpp"
#include "screens/LoadingCoverScript.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/ScreenParts.hpp"
#include "screens/SnapScrollScript.hpp"
#include "screens/UIController.hpp"

namespace {

using screen_parts::setShown;

using Json = JsonText::Json;

/// The badge label's colour when nothing is ready to collect.
constexpr engine::Color kBadgeZeroColour{54.0f / 255, 81.0f / 255, 91.0f / 255, 1};

void fadeMusicOut() {
    if (SoundManager::me) {
        SoundManager::me->FadeBGMvalue(0, 1);
    }
}

bool isSuccess(const Json& reply) {
    const Json* status = JsonText::member(reply, "status");
    // A missing status, or one that cannot be read as a number, falls back to 0 and so counts as
    // failure.
    return status != nullptr && JsonText::toInt(*status, 0) == 1;
}

/// A title or content: text, or a number written as text.
std::optional<std::string> newsField(const Json& item, std::string_view key) {
    const Json* value = JsonText::member(item, key);
    // A null, boolean, array or object counts as a missing field, which makes NewsText give up on
    // the whole reply.
    if (value == nullptr || !(value->is_string() || value->is_number())) {
        return std::nullopt;
    }
    return JsonText::toText(*value);
}

}  // namespace

void Page_Index::awake() {
    screen_parts::requireParts(*this, "Page_Index",
                               {{"mainView", mainView},
                                {"learnView", learnView},
                                {"playView", playView},
                                {"mainCover", mainCover},
                                {"learnCover", learnCover},
                                {"playCover", playCover},
                                {"mainToolBar", mainToolBar},
                                {"learnToolBar", learnToolBar},
                                {"playToolBar", playToolBar},
                                {"learnSnapScrollScript", learnSnapScrollScript},
                                {"playSnapScrollScript", playSnapScrollScript},
                                {"GetCG", GetCG},
                                {"rewardNumText", rewardNumText},
                                {"Sky_Morning_GO", Sky_Morning_GO},
                                {"Sky_Dust_GO", Sky_Dust_GO},
                                {"Sky_Night_GO", Sky_Night_GO},
                                {"Window_Hint", Window_Hint},
                                {"Window_EnterUserNameWindow", Window_EnterUserNameWindow},
                                {"Window_IndexNews", Window_IndexNews},
                                {"indexNewsText", indexNewsText},
                                {"indexNewsCloseButton", indexNewsCloseButton},
                                {"openPageButton_Mission", openPageButton_Mission},
                                {"openPageButton_MyWord", openPageButton_MyWord},
                                {"openPageButton_Rank", openPageButton_Rank},
                                {"openPageButton_Upgrade", openPageButton_Upgrade},
                                {"openPageButton_Store", openPageButton_Store},
                                {"openWindowButton_Settings", openWindowButton_Settings},
                                {"openWindowButton_Events", openWindowButton_Events},
                                {"openWindowButton_Games", openWindowButton_Games},
                                {"openWindowButton_Widget", openWindowButton_Widget},
                                {"openWindowButton_Others", openWindowButton_Others},
                                {"openSelectionButton_Learn", openSelectionButton_Learn},
                                {"openSelectionButton_Play", openSelectionButton_Play},
                                {"openSelectionButton_Play_Lock", openSelectionButton_Play_Lock},
                                {"openPageButton_CourseList", openPageButton_CourseList},
                                {"openPageButton_GameMenu", openPageButton_GameMenu},
                                {"openPageButton_GameMenu_Gray", openPageButton_GameMenu_Gray},
                                {"openSelectionButton_Index2", openSelectionButton_Index2},
                                {"openSelectionButton_Index1", openSelectionButton_Index1}});
}

// The order here is the order of the carousel pages, and the saved selection is a position in it,
// not the first argument of Data_Level. Position 1 holds Data_Level(2, ...), and Data_Level(1,
// ...) is at position 11. Moving an entry would make a saved index point at another book.
std::vector<Data_Level> Page_Index::BookList() {
    return {Data_Level(0, "多益", 170),         Data_Level(2, "全民英檢初級", 235),
            Data_Level(3, "全民英檢中級", 265), Data_Level(4, "全民英檢中高級", 320),
            Data_Level(5, "國小", 65),          Data_Level(6, "國中(國1)", 40),
            Data_Level(7, "國中(國2)", 45),     Data_Level(8, "國中(國3)", 60),
            Data_Level(9, "高中(1+2級)", 225),  Data_Level(10, "高中(3+4級)", 220),
            Data_Level(11, "高中(5+6級)", 215), Data_Level(1, "哈威爾片語", 45)};
}

// Unlike in BookList, the first argument matches the position here. With eight entries StartIsland
// accepts indexes 0 to 7.
std::vector<Data_Level> Page_Index::IslandList() {
    return {Data_Level(0, "1.無盡荒漠", 7),  Data_Level(1, "2.森之屋", 10),
            Data_Level(2, "3.凜冬極地", 10), Data_Level(3, "4.知識寶殿", 10),
            Data_Level(4, "5.雲端夢境", 10), Data_Level(5, "6.諸神海", 10),
            Data_Level(6, "7.語言大橋", 10), Data_Level(7, "8.深海秘境", 10)};
}

// Joins the items into one text, title and content on separate lines. The result is none when the
// list is missing or is not an array, or when a single item lacks a title or content; an empty
// array gives an empty text, which is not none.
std::optional<std::string> Page_Index::NewsText(const Json& reply) {
    const Json* items = JsonText::member(reply, "indexnews");
    if (items == nullptr || !items->is_array()) {
        return std::nullopt;
    }
    std::string text;
    for (const Json& item : *items) {
        const auto title = newsField(item, "title");
        const auto content = newsField(item, "content");
        if (!title || !content) {
            return std::nullopt;
        }
        text += *title + "\n" + *content;
    }
    return text;
}

void Page_Index::StartIsland(int idx) {
    // An index outside the list leaves the selection and the saved value as they were. This also
    // covers a list that is still empty.
    if (idx < 0 || idx >= static_cast<int>(islandLevels.size())) {
        return;
    }
    lastSelectedIslandIndex = idx;
    if (DataBaseScript::me) {
        DataBaseScript::me->SaveUserValue(Constants::User_selectedIslandIndex, std::to_string(idx));
    }
    selectedIslandLevel = islandLevels[static_cast<size_t>(idx)];
    // After a battle the hub is gone: the next island is only chosen, not opened.
    if (me) {
        UIController::openPage("gamemenu", &me->object(), UIController::TransitionFadeBlack);
        fadeMusicOut();
    }
}

void Page_Index::OpenOrCloseGameMenuButton(bool isOpen) {
    openPageButton_GameMenu->object().setActive(isOpen);
    openPageButton_GameMenu_Gray->setActive(!isOpen);
}

void Page_Index::start() {
    // StartIsland reads me to tell whether there is a hub to open the game menu from.
    me = this;
    // The course results kept by the two pages are cleared on entering the hub, so an earlier pass
    // is not taken for a new one.
    Page_GameMenu::last_selected_course = -1;
    Page_GameMenu::last_passed_course = -1;
    Page_GameMenu::is_new_passed = false;
    Page_GameMenu::is_new_passed_boss = false;
    Page_CourseList::last_passed_course = -1;
    Page_CourseList::is_new_passed = false;

    ShowSkyByHour();
    GameManager::SetMode();
    // Three timers follow one another: the views settle at 0.1 s, the music starts at 0.15 s and
    // the name window or news comes at 0.2 s.
    ObjectInSceenInfo::getTweener(0.15f)->onComplete([] {
        if (SoundManager::me) {
            SoundManager::me->StartBGM("music_front");
        }
    });
    ShowMissionBadge();

    // Both lists must be filled before a carousel opens, because OpenCarouselView hands them to
    // Init and the page numbers are looked up in them.
    bookLevels = BookList();
    islandLevels = IslandList();

    // All three views are active until the 0.1 s timer below leaves just the main one.
    mainView->setActive(true);
    learnView->setActive(true);
    playView->setActive(true);
    UIController::prevPage = "index";
    ObjectInSceenInfo::getTweener(0.1f)->onComplete(this, [this] {
        // The hub may have been hidden while the timer ran; its views are then left alone.
        if (!object().activeInHierarchy()) {
            return;
        }
        mainView->setActive(true);
        learnView->setActive(false);
        playView->setActive(false);
        mainToolBar->setActive(true);
        playToolBar->setActive(false);
        learnToolBar->setActive(false);
        // The covers begin transparent and hidden. OpenCarouselView relies on this for the main
        // cover, which it fades up to 1 without setting a starting alpha.
        for (auto* cover : {&mainCover, &learnCover, &playCover}) {
            if (*cover) {
                (*cover)->setAlpha(0);
                (*cover)->object().setActive(false);
            }
        }
    });

    BindButtons();

    // Without the database the count is 0, so play stays locked. One passed course still shows the
    // lock; the second brings up the play button.
    const int passed = DataBaseScript::me ? DataBaseScript::me->GetPassedCourseNum() : 0;
    openSelectionButton_Play->object().setActive(passed >= 2);
    openSelectionButton_Play_Lock->object().setActive(passed < 2);

    ObjectInSceenInfo::getTweener(0.2f)->onComplete(this, [this] { ShowNameWindowOrNews(); });
}

// The view changes run their fades on these four groups, so they are stopped once the hub is
// disabled. The timers set in start are not among them.
void Page_Index::onDisable() {
    engine::Tweens::kill(GetCG.get());
    engine::Tweens::kill(mainCover.get());
    engine::Tweens::kill(learnCover.get());
    engine::Tweens::kill(playCover.get());
}

void Page_Index::ShowSkyByHour() {
    // Both are hidden first so that at most one is shown afterwards. Hours 20 to 4 give the night
    // sky, 18 and 19 the dust sky, and 5 to 17 neither; Sky_Morning_GO is not switched here. For
    // example, 4 is still night and 5 is not.
    Sky_Night_GO->setActive(false);
    Sky_Dust_GO->setActive(false);
    const int h = engine::LocalClock::now().hour();
    if (h < 5 || h >= 20) {
        Sky_Night_GO->setActive(true);
    } else if (h == 18 || h == 19) {
        Sky_Dust_GO->setActive(true);
    }
}

void Page_Index::ShowMissionBadge() {
    const int n = Page_Mission::NumOfReward();
    if (rewardNumText) {
        rewardNumText->setText(std::to_string(n));
        if (rewardNumText->text() == "0") {
            rewardNumText->setColor(kBadgeZeroColour);
        }
    }
    // With nothing to collect the whole group is hidden, label included.
    GetCG->object().setActive(n != 0);
}

void Page_Index::BindButtons() {
    // Turns a member function without arguments into a click handler, so that the private steps
    // below can be bound by name.
    const auto run = [this](void (Page_Index::*step)()) {
        return [this, step] { (this->*step)(); };
    };
    const auto openPage = [this](std::string key, bool musicFirst) {
        // The key is moved into the handler because the click comes long after BindButtons has
        // returned. musicFirst sets whether the fade of the music is requested before or after the
        // page is opened.
        return [this, key = std::move(key), musicFirst] {
            if (musicFirst) {
                fadeMusicOut();
            }
            OpenPage(key);
            if (!musicFirst) {
                fadeMusicOut();
            }
        };
    };
    openPageButton_Mission->onClick.add(this, openPage("mission", false));
    openPageButton_MyWord->onClick.add(this, openPage("myword", true));
    // This button opens no page by itself: the rank page follows when the upload has been answered
    // with success.
    openPageButton_Rank->onClick.add(this, run(&Page_Index::UploadRanking));
    openPageButton_Upgrade->onClick.add(this, openPage("upgrade", false));
    openPageButton_Store->onClick.add(this, openPage("store", false));
    openWindowButton_Settings->onClick.add(this, [] { UIController::OpenWindow("settings"); });
    openWindowButton_Events->onClick.add(this, [] { GameManager::SetUpEventsInfo(true); });
    openWindowButton_Games->onClick.add(this, [] { UIController::OpenWindow("games"); });
    openWindowButton_Widget->onClick.add(this, [] { UIController::OpenWindow("widget"); });
    openWindowButton_Others->onClick.add(this, [] { UIController::OpenWindow("others"); });
    openSelectionButton_Learn->onClick.add(this, [this] { OpenCarouselView(true); });
    openSelectionButton_Play->onClick.add(this, [this] { OpenCarouselView(false); });
    openSelectionButton_Play_Lock->onClick.add(this, [this] { Window_Hint->setActive(true); });
    openPageButton_CourseList->onClick.add(this, run(&Page_Index::OpenCourseList));
    openPageButton_GameMenu->onClick.add(this, run(&Page_Index::OpenGameMenu));
    openSelectionButton_Index2->onClick.add(this, [this] { BackToMainView(true); });
    openSelectionButton_Index1->onClick.add(this, [this] { BackToMainView(false); });
}

void Page_Index::ShowNameWindowOrNews() {
    // A name made up of blanks counts as missing. The return comes before showIndexNews is
    // cleared, so the news stays pending while the name is being asked for.
    if (DBManager::instance && trimmedUnicode(DBManager::instance->GetMyData("name")).empty()) {
        Window_EnterUserNameWindow->setActive(true);
        return;
    }
    if (!showIndexNews) {
        return;
    }
    // Cleared before the reply is examined, so news that cannot be read is not tried again.
    showIndexNews = false;
    // A reply without its items would show an empty window: it shows nothing instead.
    const auto text = NewsText(json_data);
    if (!text) {
        return;
    }
    indexNewsCloseButton->onClick.add(this, [this] { CloseNews(); });
    if (indexNewsText) {
        indexNewsText->setText(*text);
    }
    Window_IndexNews->setActive(true);
}

// Fades from the main view to a carousel. The main cover darkens from 0.2 to 0.45 s, and at 0.45 s
// the views are swapped. The carousel's own cover is opaque from the start and clears from 0.6 to
// 0.85 s, so the swap is not seen. Shortening the 0.6 s delay below 0.45 s would begin to uncover
// the carousel too early.
void Page_Index::OpenCarouselView(bool learn) {
    const auto& view = learn ? learnView : playView;
    const auto& viewCover = learn ? learnCover : playCover;
    const auto& viewToolBar = learn ? learnToolBar : playToolBar;
    const auto& carousel = learn ? learnSnapScrollScript : playSnapScrollScript;

    if (GetCG) {
        engine::UiTweens::fade(GetCG.get(), 0, 0.1);
    }
    if (carousel) {
        if (learn) {
            // Init receives the last selected index so that the carousel can return to the earlier
            // choice.
            carousel->Init(bookLevels, lastSelectedBookIndex, true);
        } else {
            carousel->Init(islandLevels, lastSelectedIslandIndex, false);
        }
    }
    mainCover->object().setActive(true);
    setShown(viewCover, true);
    if (viewCover) {
        viewCover->setAlpha(1);
        engine::UiTweens::fade(viewCover.get(), 0, 0.25)
            ->setDelay(0.6)
            .onComplete([cover = viewCover] { setShown(cover, false); });
    }
    if (mainCover) {
        // view is a reference to a member, but the capture copies the handle, so the callback does
        // not depend on this function's locals. The main cover is hidden here with its alpha still
        // at 1, which BackToMainView builds on.
        engine::UiTweens::fade(mainCover.get(), 1, 0.25)
            ->setDelay(0.2)
            .onComplete(this, [this, view] {
                setShown(view, true);
                mainView->setActive(false);
                mainCover->object().setActive(false);
            });
    }
    mainToolBar->setActive(false);
    setShown(viewToolBar, true);
    if (view) {
        view->setAsLastSibling();
    }
}

void Page_Index::BackToMainView(bool learn) {
    const auto& view = learn ? learnView : playView;
    const auto& viewCover = learn ? learnCover : playCover;
    const auto& viewToolBar = learn ? learnToolBar : playToolBar;

    if (GetCG) {
        engine::UiTweens::fade(GetCG.get(), 1, 0.3)->setDelay(0.5);
    }
    mainCover->object().setActive(true);
    setShown(viewCover, true);
    if (mainCover) {
        // No starting alpha is set: the cover was left at 1 when the carousel opened, so it hides
        // the main view until this fade begins.
        engine::UiTweens::fade(mainCover.get(), 0, 0.25)
            ->setDelay(0.3)
            .onComplete([cover = mainCover] { setShown(cover, false); });
    }
    if (viewCover) {
        // The earlier fade of this cover ended at 0, and setting it again gives the same start if
        // that fade was cut short.
        viewCover->setAlpha(0);
        engine::UiTweens::fade(viewCover.get(), 1, 0.25)->onComplete(this, [this, view, viewCover] {
            mainView->setActive(true);
            setShown(view, false);
            setShown(viewCover, false);
        });
    }
    mainToolBar->setActive(true);
    setShown(viewToolBar, false);
    if (mainView) {
        mainView->setAsLastSibling();
    }
}

void Page_Index::OpenCourseList() {
    if (!learnSnapScrollScript) {
        return;
    }
    const int p = learnSnapScrollScript->currentPage;
    // The page comes from the carousel, so it is checked before it is used as an index; outside
    // the list nothing is saved or opened.
    if (p < 0 || p >= static_cast<int>(bookLevels.size())) {
        return;
    }
    lastSelectedBookIndex = p;
    if (DataBaseScript::me) {
        DataBaseScript::me->SaveUserValue(Constants::User_selectedBookIndex, std::to_string(p));
    }
    // The level is chosen before the page opens, so the course list finds the new selection in
    // place.
    selectedBookLevel = bookLevels[static_cast<size_t>(p)];
    OpenPage("courselist");
    fadeMusicOut();
}

void Page_Index::OpenGameMenu() {
    if (!playSnapScrollScript) {
        return;
    }
    const int p = playSnapScrollScript->currentPage;
    // openedIslandIndex is the last island that may be entered: with 2, pages 0 to 2 go on and
    // page 3 stops here. The range check and the saving are left to StartIsland.
    if (p > GameManager::openedIslandIndex) {
        engine::Log::debug("lock");
        return;
    }
    fadeMusicOut();
    StartIsland(p);
}

void Page_Index::UploadRanking() {
    // Tested before the cover goes up, since without a request there would be no reply to take it
    // down again.
    if (!DBManager::instance) {
        return;
    }
    LoadingCoverScript::OpenLoadingCover();
    GameManager::UploadData(
        *this, DBManager::instance->GetUserdata(false),
        [this](const std::optional<std::string>& reply) { OnRankingReply(reply); });
}

// Ends what UploadRanking began. Each way out takes the cover down, directly on success or after
// the failure sign otherwise; a new branch has to do the same or the cover stays up.
void Page_Index::OnRankingReply(const std::optional<std::string>& reply) {
    // A reply that cannot be deciphered or read counts as none.
    const std::optional<Json> json =
        reply && DBManager::instance ? DBManager::instance->DecryptReply(*reply) : std::nullopt;
    if (!json) {
        engine::Log::error("data empty");
        LoadingCoverScript::LoadingFailAndClose();
        return;
    }
    // Stored before OpenPage, so the data is there when the rank page opens.
    Page_Rank::json_data = *json;  // kept whatever its status
    if (isSuccess(*json)) {
        LoadingCoverScript::CloseLoadingCover();
        OpenPage("rank");
        fadeMusicOut();
    } else {
        engine::Log::error("error");
        LoadingCoverScript::LoadingFailAndClose();
    }
}

// Remembers the date of the news just closed, both in GameManager and in the user's saved values.
// A reply without a date stores an empty text.
void Page_Index::CloseNews() {
    const Json* date = JsonText::member(json_data, "date");
    const std::string newsDate = date != nullptr ? JsonText::toText(*date) : std::string();
    GameManager::indexNewsDate = newsDate;
    if (DataBaseScript::me) {
        DataBaseScript::me->SaveUserValue(Constants::User_indexNewsDate, newsDate);
    }
    // This has to come last: date points into json_data, and the text was copied out of it above.
    json_data = nullptr;
}

void Page_Index::OpenPage(const std::string& key) {
    UIController::openPage(key, &object(), UIController::TransitionFadeBlack);
}
