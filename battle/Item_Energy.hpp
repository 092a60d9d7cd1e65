#pragma once
// One cell of the battle's energy bar: its fill bar grows along x while the cell fills, and its
// full look flashes in when the cell becomes full.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

namespace engine {
class Image;
}  // namespace engine

class Item_Energy : public engine::Component {
public:
    static constexpr float ShineAlpha = 0.7f;
    static constexpr double ShineFadeSeconds = 0.2;

    /// The fill bar, scaled along x from 0 (empty) to 1 (full).
    engine::Handle<engine::Object> progressTrans;
    engine::Handle<engine::Object> doneTrans;  // may be empty: part of the full look
    engine::Handle<engine::Object> doneGO;
    engine::Handle<engine::Image> doneShineImage;
    int status = 0;

    /// The cell is full: the bar empties and the full look flashes in, unless already shown.
    void DoneDo();
    /// A cell above the one filling: empty, no full look.
    void NotDoneDo_Rest();
    /// The cell filling now: no full look; the bar keeps its fill.
    void NotDoneDo_Current();
    /// Fills the bar from startPercent to 1 over time seconds, then empties it.
    void progressDo(float startPercent, float time);
    void PauseDo();
    void ResumeDo();
    /// The bar's x-scale: the fill reached.
    float fill() const;

protected:
    void awake() override;
    void onDestroy() override;

private:
    void setShineAlpha(float alpha);
};
