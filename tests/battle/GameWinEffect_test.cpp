// The won window's entrance on the virtual clock: the window fades in, the laurels swing upright
// and fade in, the rows rise in turn to where the layout put them, and the best-record stamp
// drops in only when the battle shows it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/GameWinEffect_Script.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/support/HeadlessApp.hpp"

namespace {

// Every part is placed here, laurels and stamp as well as rows. The rows are checked as offsets
// from it: before rising, row 0 stands at -430 - 100 = -530 and row 1 at -430 - 150 = -580.
constexpr engine::Vec2 kRowRest{0, -430};

struct WinWindow {
    engine::Object* root = nullptr;
    GameWinEffect_Script* entrance = nullptr;

    // Wires the entrance on a detached tree, attaches that tree while inactive and only then
    // switches it on, so the component becomes active in the scene with its fields already filled.
    // The raw root pointer stays usable after the move, because handing over the owner does not
    // relocate the object.
    explicit WinWindow(bool stampShown) {
        auto detached = engine::Object::createDetached("Window_GameWin");
        root = detached.get();
        entrance = root->addComponent<GameWinEffect_Script>();
        entrance->TheCG = root->addComponent<engine::CanvasGroup>();
        auto part = [this](const std::string& name) {
            engine::Object* o = engine::Object::create(name, root);
            engine::RectTransform::of(*o).setAnchoredPosition(kRowRest);
            return std::pair{o, o->addComponent<engine::CanvasGroup>()};
        };
        // Two rows are the fewest that can show the rows taking turns, since each has its own
        // starting offset and delay. The two lists run in parallel: index i means the same row in
        // both.
        for (int i = 0; i < 2; ++i) {
            auto [row, group] = part("Row" + std::to_string(i));
            entrance->trans.emplace_back(row);
            entrance->CGs.emplace_back(group);
        }
        std::tie(entrance->LaurelLeftTrans, entrance->LaurelLeftCG) = part("LaurelLeft");
        std::tie(entrance->LaurelRightTrans, entrance->LaurelRightCG) = part("LaurelRight");
        auto [stamp, stampGroup] = part("BestRecordGO");
        entrance->BestRecordTrans = stamp;
        entrance->BestRecordCG = stampGroup;
        root->setActive(false);
        engine::Object::attach(std::move(detached), nullptr);
        root->setActive(true);
        // This has to happen before the clock first advances, because the checks at 0.05 s already
        // expect a different stamp scale for each case.
        stamp->setActive(stampShown);  // as the battle does, just after showing the window
    }
    float rowY(int i) const {
        return engine::RectTransform::of(*entrance->trans[static_cast<size_t>(i)])
            .anchoredPosition()
            .y;
    }
};

TEST(GameWinEffect, TheWindowLaurelsAndRowsComeInAndTheStampOnlyWhenShown) {
    for (bool stampShown : {false, true}) {
        testing_support::HeadlessApp app;
        WinWindow w(stampShown);
        GameWinEffect_Script& e = *w.entrance;
        struct Moment {
            double at;
            std::function<void()> check;
        };
        // Times are absolute seconds and must ascend, since the loop advances by the difference
        // from the previous one: 0.05, then 0.25, then 0.2 and so on.
        const std::vector<Moment> moments{
            {0.05,
             [&] {
                 EXPECT_LT(e.TheCG->alpha, 1);
                 EXPECT_FLOAT_EQ(e.LaurelLeftTrans->localRotationZ(), 20);
                 EXPECT_FLOAT_EQ(e.LaurelRightTrans->localRotationZ(), -20);
                 EXPECT_FLOAT_EQ(w.rowY(0), kRowRest.y - 100);
                 EXPECT_FLOAT_EQ(w.rowY(1), kRowRest.y - 150);
                 EXPECT_EQ(e.CGs[1]->alpha, 0);
                 EXPECT_EQ(e.BestRecordCG->alpha, 0);
                 // A hidden stamp keeps its scale of 1, while a shown one is already enlarged
                 // though still transparent.
                 EXPECT_FLOAT_EQ(e.BestRecordTrans->localScale().x, stampShown ? 2.25f : 1);
             }},
            {0.3, [&] { EXPECT_FLOAT_EQ(e.TheCG->alpha, 1); }},
            {0.5, [&] { EXPECT_FLOAT_EQ(w.rowY(1), kRowRest.y - 150) << "waits until 0.55 s"; }},
            {0.85,
             [&] {
                 EXPECT_NEAR(e.LaurelLeftTrans->localRotationZ(), 0, 0.5f);
                 EXPECT_NEAR(e.LaurelRightCG->alpha, 1, 0.05f);
                 EXPECT_NEAR(w.rowY(0), kRowRest.y, 1) << "risen by 0.3 + 0.4 s";
             }},
            {1.2,
             [&] {
                 EXPECT_NEAR(w.rowY(1), kRowRest.y, 1);
                 EXPECT_EQ(e.CGs[1]->alpha, 1);
                 EXPECT_EQ(e.BestRecordCG->alpha, 0) << "the stamp waits for 1.75 s";
             }},
            {2.5,
             [&] {
                 // Both runs end at scale 1, so only the alpha tells them apart here.
                 EXPECT_EQ(e.BestRecordCG->alpha, stampShown ? 1 : 0);
                 EXPECT_NEAR(e.BestRecordTrans->localScale().x, 1, 1e-3);
             }},
        };
        double now = 0;
        for (const Moment& m : moments) {
            app.advance(m.at - now);
            now = m.at;
            SCOPED_TRACE(std::string(stampShown ? "stamp" : "no stamp") + " at " +
                         std::to_string(m.at));
            m.check();
        }
    }
}

}  // namespace
