#pragma once
// The learner's own corner: the three word collections, the often-wrong and the suggested-review
// words, each with a button that starts a lesson on it (grey while the list is empty), the
// correct-answer rate with its rings and the board of statistics, all read once at start.

#include <array>
#include <vector>

#include "data/Constants.hpp"
#include "data/Data_Level.hpp"
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "learning/StatisticsBoard.hpp"

class Page_MyWord : public engine::Component {
public:
    /// The music starts this long after the page.
    static constexpr float MusicDelay = 0.5f;

    /// The lists stand in for a book when a lesson is started on them.
    std::array<Data_Level, StatisticsBoard::Collections> checkWordLevel{
        Data_Level(Constants::Book_Blue, StatisticsBoard::CollectionName, 0),
        Data_Level(Constants::Book_Red, StatisticsBoard::CollectionName, 0),
        Data_Level(Constants::Book_Green, StatisticsBoard::CollectionName, 0)};
    Data_Level wrongWordLevel{Constants::Book_Wrong, StatisticsBoard::WrongName, 0};
    Data_Level suggestWordLevel{Constants::Book_Suggestion, StatisticsBoard::SuggestName, 0};

    std::vector<engine::Handle<engine::Label>> CheckedWordText;
    std::vector<engine::Handle<engine::Button>> CheckedWordButton;
    std::vector<engine::Handle<engine::Object>> CheckedWordButtonGray;
    engine::Handle<engine::Button> WrongWordButton;
    engine::Handle<engine::Object> WrongWordButtonGray;
    engine::Handle<engine::Button> SuggestedWordWordButton;
    engine::Handle<engine::Object> SuggestedWordButtonGray;
    engine::Handle<engine::Label> Text_Percent;
    std::vector<engine::Handle<engine::Image>> Images_Percent;
    engine::Handle<engine::Label> Text_Gold;
    engine::Handle<engine::Label> Text_Diamond;
    engine::Handle<engine::Label> Text_Stars;
    engine::Handle<engine::Label> Text_CorrectNum;
    engine::Handle<engine::Label> Text_CourseNum;
    engine::Handle<engine::Label> Text_EnemyNum;
    engine::Handle<engine::Label> Text_TowerNum;
    engine::Handle<engine::Button> Button_Upload;
    engine::Handle<engine::Button> Button_Download;
    std::vector<engine::Handle<engine::Button>> closeButtons;

    /// The five counts read at start: marks 1 to 3, often wrong, all words met.
    std::array<int, 5> values{};

protected:
    void awake() override;
    void start() override;

private:
    /// The numbers of the moment, from the databases, the player-data store and the game state.
    static StatisticsBoard::Numbers ReadNumbers();
    /// Shows the live button or its grey copy, and makes the live one start a lesson on level.
    void BindList(const engine::Handle<engine::Button>& live,
                  const engine::Handle<engine::Object>& grey, bool isLive, const Data_Level& level);
    void ShowBoard(const StatisticsBoard& board);
};
