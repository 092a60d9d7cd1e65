#include "learning/WordAutoPlay.hpp"

#include <algorithm>
#include <cmath>

#include "data/GameManager.hpp"
#include "engine/Log.hpp"
#include "engine/Object.hpp"
#include "engine/ui/ListViewRow.hpp"
#include "learning/Item_Word.hpp"
#include "learning/ScrollToSelected.hpp"
#include "screens/Button_Sound.hpp"
#include "screens/LoopListView.hpp"

namespace {

/// A list scrolled further than this from its top goes back to row 0 before the first word.
constexpr float kScrolledAway = 50;

/// The shown row that keeps that list index as its user index, or null.
engine::ListViewRow* shownRowOf(const LoopListView& list, int index) {
    for (int p = 0; p < list.shownCount(); ++p) {
        engine::ListViewRow* row = list.shownRowAt(p);
        if (row != nullptr && row->userIndex == index) {
            return row;
        }
    }
    return nullptr;
}

}  // namespace

WordAutoPlay::WordAutoPlay(engine::Component& owner, engine::Handle<LoopListView> list,
                           engine::Handle<engine::Toggle> toggle)
    : owner_(&owner), list_(std::move(list)), toggle_(std::move(toggle)) {}

void WordAutoPlay::PlayAllContent(bool isOn) {
    StopPlayAllContent();
    if (isOn && owner_) {
        routine_ = owner_->startRoutine(Enumerator_PlayAllContent());
    }
}

void WordAutoPlay::StopPlayAllContent() {
    ScrollToSelected::selected.reset();
    if (routine_ >= 0) {
        engine::Log::debug("Stop");
        if (owner_) {
            owner_->stopRoutine(routine_);
        }
        routine_ = -1;
    }
}

engine::Routine WordAutoPlay::Enumerator_PlayAllContent() {
    co_await engine::seconds(StartDelay);
    while (list_ && GameManager::me) {
        LoopListView& list = *list_;
        const int n = list.count();
        const int i = GameManager::me->soundButtonIndex;
        if (i < -1 || i >= n - 1) {
            break;
        }
        const int next = i + 1;
        if (i == -1 && std::abs(list.contentOffset()) >= kScrolledAway) {
            list.jumpTo(0);
            list.TovoRefreshAllShownItem();
        }
        engine::ListViewRow* row = shownRowOf(list, next);
        if (row == nullptr) {
            list.jumpTo(std::max(i, 0));
            row = shownRowOf(list, next);
        }
        Item_Word* item = row != nullptr ? row->object().getComponent<Item_Word>() : nullptr;
        if (item == nullptr || !item->button_Sound) {
            // Nothing to speak: the run ends as at the end of the list rather than looping here.
            engine::Log::debug("auto-play: no row for " + std::to_string(next));
            break;
        }
        const bool followed = next != 0 && next < n - UnfollowedLastRows;
        ScrollToSelected::selected = followed ? &row->object() : nullptr;
        const float clip = item->button_Sound->PlaySoundDo();
        GameManager::me->soundButtonIndex = next;
        if (next != n - 1) {
            co_await engine::seconds(2 * clip + GapAfterClip);
        }
    }
    finish();
}

void WordAutoPlay::finish() {
    if (GameManager::me) {
        GameManager::me->soundButtonIndex = -1;
    }
    ScrollToSelected::selected.reset();
    // Through the toggle, so that its handler restores the list as a tap would; the handler
    // stops this routine, which then simply ends.
    if (toggle_ && toggle_->isOn()) {
        toggle_->setIsOn(false);
    }
    routine_ = -1;
}
