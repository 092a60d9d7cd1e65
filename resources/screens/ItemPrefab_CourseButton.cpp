// One course button of the course list: the numbered open look, the grey locked look with its
// padlock, and three stars under the number, in flat shapes. The number keeps to the middle of
// the button, clear of the padlock's corner, whatever its digits and the grid's cell size.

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
constexpr float NumberHeight = 110;
/// Three digits shrink down to this in the smallest cells.
constexpr float NumberSmallest = 48;
constexpr Vec2 PadlockSize{40, 40};
/// The padlock's column at the right, kept free of the number on both sides so that it stays
/// centred.
constexpr float PadlockColumn = 44;
constexpr float PadlockY = -44;

// Dark enough under white digits, and light enough under dark ones, to read at 4.5 to 1.
constexpr engine::Color OpenColour = theme::rgb(0, 121, 107);
constexpr engine::Color LockedGrey = theme::rgb(176, 186, 190);
constexpr engine::Color LockedText = theme::Text;

/// The course number, in the middle band between the padlock columns.
engine::Label* number(Object* look, const std::string& name, engine::Color colour) {
    auto* text =
        label(element(look, name, {0, NumberY}, {1, NumberY}, {-2 * PadlockColumn, NumberHeight}),
              "", theme::FontTitle, colour);
    text->setAutoSize(true, NumberSmallest);
    text->setWrap(false);
    return text;
}

/// A small padlock in the locked look's top-right corner.
void padlock(Object* parent) {
    picture(element(parent, "Padlock", {1, 1}, {1, 1}, PadlockSize, {-PadlockColumn / 2, PadlockY}),
            "lock");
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
    course->img = shape(open, OpenColour, Shape::RoundedRectangle);
    course->img->raycastTarget = false;
    course->text = number(open, "text", theme::TextOnColor);
    course->unlockGO = open;

    Object* locked = fill(look, "lockGO");
    shape(locked, LockedGrey, Shape::RoundedRectangle)->raycastTarget = false;
    course->text_lock = number(locked, "text_lock", LockedText);
    padlock(locked);
    course->lockGO = locked;

    Object* stars = element(look, "Stars", {0.5f, StarsY}, {0.5f, StarsY},
                            {3 * StarSize + 2 * StarGap, StarSize});
    for (int k = 0; k < 3; ++k) {
        Object* star =
            element(stars, "Star" + std::to_string(k), {0.5f, 0.5f}, {0.5f, 0.5f},
                    {StarSize, StarSize}, {static_cast<float>(k - 1) * (StarSize + StarGap), 0});
        auto* image = picture(star, "star", courseButtonScript::StarMissing);
        course->starImages.emplace_back(image);
    }
    return root;
}

}  // namespace

void register_ItemPrefab_CourseButton() {
    engine::ResourceCatalog::registerBuilder("ItemPrefab_CourseButton", buildCourseButton);
}
