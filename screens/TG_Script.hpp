#pragma once
// A tab switcher driven by a group of toggles: a toggle switched on shows its page behind a
// cover that fades in and out. A toggle switched off does nothing, so tapping the one already on
// changes nothing.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Toggle.hpp"

class TG_Script : public engine::Component {
public:
    static constexpr float CoverInSeconds = 0.125f;
    static constexpr float CoverOutSeconds = 0.25f;

    std::vector<engine::Handle<engine::Toggle>> Toggles;
    /// The page of each toggle, in the same order.
    std::vector<engine::Handle<engine::Object>> GOs;
    engine::Handle<engine::CanvasGroup> CoverCG;
    engine::Handle<engine::Object> CoverGO;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void ShowOnly(size_t page);
    void Switch(size_t page);
};
