#pragma once
// The card-draw page: opened with the number of cards to draw, it draws them all at once and
// gives them to the learner when it starts, then reveals them one a tap with the opening box and
// at the end shows all of them in a row, with the button back to the missions.

#include <array>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace engine
class Card_Big_All_Script;

class Page_GetCard : public engine::Component {
public:
    // Where the box rests before the first card, and where it flies when the last is out.
    static constexpr float BoxStartY = -250;
    static constexpr float BoxEndY = 380;
    static constexpr float BoxEndSeconds = 0.7f;
    // A tap's bounce of the box, and the pause before the next tap counts.
    static constexpr float BoxRiseY = 200;
    static constexpr float BoxRiseSeconds = 0.2f;
    static constexpr float BoxFallDelay = 0.05f;
    static constexpr float BoxFallSeconds = 0.16f;
    static constexpr float NextTapDelay = 0.1f;
    /// The box frames of a tap, each with how long it shows; frame 0 stays at the end.
    struct BoxFrame {
        int frame;
        float seconds;
    };
    static constexpr std::array<BoxFrame, 6> BoxFrameSteps = {
        {{0, 0.04f}, {1, 0.04f}, {2, 0.04f}, {3, 0.06f}, {2, 0.04f}, {1, 0.03f}}};
    // The flash of a tap.
    static constexpr float ShineAlpha = 0.02f;
    static constexpr float ShineDelay = 0.05f;
    static constexpr float ShineSeconds = 0.3f;
    // The revealed card grows out of the box and settles.
    static constexpr float CardY = -160;
    static constexpr float CardDelay = 0.15f;
    static constexpr float CardSeconds = 0.4f;
    // The final row: it unfolds, then its cards slide in from the right one after another.
    static constexpr float RowDelay = 0.4f;
    static constexpr float RowSeconds = 0.3f;
    static constexpr float SlotStartX = 200;
    static constexpr float SlotMoveStagger = 0.125f;
    static constexpr float SlotMoveSeconds = 0.3f;
    static constexpr float SlotFadeStagger = 0.15f;
    static constexpr float SlotFadeSeconds = 0.15f;
    static constexpr float CloseDelay = 1.5f;
    static constexpr float CloseSeconds = 1;

    /// The number of cards to draw, set by the opener; it counts down as they are revealed.
    static inline int CardNumber = 0;

    /// The drawn card ids in draw order.
    std::vector<int> GetCards;
    /// How many have been revealed.
    int count = 0;

    std::vector<engine::Handle<engine::Button>> closeButtons;
    engine::Handle<engine::CanvasGroup> closeButtonCG;
    engine::Handle<engine::Button> NextCartdButton;
    engine::Handle<engine::Object> CardTrans;
    engine::Handle<Card_Big_All_Script> card_Big_All_Script;
    engine::Handle<engine::Object> numGO;
    engine::Handle<engine::Label> num_text;
    engine::Handle<engine::Object> NumParent;
    std::vector<engine::Handle<engine::Label>> CardNumText;
    engine::Handle<engine::Object> StartHintGO;
    /// Four frames of the box, shown one at a time.
    std::vector<engine::Handle<engine::Object>> Boxes;
    engine::Handle<engine::Object> AllBoxesTrans;
    engine::Handle<engine::Object> BoxesTrans;
    engine::Handle<engine::Image> ShineImage;
    engine::Handle<engine::Object> FinalAllCards;
    /// Per slot of the final row (at least 5): the slot, its sliding element, its group and its
    /// picture.
    std::vector<engine::Handle<engine::Object>> AllCardsGO;
    std::vector<engine::Handle<engine::Object>> AllCardsTrans;
    std::vector<engine::Handle<engine::CanvasGroup>> AllCardsCG;
    std::vector<engine::Handle<Card_Big_All_Script>> AllCardsScript;

    /// Reveals the next card, or all of them once none is left.
    void NextCard();

protected:
    void awake() override;
    void start() override;

private:
    /// Draws CardNumber cards and gives them to the learner, saving the counts once.
    void StartDrawCard();
    void ShowBoxFrame(int frame);
    void StepBoxFrames(size_t step);
    void RevealNext();
    void ShowAllCards();
};
