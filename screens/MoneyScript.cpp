/*
 * Shows the stored gold and diamond balances and passes grants on to the store. Nothing here keeps
 * a balance: start draws once and then listens for the store's change event, and a grant writes to
 * the store without touching the labels itself. The effect timer and the listener both end in
 * onDestroy.
 */
#include "screens/MoneyScript.hpp"

#include "data/Constants.hpp"
#include "data/DBManager.hpp"
#include "engine/Tweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

using namespace PressFeedback;

namespace {

const std::string kGrantSound = "magic01";
/// How long the grant effect shows.
constexpr double kParticleSeconds = 1;
/// Tags the display's own timers among the tweens of its object.
constexpr const char* kTimerTag = "MoneyScript";

}  // namespace

void MoneyScript::awake() {
    screen_parts::requireParts(*this, "MoneyScript",
                               {{"Text_Gold", Text_Gold}, {"Text_Diamond", Text_Diamond}});
}

void MoneyScript::start() {
    RefreshText("");
    listenerId_ =
        DBManager::updatedDataEvent.add(this, [this](const std::string& id) { RefreshText(id); });
}

void MoneyScript::RefreshText(const std::string& /*id*/) {
    if (Text_Gold) {
        Text_Gold->setText(std::to_string(DBManager::GetFunds(Constants::IGC_gold)));
    }
    const std::string diamonds = std::to_string(DBManager::GetFunds(Constants::IGC_diamond));
    for (auto& label : Text_Diamond) {
        if (label) {
            label->setText(diamonds);
        }
    }
}

void MoneyScript::AddGold(int num) {
    add(Constants::IGC_gold, num, Particle_Gold);
}

void MoneyScript::AddDiamond(int num) {
    add(Constants::IGC_diamond, num, Particle_Diamond);
}

void MoneyScript::add(const char* currency, int num, engine::Handle<engine::Object>& particle) {
    DBManager::IncreaseFunds(currency, num);
    // A zero or negative num has already reached the store by now; it just plays no effect.
    if (num <= 0 || !particle) {
        return;
    }
    // Hidden and shown again, the effect plays from its start.
    particle->setActive(false);
    particle->setActive(true);
    PlayEffect(kGrantSound);
    // The timer carries this object and the tag so that onDestroy can stop it; the captured handle
    // is tested again because the effect may be gone a second later.
    TimerOn(&object(), kParticleSeconds)->setTag(kTimerTag).onComplete([particle] {
        if (particle) {
            particle->setActive(false);
        }
    });
}

void MoneyScript::onDestroy() {
    engine::Tweens::kill(&object(), kTimerTag);
    // Still 0 when the object is destroyed before start has subscribed.
    if (listenerId_ != 0) {
        DBManager::updatedDataEvent.remove(listenerId_);
    }
}
