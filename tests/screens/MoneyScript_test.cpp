// The currency display follows every change of the player-data store while it lives, and a grant
// plays its effect only when something was granted and the display has an effect to play.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "data/DBManager.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "screens/MoneyScript.hpp"
#include "tests/screens/ScreenFixture.hpp"

using engine::Label;
using engine::Object;
using screens_testing::ScreenFixture;

namespace {

/// A store kept in memory (200 gold and 5 diamonds to start) and currency bars built on demand.
struct Wallet : ScreenFixture {
    // The component is flagged memoryOnly while its object is still detached, so the flag is set
    // before the store joins the world. The store is attached before a test builds its first bar,
    // because each display draws its texts from it.
    Wallet() {
        auto store = Object::createDetached("store");
        store->addComponent<DBManager>()->memoryOnly = true;
        Object::attach(std::move(store), nullptr);
    }

    // Raw pointers into the attached tree, valid only while root lives; after root is destroyed
    // nothing here may be read. The two particle pointers are null for a bar built without
    // particles.
    struct Bar {
        Object* root;
        MoneyScript* script;
        Label* gold;
        std::vector<Label*> diamonds;
        Object* goldParticle;
        Object* diamondParticle;

        // Gold comes first, then the diamond labels in their order in Text_Diamond, so a fresh bar
        // reads 200, 5, 5. Comparing the whole list also catches a change that reached only one of
        // the labels.
        std::vector<std::string> texts() const {
            std::vector<std::string> all{gold->text()};
            for (auto* d : diamonds) {
                all.push_back(d->text());
            }
            return all;
        }
    };

    // The script's fields are filled while the tree is detached, so they are set before the bar
    // enters the world. The frame run at the end lets the display draw the store's figures before
    // a test reads them. With withParticles false the particle fields stay empty.
    Bar bar(const std::string& name, bool withParticles = true) {
        auto tree = detached(name, {0, 1700, 1080, 200});
        auto* s = tree->addComponent<MoneyScript>();
        s->Text_Gold = element(tree.get(), "gold", {0, 0, 300, 100})->addComponent<Label>();
        // Two diamond labels, so a display that redraws only the first one fails the comparison of
        // texts.
        for (const char* d : {"diamond", "diamondTwin"}) {
            s->Text_Diamond.push_back(
                element(tree.get(), d, {400, 0, 300, 100})->addComponent<Label>());
        }
        if (withParticles) {
            for (auto* particle : {&s->Particle_Gold, &s->Particle_Diamond}) {
                Object* p = element(tree.get(), "particle", {0, 0, 10, 10});
                // Both effects start hidden, so one found active later was switched on by a grant.
                p->setActive(false);
                *particle = p;
            }
        }
        Bar b{attach(std::move(tree)), nullptr, nullptr, {}, nullptr, nullptr};
        b.script = b.root->getComponent<MoneyScript>();
        b.gold = b.script->Text_Gold.get();
        for (auto& d : b.script->Text_Diamond) {
            b.diamonds.push_back(d.get());
        }
        b.goldParticle = b.script->Particle_Gold.get();
        b.diamondParticle = b.script->Particle_Diamond.get();
        app.step();
        return b;
    }
};

using Texts = std::vector<std::string>;

TEST(MoneyScript, EveryLiveDisplayRedrawsAfterEachChangeOfTheStore) {
    Wallet w;
    // Counted before either bar exists, which makes the later check independent of listeners that
    // were there already: two bars are added, one is destroyed, and exactly one more than this
    // must remain.
    const size_t listenersBefore = DBManager::updatedDataEvent.size();
    auto page = w.bar("page");
    auto window = w.bar("window");
    EXPECT_EQ(page.texts(), (Texts{"200", "5", "5"}));

    // The grant goes through one bar, yet both must read 200 + 25 = 225, which shows that the
    // change travels through the store and not just to the bar's own label.
    page.script->AddGold(25);
    EXPECT_EQ(page.texts(), (Texts{"225", "5", "5"}));
    EXPECT_EQ(window.texts(), (Texts{"225", "5", "5"}));

    DBManager::IncreaseFunds("diamond", 3);  // an event reward goes to the store directly
    EXPECT_EQ(window.texts(), (Texts{"225", "8", "8"}));

    // The listener count is read after a further frame, once the destruction has taken effect. The
    // surviving page must still follow the store, from 225 to 226.
    Object::destroy(window.root);
    w.app.step();
    EXPECT_EQ(DBManager::updatedDataEvent.size(), listenersBefore + 1);
    DBManager::IncreaseFunds("gold", 1);
    EXPECT_EQ(page.texts(), (Texts{"226", "8", "8"}));
}

// The flag diamond chooses AddDiamond over AddGold. The texts are those of the whole bar after the
// grant, and effectShown stands for the particle and the sound together.
struct GrantCase {
    const char* name;
    bool diamond;
    int num;
    bool withParticles;
    Texts texts;
    bool effectShown;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure instead of the bytes of the struct.
void PrintTo(const GrantCase& c, std::ostream* out) {
    *out << c.name;
}

class MoneyGrant : public ::testing::TestWithParam<GrantCase> {};

TEST_P(MoneyGrant, AddsToTheStoreAndPlaysTheEffectOnlyForARealGrant) {
    const GrantCase& c = GetParam();
    Wallet w;
    auto bar = w.bar("bar", c.withParticles);
    if (c.diamond) {
        bar.script->AddDiamond(c.num);
    } else {
        bar.script->AddGold(c.num);
    }
    EXPECT_EQ(bar.texts(), c.texts);
    Object* particle = c.diamond ? bar.diamondParticle : bar.goldParticle;
    // A missing particle counts as not shown, so the bar without effects goes through the same
    // check as the others.
    const bool shown = particle != nullptr && particle->activeSelf();
    EXPECT_EQ(shown, c.effectShown);
    // The sound must agree with the particle: exactly one magic01 for a shown effect, and silence
    // otherwise. A bar without an effect therefore still adds the gold but plays nothing.
    EXPECT_EQ(w.played(), c.effectShown ? Texts{"magic01"} : Texts{});
    w.app.advance(1.1);
    if (particle != nullptr) {
        EXPECT_FALSE(particle->activeSelf());  // the effect shows for one second
    }
}

INSTANTIATE_TEST_SUITE_P(
    Grants, MoneyGrant,
    ::testing::Values(GrantCase{"NothingGranted", false, 0, true, {"200", "5", "5"}, false},
                      GrantCase{"Gold", false, 25, true, {"225", "5", "5"}, true},
                      GrantCase{
                          "GoldOnABarWithoutEffect", false, 25, false, {"225", "5", "5"}, false},
                      GrantCase{"Diamonds", true, 2, true, {"200", "7", "7"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Every page's currency bar comes from one builder; a grant on it must show and sound.
TEST(MoneyScript, TheSharedCurrencyBarPlaysTheGrantEffect) {
    Wallet w;
    auto tree = ScreenFixture::detached("page", {0, 0, 1080, 1920});
    MoneyScript* money = screen_build::currencyBar(tree.get());
    w.attach(std::move(tree));
    w.app.step();
    // The two grants follow each other without a frame between them, and each must show its own
    // particle and play its own sound, hence magic01 twice in the list.
    money->AddGold(25);
    money->AddDiamond(2);
    EXPECT_TRUE(money->Particle_Gold && money->Particle_Gold->activeSelf());
    EXPECT_TRUE(money->Particle_Diamond && money->Particle_Diamond->activeSelf());
    EXPECT_EQ(w.played(), (Texts{"magic01", "magic01"}));
}

}  // namespace
