#include "tests/screens/PageManagerFixture.hpp"

#include "engine/ResourceCatalog.hpp"
#include "engine/World.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"

namespace screens_testing {
namespace {

void standIn(const std::string& name) {
    engine::ResourceCatalog::registerBuilder(name, [name] {
        auto root = engine::Object::createDetached(name);
        engine::RectTransform::of(*root).stretchToParent();
        screen_build::shape(root.get(), screens::theme::Surface);
        return root;
    });
    engine::ResourceCatalog::setLatency(name, PageManagerFixture::LoadFrames);
}

}  // namespace

PageManagerFixture::PageManagerFixture() {
    app.setScreenSize(1080, 2340);
    registerAllScreens();
    for (const char* name : {"PagePrefab_Index", "PagePrefab_CourseList", "PagePrefab_OneLesson",
                             "WindowPrefab_Settings", "CoverPrefab_WordDetail"}) {
        standIn(name);
    }
}

void PageManagerFixture::startMainScreen() {
    engine::ResourceCatalog::instantiate("Runefray", nullptr);
    app.runUntil([this] { return UIController::me && !ui().prevPageGO.empty(); });
}

void PageManagerFixture::at(double t) {
    // The small margin absorbs the rounding of summed sixtieths, which could otherwise cost an
    // extra frame. Times count from mark(), so a moment already passed runs nothing.
    while (since_ + 1e-9 < t) {
        app.step();
        since_ += 1.0 / 60;
    }
}

engine::Object* PageManagerFixture::page(const std::string& name) const {
    return ui().PAGE_TRANS->findChild(name);
}

}  // namespace screens_testing
