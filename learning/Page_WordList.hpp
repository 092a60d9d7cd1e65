#pragma once
// The word list of the open book: every course's words under a header row naming the course,
// the header of the course at the top pinned there until the next one pushes it away, a slider
// that jumps to a course and follows the scrolling, and an auto-play that speaks the words one
// after another.

#include <string>
#include <vector>

#include "data/Data_EnglishContent.hpp"
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "learning/WordListRows.hpp"

namespace engine {
class ListViewRow;
class RecyclingListView;
}  // namespace engine
class ListItem12;
class LoopListView;

/// One course of the list: its header text and its words in the course's order.
struct TreeViewItemData {
    std::string mName;
    WordList mChildItemDataList;

    int ChildCount() const { return static_cast<int>(mChildItemDataList.size()); }
    bool HasChild() const { return ChildCount() > 0; }
    void AddChild(WordRef word) { mChildItemDataList.push_back(std::move(word)); }
    /// The word, or none outside the course.
    WordRef GetChild(int index) const;
};

class Page_WordList : public engine::Component {
public:
    /// The header rows' template.
    static constexpr const char* HeaderTemplate = "Title";
    /// Wait before the first word, and the gap after each clip (on top of twice its length).
    static constexpr float StartDelay = 0.5f;
    static constexpr float GapAfterClip = 1.0f;
    /// A list scrolled further than this from its top goes back to row 0 before the first word.
    static constexpr float ScrolledAway = 50;

    /// The header text of a course (0-based): "第 " + number + " 課".
    static std::string CourseName(int course);

    WordDict dataDict;
    std::vector<std::string> contentList;
    std::vector<TreeViewItemData> mItemDataList;

    engine::Handle<LoopListView> mLoopListView;
    engine::Handle<ListItem12> mStickeyHeadItem;
    float mStickeyHeadItemHeight = -1;

    engine::Handle<engine::Toggle> autoPlay_toggle;
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Object> sliderContainer;
    engine::Handle<engine::Label> CouseNumberText;
    engine::Handle<engine::Object> HintGO;
    engine::Handle<engine::Object> NOScrollSign;
    engine::Handle<engine::Label> titleUGUI;
    std::vector<engine::Handle<engine::Button>> closeButtons;

    bool isSilentChangeValue = false;
    int lastIndex = -1;

    /// Shown while the slider is held: scrolling then leaves the slider where the finger is.
    void ShowHint();
    void HideHint();

    /// The tree-count helper: rows over all courses, headers included.
    const WordListRows& rows() const { return rows_; }
    /// Keeps the pinned header on the course at the top of the view.
    void UpdateStickeyHeadPos();
    /// Moves the slider to a course without moving the list.
    void SilentChangeSliderValue(int course);
    bool isAutoPlaying() const { return routine_ >= 0; }

protected:
    void awake() override;
    void start() override;

private:
    void LoadContents();
    engine::ListViewRow* OnGetItemByIndex(engine::RecyclingListView& list, int index);
    void OnSliderValueChanged(float value);
    void OnAutoPlayToggled(bool isOn);
    void StopPlayAllContent();
    engine::Routine Enumerator_PlayAllContent();
    /// The shown row keeping that unique index, or null.
    engine::ListViewRow* shownWordRow(int index) const;

    WordListRows rows_;
    int routine_ = -1;
};
