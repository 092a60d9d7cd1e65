// One course button of the course list: the numbered open look, the grey locked look with its
// padlock, and three stars under the number, in flat shapes.

#include <memory>
#include <string>

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "learning/courseButtonScript.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "screens/Button3Script.hpp"

void register_ItemPrefab_CourseButton();

namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;
using namespace screen_build;

constexpr Vec2 CellSize{240, 240};
constexpr float StarSize = 44;
constexpr float StarGap = 8;
constexpr float StarsY = 0.2f;
constexpr float NumberY = 0.6f;
constexpr Vec2 PadlockSize{44, 36};
constexpr Vec2 PadlockShackleSize{30, 34};

constexpr engine::Color LockedGrey = theme::rgb(176, 186, 190);
constexpr engine::Color LockedText = theme::rgb(236, 240, 241);

/// A small padlock in the locked look's top-right corner.
void padlock(Object* parent) {
    Object* lock = element(parent, "Padlock", {1, 1}, {1, 1}, PadlockSize, {-44, -52});
    Object* shackle = element(lock, "Shackle", {0.5f, 1}, {0.5f, 1}, PadlockShackleSize, {0, 2});
    shape(shackle, theme::TextSecondary, Shape::RoundedRectangle, PadlockShackleSize.x / 2);
    shape(lock, theme::TextSecondary, Shape::RoundedRectangle, 8);
    shackle->setAsFirstSibling();
}

std::unique_ptr<Object> buildCourseButton() {
    auto root = Object::createDetached("ItemPrefab_CourseButton");
    engine::RectTransform::of(*root).setSizeDelta(CellSize);
    shape(root.get(), theme::Clear);  // the tap target over both looks
    auto* course = root->addComponent<courseButtonScript>();
    course->button = root->addComponent<engine::Button>();

    // The look sinks under the finger; the button itself is left to the pass animation.
    Object* look = fill(root.get(), "Look");
    auto* feedback = root->addComponent<Button3Script>();
    feedback->scaleTrans = look;
    feedback->scale = ButtonPress;

    Object* open = fill(look, "unlockGO");
    course->img = shape(open, theme::MainColor1, Shape::RoundedRectangle);
    course->img->raycastTarget = false;
    course->text = label(element(open, "text", {0, NumberY}, {1, NumberY}, {0, 110}), "",
                         theme::FontTitle, theme::TextOnColor);
    course->unlockGO = open;

    Object* locked = fill(look, "lockGO");
    shape(locked, LockedGrey, Shape::RoundedRectangle)->raycastTarget = false;
    course->text_lock = label(element(locked, "text_lock", {0, NumberY}, {1, NumberY}, {0, 110}),
                              "", theme::FontTitle, LockedText);
    padlock(locked);
    course->lockGO = locked;

    Object* stars = element(look, "Stars", {0.5f, StarsY}, {0.5f, StarsY},
                            {3 * StarSize + 2 * StarGap, StarSize});
    for (int k = 0; k < 3; ++k) {
        Object* star =
            element(stars, "Star" + std::to_string(k), {0.5f, 0.5f}, {0.5f, 0.5f},
                    {StarSize, StarSize}, {static_cast<float>(k - 1) * (StarSize + StarGap), 0});
        auto* image = shape(star, courseButtonScript::StarMissing, Shape::Ellipse);
        image->raycastTarget = false;
        course->starImages.emplace_back(image);
    }
    return root;
}

}  // namespace

void register_ItemPrefab_CourseButton() {
    engine::ResourceCatalog::registerBuilder("ItemPrefab_CourseButton", buildCourseButton);
}
