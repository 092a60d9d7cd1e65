#pragma once
// The story's dialogue between the hero and the guide: each line is revealed character by
// character beside its speaker's picture, a tap hurries the line, moves to the next one or, after
// the last, closes the dialogue; the skip button closes it at once. The stepping is
// StoryDialogue's.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "rewards/StoryDialogue.hpp"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class Object;
}  // namespace engine

class Talk_Script : public engine::Component {
public:
    static constexpr double PointerSeconds = 0.25;
    static constexpr double DoneDelay = 0.25;
    static constexpr double SignsDelay = 0.35;
    static constexpr double FadeOutSeconds = 0.25;

    /// The lines and their speakers (0 the hero, 1 the guide), filled when the dialogue starts.
    std::vector<std::string> talkingString;
    std::vector<int> talkingPerson;
    /// Shows the line being revealed.
    engine::Handle<engine::Label> text;
    /// Carries the letter timer.
    engine::Handle<engine::Object> counter;
    /// The speech bubble's pointers, moved to the speaker's side.
    engine::Handle<engine::Object> triangleTrans1;
    engine::Handle<engine::Object> triangleTrans2;
    float triangle_x = 250;
    /// The speakers' pictures: [0] the hero, [1] the guide.
    std::vector<std::string> photoSpites;
    engine::Handle<engine::Image> img;
    /// The text colour of each speaker.
    std::vector<engine::Color> TextColors;
    /// A tap anywhere on the dialogue.
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Button> skipButton;
    engine::Handle<engine::Object> TapToContinueGO;
    engine::Handle<engine::Object> TapToEndGO;
    engine::Handle<engine::CanvasGroup> CG;

    /// The dialogue's state; empty until it starts.
    const StoryDialogue* dialogue() const { return dialogue_.get(); }

protected:
    void awake() override;
    void start() override;
    void onDisable() override;

private:
    void Reveal();
    void EndLine();
    void ShowSpeaker(bool first);
    void OnTap();
    void Close();

    std::unique_ptr<StoryDialogue> dialogue_;
};
