// The card-draw page's later looks, at every device class and window shape, checked as the screen
// audit checks every screen: a card out of the box with the cards left on its badge, and the
// final row of five cards with the button back to the missions.

#include <gtest/gtest.h>

#include <string>

#include "battle/Page_GetCard.hpp"
#include "engine/ui/Button.hpp"
#include "tests/screens/AuditStage.hpp"

namespace {

using screens_testing::AuditStage;

struct DrawLook {
    const char* name;
    int taps;
};

class GetCardAudit : public ::testing::TestWithParam<DrawLook> {};

TEST_P(GetCardAudit, DrawsReadableTextAtEveryDeviceClassAndWindowShape) {
    const DrawLook& look = GetParam();
    for (const auto& device : screens_testing::kAuditDevices) {
        for (const auto& window : screens_testing::kAuditWindows) {
            AuditStage stage(device, window);
            Page_GetCard::CardNumber = 5;
            engine::Object* root = stage.show("PagePrefab_GetCard");
            ASSERT_NE(root, nullptr);
            auto* page = root->getComponent<Page_GetCard>();
            ASSERT_NE(page, nullptr);
            for (int k = 0; k < look.taps; ++k) {
                page->NextCartdButton->click();
                stage.settle();
            }
            screens_testing::expectReadable(*root, look.name, device, window);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, GetCardAudit,
                         ::testing::Values(DrawLook{"ACardOutOfTheBox", 2},
                                           DrawLook{"AllFiveCards", 6}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
