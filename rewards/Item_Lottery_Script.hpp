#pragma once
// One prize cell of the reel: one look per prize kind, exactly one of them shown.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

class Item_Lottery_Script : public engine::Component {
public:
    /// The look of each prize kind, by kind.
    std::vector<engine::Handle<engine::Object>> Type;

    /// Hides every look, then shows the one of kind which (none when out of range).
    void SetStatus(int which);
    /// The kind of the last look shown, or -1 when none is shown.
    int GetStatus() const;

protected:
    void awake() override;
};
