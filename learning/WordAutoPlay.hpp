#pragma once
// The auto-play of a word list: it speaks the list's words one after another through their rows'
// speakers, the list following the word being spoken, and switches its toggle off at the end.
// The lesson page, the word list and the battle menu each own one.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Routine.hpp"
#include "engine/ui/Toggle.hpp"

class LoopListView;

class WordAutoPlay {
public:
    /// Wait before the first word.
    static constexpr float StartDelay = 0.5f;
    /// Between words: twice the clip plus this.
    static constexpr float GapAfterClip = 1.0f;
    /// Rows that the list does not follow at the end of the list.
    static constexpr int UnfollowedLastRows = 3;

    /// owner runs the routine (the play dies with it); list shows the words (rows keep their list
    /// index as user index); toggle is the switch turned off at the end.
    WordAutoPlay(engine::Component& owner, engine::Handle<LoopListView> list,
                 engine::Handle<engine::Toggle> toggle);

    /// Stops any running play, then starts one when isOn.
    void PlayAllContent(bool isOn);
    /// Clears the followed row; stops and forgets the running routine (log "Stop").
    void StopPlayAllContent();
    bool isPlaying() const { return routine_ >= 0; }

private:
    engine::Routine Enumerator_PlayAllContent();
    /// The end of a run: no word spoken last, the toggle off.
    void finish();

    engine::Handle<engine::Component> owner_;
    engine::Handle<LoopListView> list_;
    engine::Handle<engine::Toggle> toggle_;
    int routine_ = -1;  // the running routine's id on the owner
};
