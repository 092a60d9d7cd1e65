/*
 * Puts the dialogue on screen: StoryDialogue decides what a tick or tap means, and this code
 * updates the label, pointers, picture and signs to match. Reveal sets a timer for one letter,
 * whose callback shows it and calls Reveal again until the line ends; EndLine then starts the
 * timers that let a tap advance. Taps and the skip button cut into that chain, leading to a faster
 * pace, a new line or Close.
 */
#include "rewards/Talk_Script.hpp"

#include <string>

#include "data/ObjectInSceenInfo.hpp"
#include "engine/Log.hpp"
#include "engine/Object.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

void Talk_Script::awake() {
    screen_parts::requireParts(*this, "Talk_Script",
                               {{"text", text},
                                {"counter", counter},
                                {"triangleTrans1", triangleTrans1},
                                {"triangleTrans2", triangleTrans2},
                                {"img", img},
                                {"button", button},
                                {"skipButton", skipButton},
                                {"TapToContinueGO", TapToContinueGO},
                                {"TapToEndGO", TapToEndGO},
                                {"CG", CG}});
    // ShowSpeaker indexes both lists with 0 or 1, so each needs two entries.
    if (photoSpites.size() < 2 || TextColors.size() < 2) {
        engine::Log::error("Talk_Script on " + object().name() +
                           ": part photoSpites or TextColors has fewer than 2 entries");
        setEnabled(false);
    }
}

void Talk_Script::start() {
    std::vector<StoryDialogue::Line> lines = StoryDialogue::Script();
    talkingString.clear();
    talkingPerson.clear();
    for (const auto& line : lines) {
        talkingString.push_back(line.text);
        talkingPerson.push_back(line.speaker);
    }
    // The move gives the lines away, so the public copies have to be filled before it.
    dialogue_ = std::make_unique<StoryDialogue>(std::move(lines));
    text->setText("");
    Reveal();
    TapToContinueGO->setActive(false);
    TapToEndGO->setActive(false);
    ShowSpeaker(true);

    skipButton->onClick.add(this, [this] {
        dialogue_->Skip();
        Close();
    });
    button->onClick.add(this, [this] { OnTap(); });
}

void Talk_Script::Reveal() {
    // A tap between the last letter and DoneTimer still counts as Hurry and comes here with
    // nothing left to reveal. Without this return, the callback would get an empty step and set
    // timers over and over.
    if (!dialogue_->revealing()) {
        return;
    }
    PressFeedback::TimerOn(counter.get(), dialogue_->timePerChar())->onComplete(this, [this] {
        const StoryDialogue::Reveal step = dialogue_->RevealNext();
        text->setText(dialogue_->Shown());
        engine::Log::debug(std::to_string(dialogue_->currentChar()) + "/" +
                           std::to_string(dialogue_->totalTextNum()));
        if (step.lineEnded) {
            EndLine();
        } else {
            Reveal();
        }
    });
}

void Talk_Script::EndLine() {
    const int line = dialogue_->lineNumber();
    // Each timer carries its line: once another line is up, or the dialogue ended, it is stale.
    ObjectInSceenInfo::getTweener(static_cast<float>(DoneDelay))->onComplete(this, [this, line] {
        if (dialogue_->DoneTimer(line)) {
            engine::Log::debug("finished");
        }
    });
    // Fires 0.1 s after the done timer, so a quick tap can advance before the signs show; this
    // timer is then stale and they stay hidden.
    ObjectInSceenInfo::getTweener(static_cast<float>(SignsDelay))->onComplete(this, [this, line] {
        const StoryDialogue::Signs signs = dialogue_->SignTimer(line);
        if (signs.tapToContinue) {
            TapToContinueGO->setActive(true);
        }
        if (signs.tapToEnd) {
            TapToEndGO->setActive(true);
            engine::Log::debug("end");
        }
    });
}

void Talk_Script::ShowSpeaker(bool first) {
    // Any speaker other than Guide counts as 0, which keeps the index within the two entries
    // checked in awake.
    const int speaker = dialogue_->line().speaker == StoryDialogue::Guide ? 1 : 0;
    const float x = speaker == 1 ? triangle_x : -triangle_x;
    engine::Tweens::moveLocalX(triangleTrans1.get(), x, PointerSeconds);
    engine::Tweens::moveLocalX(triangleTrans2.get(), x, PointerSeconds);
    img->picture = photoSpites[static_cast<size_t>(speaker)];
    // The first line keeps the label's own colour.
    if (!first) {
        text->setColor(TextColors[static_cast<size_t>(speaker)]);
    }
}

void Talk_Script::OnTap() {
    switch (dialogue_->OnTap()) {
        case StoryDialogue::Tap::Ignored:
            return;
        case StoryDialogue::Tap::Close:
            Close();
            return;
        case StoryDialogue::Tap::NextLine:
            text->setText("");
            // TapToEndGO needs no hiding here: once it shows, isAllComplete is set and the next
            // tap closes instead.
            TapToContinueGO->setActive(false);
            ShowSpeaker(false);
            engine::Tweens::kill(counter.get());
            Reveal();
            return;
        case StoryDialogue::Tap::Hurry:
            // The pending timer was set at the old pace. Replacing it applies the hurried pace at
            // once and keeps a single chain of letters running.
            engine::Tweens::kill(counter.get());
            Reveal();
            return;
    }
}

// Both callers reach this with the dialogue already ended, so taps during the fade are ignored and
// leftover end-of-line timers change nothing. The object is destroyed only when the fade
// completes.
void Talk_Script::Close() {
    engine::Tweens::kill(counter.get());
    engine::UiTweens::fade(CG.get(), 0, FadeOutSeconds)->onComplete(this, [this] {
        object().setActive(false);
        engine::Object::destroy(&object());
    });
}

// Stops the letter chain, which would otherwise keep renewing its timer until the line ends.
void Talk_Script::onDisable() {
    engine::Tweens::kill(counter.get());
}
