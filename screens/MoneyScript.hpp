#pragma once
// The currency display: the learner's gold and diamonds from the player-data store, redrawn on
// every change of the store, and the way screens grant gold and diamonds.

#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Label.hpp"

class MoneyScript : public engine::Component {
public:
    engine::Handle<engine::Label> Text_Gold;
    std::vector<engine::Handle<engine::Label>> Text_Diamond;  // all show the same number
    // Effects played when currency is granted; optional.
    engine::Handle<engine::Object> Particle_Gold;
    engine::Handle<engine::Object> Particle_Diamond;

    /// Redraws the numbers from the store; id is ignored.
    void RefreshText(const std::string& id);
    /// Adds to the currency in the store (every live display redraws) and plays the grant effect.
    void AddGold(int num);
    void AddDiamond(int num);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void add(const char* currency, int num, engine::Handle<engine::Object>& particle);

    int listenerId_ = 0;
};
