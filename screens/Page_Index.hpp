#pragma once
// The hub page: the main view with the ways to every other page and window, and the two
// carousel views of the word books and the islands. Its statics tell the other screens which
// book and which island were chosen.

#include <optional>
#include <string>
#include <vector>

#include "data/Data_Level.hpp"
#include "data/JsonText.hpp"
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class Object;
}  // namespace engine
class SnapScrollScript;

class Page_Index : public engine::Component {
public:
    /// The hub page last started; empty once it is gone.
    static inline engine::Handle<Page_Index> me;
    /// Position of the last chosen book and island in their lists (settings
    /// "selectedBookIndex" and "selectedIslandIndex").
    static inline int lastSelectedBookIndex = 0;
    static inline int lastSelectedIslandIndex = 0;
    /// The islands in id order; filled when the hub starts.
    static inline std::vector<Data_Level> islandLevels;
    /// The book being studied, and the island being played.
    static inline std::optional<Data_Level> selectedBookLevel;
    static inline std::optional<Data_Level> selectedIslandLevel;
    /// The last hub-news reply that could be read, whatever its status ("status", "date" and
    /// "indexnews"), and whether the hub is to show it at its next start.
    static inline JsonText::Json json_data;
    static inline bool showIndexNews = false;

    /// The twelve books in carousel order, and the eight islands in id order.
    static std::vector<Data_Level> BookList();
    static std::vector<Data_Level> IslandList();
    /// The news window's text: "{title}\n{content}" for each item, nothing between items; none
    /// when the reply lacks the items or an item lacks its title or content.
    static std::optional<std::string> NewsText(const JsonText::Json& reply);

    /// Chooses island idx and stores the choice; with a live hub it also opens the battle menu.
    /// An index outside the island list is ignored.
    static void StartIsland(int idx);

    /// Shows the battle button or, for a locked island, its grey twin.
    void OpenOrCloseGameMenuButton(bool isOpen);

    // The views, their covers (images whose alpha fades) and tool bars.
    engine::Handle<engine::Object> mainView, learnView, playView;
    engine::Handle<engine::Image> mainCover, learnCover, playCover;
    engine::Handle<engine::Object> mainToolBar, learnToolBar, playToolBar;
    engine::Handle<SnapScrollScript> learnSnapScrollScript, playSnapScrollScript;
    // Mission badge.
    engine::Handle<engine::CanvasGroup> GetCG;
    engine::Handle<engine::Label> rewardNumText;
    // Skies by the time of day.
    engine::Handle<engine::Object> Sky_Morning_GO, Sky_Dust_GO, Sky_Night_GO;
    engine::Handle<engine::Object> Window_Hint;
    engine::Handle<engine::Object> Window_EnterUserNameWindow;
    engine::Handle<engine::Object> Window_IndexNews;
    engine::Handle<engine::Label> indexNewsText;
    engine::Handle<engine::Button> indexNewsCloseButton;

    // Main view.
    engine::Handle<engine::Button> openPageButton_Mission, openPageButton_MyWord,
        openPageButton_Rank, openPageButton_Upgrade, openPageButton_Store;
    engine::Handle<engine::Button> openWindowButton_Settings, openWindowButton_Events,
        openWindowButton_Games, openWindowButton_Widget, openWindowButton_Others;
    engine::Handle<engine::Button> openSelectionButton_Learn, openSelectionButton_Play,
        openSelectionButton_Play_Lock;
    // Carousel views: the course list, the battle menu and its grey twin, and the two backs.
    engine::Handle<engine::Button> openPageButton_CourseList, openPageButton_GameMenu;
    engine::Handle<engine::Object> openPageButton_GameMenu_Gray;
    engine::Handle<engine::Button> openSelectionButton_Index2, openSelectionButton_Index1;

    /// Built anew each time the page starts.
    std::vector<Data_Level> bookLevels;

protected:
    void awake() override;
    void start() override;
    void onDisable() override;

private:
    void ShowSkyByHour();
    void ShowMissionBadge();
    void BindButtons();
    void ShowNameWindowOrNews();
    void OpenCarouselView(bool learn);
    void BackToMainView(bool learn);
    void OpenCourseList();
    void OpenGameMenu();
    void UploadRanking();
    void OnRankingReply(const std::optional<std::string>& reply);
    void CloseNews();
    void OpenPage(const std::string& key);
};
