/*
 * Fills the page once, in start: the counts are gathered into one snapshot, a StatisticsBoard
 * turns them into labels, a percentage and live flags, and the widgets are set from that board.
 * awake checks the scene's parts by name before start uses them. Starting a lesson from a list
 * works through shared state: the handler stores the list's level in Page_Index and only then
 * opens the lesson-type window. Nothing here reads the numbers again while the page stays open.
 */
#include "learning/Page_MyWord.hpp"

#include <algorithm>
#include <string>

#include "data/DBManager.hpp"
#include "data/DataBaseScript.hpp"
#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "data/SoundManager.hpp"
#include "learning/Window_LessonType.hpp"
#include "screens/Page_Index.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/ScreenParts.hpp"
#include "screens/UIController.hpp"

namespace {

using screen_parts::setShown;

constexpr float MusicFadeSeconds = 1;

// Takes long long so that narrower counts and large sums go through the same helper. The digits
// are written without grouping, so 12500 shows as "12500".
void setNumber(const engine::Handle<engine::Label>& label, long long number) {
    label->setText(std::to_string(number));
}

}  // namespace

void Page_MyWord::awake() {
    screen_parts::requireParts(*this, "Page_MyWord",
                               {{"CheckedWordText", CheckedWordText},
                                {"CheckedWordButton", CheckedWordButton},
                                {"CheckedWordButtonGray", CheckedWordButtonGray},
                                {"WrongWordButton", WrongWordButton},
                                {"WrongWordButtonGray", WrongWordButtonGray},
                                {"SuggestedWordWordButton", SuggestedWordWordButton},
                                {"SuggestedWordButtonGray", SuggestedWordButtonGray},
                                {"Text_Percent", Text_Percent},
                                {"Images_Percent", Images_Percent},
                                {"Text_Gold", Text_Gold},
                                {"Text_Diamond", Text_Diamond},
                                {"Text_Stars", Text_Stars},
                                {"Text_CorrectNum", Text_CorrectNum},
                                {"Text_CourseNum", Text_CourseNum},
                                {"Text_EnemyNum", Text_EnemyNum},
                                {"Text_TowerNum", Text_TowerNum},
                                {"Button_Upload", Button_Upload},
                                {"Button_Download", Button_Download},
                                {"closeButtons", closeButtons}});
}

void Page_MyWord::start() {
    // Free-standing, so the music comes even when the page is left at once.
    ObjectInSceenInfo::getTweener(MusicDelay)->onComplete([] {
        // The singleton is tested when the delay ends, not when it is set, because this callback
        // can outlive the page. It captures nothing of the page for the same reason.
        if (SoundManager::me) {
            SoundManager::me->StartBGM("music_others");
        }
    });
    engine::Object* self = &object();
    for (const auto& close : closeButtons) {
        close->onClick.add(this, [self] {
            UIController::openPage(Constants::index, self, UIController::TransitionFadeBlack);
            if (SoundManager::me) {
                SoundManager::me->FadeBGMvalue(0, MusicFadeSeconds);
            }
        });
    }

    const StatisticsBoard board(ReadNumbers());
    values = board.numbers().words;
    // The shortest of the four sizes bounds the loop. With three levels but only two labels filled
    // in by the scene, lists is 2 and the third collection stays unbound instead of being read
    // past the end.
    const size_t lists = std::min({CheckedWordText.size(), CheckedWordButton.size(),
                                   CheckedWordButtonGray.size(), checkWordLevel.size()});
    for (size_t i = 0; i < lists; ++i) {
        // The index is the only link between a collection and its widgets: 0 is Book_Blue, 1
        // Book_Red and 2 Book_Green, so the scene's vectors must be filled in that order.
        const int collection = static_cast<int>(i);
        CheckedWordText[i]->setText(board.CollectionLabel(collection));
        BindList(CheckedWordButton[i], CheckedWordButtonGray[i], board.CollectionLive(collection),
                 checkWordLevel[i]);
    }
    BindList(WrongWordButton, WrongWordButtonGray, board.WrongLive(), wrongWordLevel);
    BindList(SuggestedWordWordButton, SuggestedWordButtonGray, board.SuggestLive(),
             suggestWordLevel);
    ShowBoard(board);

    Button_Upload->onClick.add(this, [] { UIController::OpenWindow("upload"); });
    Button_Download->onClick.add(this, [] { UIController::OpenWindow("download"); });
}

// Without a database the word, answer and star counts keep the defaults of Numbers, while funds
// and game totals are still read.
StatisticsBoard::Numbers Page_MyWord::ReadNumbers() {
    StatisticsBoard::Numbers n;
    if (DataBaseScript::me) {
        n.words = DataBaseScript::me->GetMyWordNum();
        n.correct = DataBaseScript::me->GetCorrectNum();
        n.answers = DataBaseScript::me->GetTotalAnswerNum();
        n.stars = DataBaseScript::me->GetStarNum();
    }
    n.gold = DBManager::GetFunds(Constants::IGC_gold);
    n.diamond = DBManager::GetFunds(Constants::IGC_diamond);
    n.finishedCourses = GameManager::totalFinishCourse;
    n.defeats = GameManager::totalDefeats;
    n.wonBattles = GameManager::totalFinishGame;
    return n;
}

// The level is captured by reference, so it must live as long as the handler; callers pass members
// of the page, not temporaries. The handler is added even when isLive is false: hiding the button
// is what keeps an empty list from being started.
void Page_MyWord::BindList(const engine::Handle<engine::Button>& live,
                           const engine::Handle<engine::Object>& grey, bool isLive,
                           const Data_Level& level) {
    setShown(live, isLive);
    setShown(grey, !isLive);
    // The page's own descriptor: the lesson reads it after the page is gone, by copy.
    live->onClick.add(this, [&level] {
        Page_Index::selectedBookLevel = level;
        Window_LessonType::Init(level.name, 0);
        UIController::OpenWindow(Constants::lessontype);
    });
}

void Page_MyWord::ShowBoard(const StatisticsBoard& board) {
    Text_Percent->setText(board.PercentText());
    for (const auto& ring : Images_Percent) {
        ring->setFillAmount(board.RingFill());
    }
    const StatisticsBoard::Numbers& n = board.numbers();
    setNumber(Text_Gold, n.gold);
    setNumber(Text_Diamond, n.diamond);
    setNumber(Text_Stars, n.stars);
    setNumber(Text_CorrectNum, n.correct);
    setNumber(Text_CourseNum, n.finishedCourses);
    // The label names differ from the counts they show: Text_EnemyNum takes defeats, and
    // Text_TowerNum takes wonBattles, which comes from GameManager::totalFinishGame.
    setNumber(Text_EnemyNum, n.defeats);
    setNumber(Text_TowerNum, n.wonBattles);
}
