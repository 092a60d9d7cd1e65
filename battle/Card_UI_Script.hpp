#pragma once
// One entry of the card-choice cover: a toggle with the card's icon, its owned count on a badge
// and the chosen mark. An entry of a card the learner does not own is faded and cannot be chosen.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace engine {
class CanvasGroup;
class Image;
class Label;
class Toggle;
}  // namespace engine
class ToggleScript;

class Card_UI_Script : public engine::Component {
public:
    /// How an entry of a card not owned is dimmed, and its icon within it.
    static constexpr float NotOwnedAlpha = 0.15f;
    static constexpr float NotOwnedIconAlpha = 0.6f;

    engine::Handle<engine::Toggle> toggle;
    engine::Handle<ToggleScript> toggleScript;
    engine::Handle<engine::CanvasGroup> CG;
    engine::Handle<engine::Image> numImage;
    engine::Handle<engine::Label> numText;
    /// The badge's colour with none owned, and with some.
    engine::Color color1;
    engine::Color color2;
    engine::Handle<engine::Object> selectedGO;
    engine::Handle<engine::Image> iconImage;

    /// Shows an owned count, and lets the entry be chosen only when it is above 0.
    void SetNumber(int num);

protected:
    void awake() override;
    void onDestroy() override;
};
