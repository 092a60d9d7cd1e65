// The looping illustration of the how-to-learn window's first page: the two bars fill one after
// the other, the hand comes up and taps, the round starts again, and disabling it stops it.

#include <gtest/gtest.h>

#include "engine/Object.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Image.hpp"
#include "learning/Window_HowToLearn.hpp"
#include "learning/ui_level1_instruction_01.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "tests/support/HeadlessApp.hpp"

namespace {

using engine::Object;

class Illustration {
public:
    Illustration() {
        auto root = Object::createDetached("illustration");
        anim = root->addComponent<ui_level1_instruction_01>();
        for (int i = 0; i < 2; ++i) {
            anim->energyTrans[static_cast<size_t>(i)] =
                Object::create("bar" + std::to_string(i), root.get());
        }
        anim->DisableImageGO = Object::create("disabled", root.get());
        Object* hand = Object::create("hand", root.get());
        anim->HandTrans = hand;
        anim->HandImage = hand->addComponent<engine::Image>();
        anim->ClickedSign = Object::create("tap", root.get());
        self = Object::attach(std::move(root), nullptr);
    }

    float bar(int i) const { return anim->energyTrans[static_cast<size_t>(i)]->localScale().x; }
    bool handShown() const { return anim->HandTrans->activeSelf(); }
    float handY() const { return anim->HandTrans->localPosition().y; }
    bool tapShown() const { return anim->ClickedSign->activeSelf(); }
    bool disabledShown() const { return anim->DisableImageGO->activeSelf(); }

    testing_support::HeadlessApp app;
    ui_level1_instruction_01* anim = nullptr;
    Object* self = nullptr;
};

TEST(HowToLearnIllustration, FillsTheBarsInTurnThenTheHandTapsAndTheRoundComesAgain) {
    Illustration i;
    i.anim->PlayAnimation();
    EXPECT_FLOAT_EQ(i.bar(0), 0);
    EXPECT_FALSE(i.handShown());
    EXPECT_TRUE(i.disabledShown());

    i.app.advance(0.7);  // halfway through the first bar, linearly
    EXPECT_NEAR(i.bar(0), 0.55f, 0.05f);
    EXPECT_FLOAT_EQ(i.bar(1), 0);
    i.app.advance(1.25);
    EXPECT_FLOAT_EQ(i.bar(0), 1);
    EXPECT_GT(i.bar(1), 0);
    EXPECT_FALSE(i.handShown());

    i.app.advance(0.95);  // the second bar is full: the hand has come up and tapped
    EXPECT_TRUE(i.handShown());
    EXPECT_FALSE(i.disabledShown());
    EXPECT_FLOAT_EQ(i.handY(), 0);
    EXPECT_TRUE(i.tapShown());
    EXPECT_FLOAT_EQ(i.anim->HandImage->color().a, 1);

    i.app.advance(4.5 - 2.9 + 0.1);  // the next round
    EXPECT_FALSE(i.handShown());
    EXPECT_FALSE(i.tapShown());
    EXPECT_FLOAT_EQ(i.handY(), ui_level1_instruction_01::HandRestY);
    EXPECT_LT(i.bar(0), 0.2f);
}

TEST(HowToLearnIllustration, DisablingItEmptiesTheBarsAndStopsTheRound) {
    Illustration i;
    i.anim->PlayAnimation();
    i.app.advance(1.0);
    i.self->setActive(false);
    EXPECT_FLOAT_EQ(i.bar(0), 0);
    i.app.advance(6);
    EXPECT_FLOAT_EQ(i.bar(0), 0);
    EXPECT_FLOAT_EQ(i.bar(1), 0);
    EXPECT_FALSE(i.handShown());
}

// The window's own first page carries the illustration: it plays when the window starts and
// starts over when the learner comes back to that page.
TEST(HowToLearnIllustration, PlaysOnTheWindowsFirstPageAndAgainOnComingBack) {
    testing_support::HeadlessApp app;
    register_WindowPrefab_LearnSteps();
    Object* window = engine::ResourceCatalog::instantiate("WindowPrefab_LearnSteps", nullptr);
    ASSERT_NE(window, nullptr);
    auto* how = window->getComponent<Window_HowToLearn>();
    ASSERT_TRUE(how->animation_01);
    const auto bar0 = [&] { return how->animation_01->energyTrans[0]->localScale().x; };
    app.advance(1.0);
    EXPECT_GT(bar0(), 0.5f);

    how->Button_NextPage->click();
    app.advance(1.0);
    how->Button_PrevPage->click();
    app.advance(0.5);
    EXPECT_LT(bar0(), 0.5f);
}

}  // namespace
