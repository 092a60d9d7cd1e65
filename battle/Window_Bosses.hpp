#pragma once
// The island bosses window of the battle menu: the selected island's boss described, and every
// island's boss in colour once beaten, in grey before.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

class Window_Bosses : public engine::Component {
public:
    /// One object per island id 0 to 7.
    std::vector<engine::Handle<engine::Object>> BossDescriptions;
    std::vector<engine::Handle<engine::Object>> BossGrey;
    std::vector<engine::Handle<engine::Object>> BossColor;

protected:
    void awake() override;
    void start() override;
};
