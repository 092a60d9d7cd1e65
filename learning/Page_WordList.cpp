/*
 * Shows a book's words as one flat list of rows and keeps the pinned header, the course slider and
 * the auto-play in step with it. start loads the courses, gives their word counts to the row model
 * and then lets the list ask for rows by index, so mItemDataList and rows_ must describe the same
 * courses in the same order. Scrolling moves the slider silently, while a slider move by the
 * learner makes the list jump. The auto-play keeps its position in the game manager's
 * soundButtonIndex and, when it ends by itself, switches its own toggle off.
 */
#include "learning/Page_WordList.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "data/DataBaseScript.hpp"
#include "data/Data_Level.hpp"
#include "data/GameManager.hpp"
#include "engine/Log.hpp"
#include "engine/ui/ListViewRow.hpp"
#include "engine/ui/RectTransform.hpp"
#include "learning/Item_Word.hpp"
#include "learning/ListItem12.hpp"
#include "learning/ScrollToSelected.hpp"
#include "screens/Button_Sound.hpp"
#include "screens/LoopListView.hpp"
#include "screens/Page_Index.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/ScreenParts.hpp"
#include "screens/UIController.hpp"

namespace {

using screen_parts::setShown;
using Kind = WordListRows::PlayStep::Kind;

/// The ids of a course's list; a piece that is not a number names no word.
std::vector<int> idsOf(std::string_view list) {
    std::vector<int> ids;
    // Takes one piece per pass and keeps order and repeats: "12, 7,x,,12" gives 12, 7, 12. An
    // empty list gives no ids.
    while (!list.empty()) {
        const size_t comma = list.find(',');
        std::string_view piece = list.substr(0, comma);
        while (!piece.empty() && piece.front() == ' ') {
            piece.remove_prefix(1);
        }
        while (!piece.empty() && piece.back() == ' ') {
            piece.remove_suffix(1);
        }
        int id = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        // Both tests are needed. from_chars reports success for "12a" after reading 12, and only
        // the end pointer shows the rest; an empty piece or a number too large for int is caught
        // by the error code.
        if (error == std::errc{} && end == piece.data() + piece.size()) {
            ids.push_back(id);
        }
        // The last piece needs its own case: npos + 1 wraps to 0, so substr would return the same
        // list again and the loop would not end.
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    return ids;
}

}  // namespace

WordRef TreeViewItemData::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        return nullptr;
    }
    return mChildItemDataList[static_cast<size_t>(index)];
}

std::string Page_WordList::CourseName(int course) {
    return "第 " + std::to_string(course + 1) + " 課";
}

void Page_WordList::awake() {
    screen_parts::requireParts(*this, "Page_WordList",
                               {{"mLoopListView", mLoopListView},
                                {"mStickeyHeadItem", mStickeyHeadItem},
                                {"autoPlay_toggle", autoPlay_toggle},
                                {"scrollRect", scrollRect},
                                {"slider", slider},
                                {"sliderContainer", sliderContainer},
                                {"CouseNumberText", CouseNumberText},
                                {"HintGO", HintGO},
                                {"NOScrollSign", NOScrollSign},
                                {"titleUGUI", titleUGUI},
                                {"closeButtons", closeButtons}});
}

void Page_WordList::start() {
    const std::optional<Data_Level>& book = Page_Index::selectedBookLevel;
    const std::string name = book ? book->name : std::string();
    GameManager::SaveRecorod("WordList:" + name, "");
    if (GameManager::me) {
        // -1 stands before row 0, so the first auto-play begins at the start of the book.
        GameManager::me->soundButtonIndex = -1;
    }
    titleUGUI->setText(name);

    LoadContents();
    std::vector<int> counts;
    for (const TreeViewItemData& course : mItemDataList) {
        counts.push_back(course.ChildCount());
    }
    // The counts cover the words that were actually found, with one header row added per course.
    // Courses of 2 and 3 words make 7 rows, with the headers at rows 0 and 3. This has to be ready
    // before setUp, whose callback looks places up in it.
    rows_ = WordListRows(std::move(counts));
    mLoopListView->setUp(rows_.totalRows(), [this](engine::RecyclingListView& list, int index) {
        return OnGetItemByIndex(list, index);
    });
    mLoopListView->TovoRefreshAllShownItem();

    scrollRect->onValueChanged.add(this, [this](engine::Vec2) { UpdateStickeyHeadPos(); });
    mStickeyHeadItem->Init();
    mStickeyHeadItemHeight = engine::RectTransform::of(mStickeyHeadItem->object()).rect().height;

    autoPlay_toggle->onValueChanged.add(this, [this](bool isOn) { OnAutoPlayToggled(isOn); });
    engine::Object* self = &object();
    for (const auto& close : closeButtons) {
        close->onClick.add(this, [self] {
            UIController::openPage("courselist", self, UIController::TransitionFadeBlack);
        });
    }
    slider->onValueChanged.add(this, [this](float value) { OnSliderValueChanged(value); });

    HideHint();
    CouseNumberText->setText("1");
    slider->setMaxValue(rows_.sliderMax());
}

void Page_WordList::LoadContents() {
    const std::optional<Data_Level>& book = Page_Index::selectedBookLevel;
    if (book && DataBaseScript::me) {
        DataBaseScript::me->SelectEnglishContent(book->id, book->total_courses, dataDict,
                                                 contentList);
    }
    mItemDataList.clear();
    for (size_t i = 0; i < contentList.size(); ++i) {
        TreeViewItemData course;
        course.mName = CourseName(static_cast<int>(i));
        for (int id : idsOf(contentList[i])) {
            const auto word = dataDict.find(id);
            // An id without a loaded word is dropped here, so the row count leaves no gap for it.
            if (word != dataDict.end() && word->second) {
                course.AddChild(word->second);
            }
        }
        // A course without words is kept too, because its position is also its course number, its
        // slider value and its index in the row model.
        mItemDataList.push_back(std::move(course));
    }
}

engine::ListViewRow* Page_WordList::OnGetItemByIndex(engine::RecyclingListView& list, int index) {
    const WordListRows::Place place = rows_.placeOf(index);
    if (!place.inList()) {
        return nullptr;
    }
    const TreeViewItemData& course = mItemDataList[static_cast<size_t>(place.course)];
    if (place.isHeader()) {
        engine::ListViewRow* row = list.newRow(HeaderTemplate);
        auto* header = row != nullptr ? row->object().getComponent<ListItem12>() : nullptr;
        if (header == nullptr) {
            return row;
        }
        // Init runs once for a row, however often the list hands it out again; the text and data
        // below are set on every request.
        if (!row->initialized) {
            header->Init();
            row->initialized = true;
        }
        // Keeps headers out of shownWordRow, which looks for flat row indices from 0 up.
        row->userIndex = -1;
        header->mText->setText(course.mName);
        header->SetItemData(place.course, true, course.HasChild());
        return row;
    }
    const WordRef word = course.GetChild(place.word);
    if (!word) {
        return nullptr;
    }
    engine::ListViewRow* row = list.newRow(Item_Word::Template);
    auto* item = row != nullptr ? row->object().getComponent<Item_Word>() : nullptr;
    if (item == nullptr) {
        return row;
    }
    if (!row->initialized) {
        item->Init();
        row->initialized = true;
    }
    // This is the same flat index the auto-play steps through, which is how it finds the row to
    // speak.
    row->userIndex = index;
    item->SetItemData(word, index);
    return row;
}

void Page_WordList::UpdateStickeyHeadPos() {
    if (!mLoopListView || !mStickeyHeadItem) {
        return;
    }
    const LoopListView& list = *mLoopListView;
    std::vector<WordListRows::ShownRow> shown;
    for (int p = 0; p < list.shownCount(); ++p) {
        const engine::ListViewRow* row = list.shownRowAt(p);
        if (row == nullptr || row->itemIndex < 0) {
            continue;
        }
        const auto [top, bottom] = list.rowEdges(row->itemIndex);
        // The row's place is given relative to the scroll position: a top of 300 at an offset of
        // 250 becomes -50. The model needs no access to the list view this way.
        shown.push_back({row->itemIndex, list.contentOffset() - top, bottom - top, list.spacing});
    }
    const WordListRows::Pin pin = rows_.pinFor(shown, mStickeyHeadItemHeight);
    engine::Object& head = mStickeyHeadItem->object();
    if (pin.course < 0) {
        head.setActive(false);
        return;
    }
    // Done before the test of pin.shown, so the slider follows the scrolling even while the pinned
    // header is hidden.
    SilentChangeSliderValue(pin.course);
    if (!pin.shown) {
        head.setActive(false);
        return;
    }
    head.setActive(true);
    // This runs on every scroll change, so the text is rewritten only when another course takes
    // over; the push position below is set each time.
    if (mStickeyHeadItem->TreeItemIndex() != pin.course) {
        const TreeViewItemData& course = mItemDataList[static_cast<size_t>(pin.course)];
        mStickeyHeadItem->mText->setText(course.mName);
        mStickeyHeadItem->SetItemData(pin.course, true, course.HasChild());
    }
    engine::RectTransform::of(head).setAnchoredPosition({0, pin.push});
}

void Page_WordList::SilentChangeSliderValue(int course) {
    // A visible hint means that the slider is being held. lastIndex is left alone in that case, so
    // a later scroll can still bring the slider to the right course.
    if (course == lastIndex || HintGO->activeSelf()) {
        return;
    }
    lastIndex = course;
    CouseNumberText->setText(std::to_string(course + 1));
    // setValue can call OnSliderValueChanged, which would jump the list to the course header in
    // the middle of a scroll. The flag limits that handler to the number label and must be cleared
    // straight afterwards.
    isSilentChangeValue = true;
    slider->setValue(static_cast<float>(course));
    isSilentChangeValue = false;
}

void Page_WordList::OnSliderValueChanged(float value) {
    const int course = rows_.courseAtSliderValue(value);
    CouseNumberText->setText(std::to_string(course + 1));
    if (isSilentChangeValue) {
        return;
    }
    mLoopListView->jumpTo(rows_.headerRow(course), 0);
    mLoopListView->TovoRefreshAllShownItem();
}

void Page_WordList::ShowHint() {
    setShown(HintGO, true);
}

void Page_WordList::HideHint() {
    setShown(HintGO, false);
}

void Page_WordList::OnAutoPlayToggled(bool isOn) {
    scrollRect->vertical = !isOn;
    // Blocking the vertical drag does not end a scroll already in motion, so that is stopped
    // separately.
    if (isOn) {
        scrollRect->stopMovement();
    }
    setShown(sliderContainer, !isOn);
    setShown(NOScrollSign, isOn);
    // Called for both positions of the switch, so a new run cannot start beside an old one.
    // soundButtonIndex is not reset here, so a run switched off by hand continues after its last
    // row when switched on again.
    StopPlayAllContent();
    if (isOn) {
        routine_ = startRoutine(Enumerator_PlayAllContent());
    }
}

void Page_WordList::StopPlayAllContent() {
    ScrollToSelected::selected.reset();
    if (routine_ >= 0) {
        engine::Log::debug("Stop");
        const int running = routine_;
        // Cleared before the stop, so that code running during it already sees the auto-play as
        // ended.
        routine_ = -1;
        stopRoutine(running);
    }
}

engine::ListViewRow* Page_WordList::shownWordRow(int index) const {
    for (int p = 0; p < mLoopListView->shownCount(); ++p) {
        engine::ListViewRow* row = mLoopListView->shownRowAt(p);
        if (row != nullptr && row->userIndex == index) {
            return row;
        }
    }
    return nullptr;
}

engine::Routine Page_WordList::Enumerator_PlayAllContent() {
    co_await engine::seconds(StartDelay);
    // The manager is tested again after each wait, since it may have gone in the meantime.
    while (GameManager::me) {
        const int last = GameManager::me->soundButtonIndex;
        const WordListRows::PlayStep step = rows_.nextToPlay(last);
        if (step.kind == Kind::Finish) {
            break;
        }
        const int next = step.row;
        if (step.kind == Kind::SkipHeader) {
            // A header is passed without sound or wait by storing its row as the last one. From -1
            // this stores 0, and the next pass then goes on to the first word.
            GameManager::me->soundButtonIndex = next;
            continue;
        }
        LoopListView& list = *mLoopListView;
        // Last row 0 means that the first word is next. A list scrolled 50 or more away returns to
        // the top first.
        if (last == 0 && std::abs(list.contentOffset()) >= ScrolledAway) {
            list.jumpTo(0);
            list.TovoRefreshAllShownItem();
        }
        engine::ListViewRow* row = shownWordRow(next);
        if (row == nullptr) {
            // Jumps to the row before the wanted one, so that row 12 is looked for just below row
            // 11 or, for a first word, below its course header. The lookup must be repeated,
            // because the jump changes which rows are shown.
            list.jumpTo(std::max(last, 0));
            row = shownWordRow(next);
            SilentChangeSliderValue(rows_.placeOf(next).course);
        }
        Item_Word* item = row != nullptr ? row->object().getComponent<Item_Word>() : nullptr;
        if (item == nullptr || !item->button_Sound) {
            // Nothing to speak: the run ends as at the end of the book rather than spinning here.
            engine::Log::debug("auto-play: no row for " + std::to_string(next));
            break;
        }
        // Steps that are not to be followed clear the selection, so the list does not keep
        // following an earlier row.
        ScrollToSelected::selected = step.followed ? &row->object() : nullptr;
        const float clip = item->button_Sound->PlaySoundDo();
        GameManager::me->soundButtonIndex = next;
        // The wait is twice the clip plus one second: a clip of 1.2 seconds gives 3.4. After the
        // last row there is no wait, so the switch goes off while that word may still be sounding.
        if (next != rows_.totalRows() - 1) {
            co_await engine::seconds(2 * clip + GapAfterClip);
        }
    }
    if (GameManager::me) {
        // A run that ends by itself starts over from the first word next time.
        GameManager::me->soundButtonIndex = -1;
    }
    ScrollToSelected::selected.reset();
    // Through the switch, so that its handler gives the scrolling and the slider back as a tap
    // would; the routine is forgotten first, so the handler leaves it to end here.
    routine_ = -1;
    if (autoPlay_toggle && autoPlay_toggle->isOn()) {
        autoPlay_toggle->setIsOn(false);
    }
}
