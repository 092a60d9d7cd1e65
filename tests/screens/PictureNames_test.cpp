// Every registered screen, built where the game shows it: each picture that it names, on an
// image, a world sprite or a component's picture fields, or that its animators put on as they
// enter their states, is a file of the built package.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/ResourceCatalog.hpp"
#include "engine/World.hpp"
#include "engine/render/PictureLibrary.hpp"
#include "engine/ui/Image.hpp"
#include "engine/world/Animator.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "learning/Check_Multiple_Script.hpp"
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

// The pictures named in the tree, whether shown now or kept for later (speaker frames, marks,
// the dark look, other device classes).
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
    for (const auto* mark : o.getComponents<Check_Multiple_Script>()) {
        for (const auto& picture : mark->Pictures) {
            add(picture);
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

void collectWorldPictures(std::set<std::string>& names) {
    for (const auto& root : engine::World::instance().roots()) {
        collectPictures(*root, names);
    }
}

// A state's handler may put pictures anywhere (the assistant's faces): every state of every
// animator is entered in turn, and the world walked again after each.
void collectAnimatedPictures(screens_testing::AuditStage& stage, std::set<std::string>& names) {
    std::vector<engine::Handle<engine::Animator>> animators;
    for (const auto& root : engine::World::instance().roots()) {
        for (auto* animator : root->getComponentsInChildren<engine::Animator>(true)) {
            animators.emplace_back(animator);
        }
    }
    for (const auto& animator : animators) {
        if (!animator || animator->stateParameter.empty()) {
            continue;
        }
        for (const int value : animator->stateValues()) {
            animator->setInteger(animator->stateParameter, value);
            stage.app.step();
            EXPECT_EQ(animator->currentState(), value)
                << animator->object().name() << " did not enter its state " << value
                << ", so the pictures it puts on went unchecked";
            collectWorldPictures(names);
        }
    }
}

std::set<std::string> picturesOf(screens_testing::AuditStage& stage, const std::string& resource) {
    std::set<std::string> names;
    stage.show(resource);
    if (!stage.built()) {
        ADD_FAILURE() << resource << " built nothing";
        return names;
    }
    collectWorldPictures(names);
    collectAnimatedPictures(stage, names);
    return names;
}

class PictureNames : public ::testing::TestWithParam<std::string> {};

TEST_P(PictureNames, EveryPictureTheScreenNamesIsInThePackage) {
    screens_testing::AuditStage stage(screens_testing::kAuditDevices[1],
                                      screens_testing::kAuditWindows[0]);
    for (const auto& name : picturesOf(stage, GetParam())) {
        const auto file = engine::PictureLibrary::fileFor(name);
        EXPECT_TRUE(!file.empty() && std::filesystem::is_regular_file(file))
            << GetParam() << " names the picture \"" << name << "\", which is not " << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Registered, PictureNames, ::testing::ValuesIn(registeredResources()),
                         [](const auto& info) { return info.param; });

// A fault of the walk itself would pass every screen: each of these screens names pictures that
// only a component's fields, a hidden part or an animator's state puts on.
struct ExpectedPictures {
    const char* resource;
    std::vector<const char*> pictures;
};

TEST(PictureNamesWalk, FindsPicturesShownLaterAsWellAsThoseOnShow) {
    const ExpectedPictures cases[] = {
        {"PagePrefab_Index", {"coin", "diamond", "book_0", "island_7", "lock", "settings"}},
        // The assistant's faces, the speaker's frames and the three collections' marks.
        {"PagePrefab_OneLesson",
         {"assistant_happy", "assistant_proud", "assistant_sad", "speaker_3", "mark_1", "mark_2",
          "mark_3"}},
        // The pass feedback's panels, hidden until a pass.
        {"PagePrefab_CourseList", {"book_12", "island_7", "hero_4", "sp_4"}},
    };
    for (const auto& [resource, pictures] : cases) {
        screens_testing::AuditStage stage(screens_testing::kAuditDevices[1],
                                          screens_testing::kAuditWindows[0]);
        const auto names = picturesOf(stage, resource);
        for (const char* expected : pictures) {
            EXPECT_TRUE(names.contains(expected)) << resource << ": " << expected;
        }
    }
}

}  // namespace
