// Every registered screen, built where the game shows it: each picture that it names, on an
// image, a world sprite or a component's picture field, is a file of the built package.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/ResourceCatalog.hpp"
#include "engine/World.hpp"
#include "engine/render/PictureLibrary.hpp"
#include "engine/ui/Image.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "screens/AdjustStyle.hpp"
#include "screens/Button_Sound.hpp"
#include "screens/autoSizeHandler.hpp"
#include "tests/screens/AuditStage.hpp"

namespace {

std::vector<std::string> registeredResources() {
    registerAllScreens();
    return engine::ResourceCatalog::names();
}

// The pictures named in the tree, whether shown now or kept for later (speaker frames, the dark
// look, other device classes).
void collectPictures(const engine::Object& o, std::set<std::string>& names) {
    const auto add = [&names](const std::string& name) {
        if (!name.empty()) {
            names.insert(name);
        }
    };
    for (const auto* image : o.getComponents<engine::Image>()) {
        add(image->picture);
    }
    for (const auto* sprite : o.getComponents<engine::SpriteRenderer>()) {
        add(sprite->picture());
    }
    for (const auto* sound : o.getComponents<Button_Sound>()) {
        for (const auto* frame : {&sound->sp0, &sound->sp1, &sound->sp2, &sound->sp3}) {
            add(*frame);
        }
    }
    for (const auto* style : o.getComponents<AdjustStyle>()) {
        add(style->ImageSprite);
    }
    for (const auto* sizer : o.getComponents<autoSizeHandler>()) {
        for (const auto* sprite :
             {&sizer->sprite_iPhoneX, &sizer->sprite_iPhoneTall, &sizer->sprite_iPad}) {
            add(*sprite);
        }
    }
    for (const auto& child : o.children()) {
        collectPictures(*child, names);
    }
}

class PictureNames : public ::testing::TestWithParam<std::string> {};

TEST_P(PictureNames, EveryPictureTheScreenNamesIsInThePackage) {
    screens_testing::AuditStage stage(screens_testing::kAuditDevices[1],
                                      screens_testing::kAuditWindows[0]);
    ASSERT_NE(stage.show(GetParam()), nullptr) << GetParam() << " built nothing";
    std::set<std::string> names;
    for (const auto& root : engine::World::instance().roots()) {
        collectPictures(*root, names);
    }
    for (const auto& name : names) {
        const auto file = engine::PictureLibrary::fileFor(name);
        EXPECT_TRUE(!file.empty() && std::filesystem::is_regular_file(file))
            << GetParam() << " names the picture \"" << name << "\", which is not " << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Registered, PictureNames, ::testing::ValuesIn(registeredResources()),
                         [](const auto& info) { return info.param; });

// A fault of the walk itself would pass every screen: the hub names its own pictures.
TEST(PictureNamesWalk, FindsTheHubsPictures) {
    screens_testing::AuditStage stage(screens_testing::kAuditDevices[1],
                                      screens_testing::kAuditWindows[0]);
    ASSERT_NE(stage.show("PagePrefab_Index"), nullptr);
    std::set<std::string> names;
    for (const auto& root : engine::World::instance().roots()) {
        collectPictures(*root, names);
    }
    for (const char* expected : {"coin", "diamond", "book_0", "island_7", "lock", "settings"}) {
        EXPECT_TRUE(names.contains(expected)) << expected;
    }
}

}  // namespace
