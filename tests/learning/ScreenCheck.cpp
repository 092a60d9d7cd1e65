/*
 * Works out what a viewer sees of a live object tree, as plain numbers that tests can compare.
 * Geometry starts from world rectangles, and a label's laid-out lines are scaled from its local
 * space into them. Contrast takes the centre of that text rectangle, walks the canvas in drawing
 * order to blend the images beneath it, lays the text colour on top and compares the two
 * luminances. Nothing is kept between calls, so each result describes the tree as it stands at
 * that moment.
 */
#include "tests/learning/ScreenCheck.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"

namespace course_testing {

using engine::Color;
using engine::Object;
using engine::Rect;

namespace {

// Turns an sRGB channel from 0 to 1 into linear light: 0.5 becomes about 0.214.
float linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

// The weights sum to 1, so white gives 1 and black 0. Alpha is ignored; blend first.
float luminance(Color c) {
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// Uses the alpha passed in, not top.a, because groups may have lowered it. White at 0.25 over
// black gives 0.25 in each channel.
Color over(Color top, float alpha, Color below) {
    return {top.r * alpha + below.r * (1 - alpha), top.g * alpha + below.g * (1 - alpha),
            top.b * alpha + below.b * (1 - alpha), 1};
}

float shownAlpha(const engine::Graphic& g) {
    if (!g.object().activeInHierarchy() || !g.enabled()) {
        return 0;
    }
    return g.color().a * engine::CanvasGroup::effectiveAlpha(g.object());
}

/// Composes every image drawn before the label that covers the point, over black.
void composeBehind(Object& o, const engine::Label& label, engine::Vec2 at, Color& colour,
                   bool& reached) {
    // The flag is shared by the whole walk, so siblings after the label, which are drawn over it,
    // add nothing.
    if (reached || !o.activeInHierarchy()) {
        return;
    }
    for (auto* image : o.getComponents<engine::Image>()) {
        const float alpha = shownAlpha(*image);
        // Only the image's flat colour and rectangle count, not its picture.
        if (alpha > 0 && worldRectOf(o).contains(at)) {
            colour = over(image->color(), alpha, colour);
        }
    }
    // Tested after the object's own images, so one on the label's object counts as background.
    if (o.getComponent<engine::Label>() == &label) {
        reached = true;
        return;
    }
    for (const auto& child : o.children()) {
        composeBehind(*child, label, at, colour, reached);
    }
}

}  // namespace

Rect worldRectOf(Object& o) {
    return engine::RectTransform::of(o).worldRect();
}

Rect textRect(engine::Label& label) {
    const Rect box = worldRectOf(label.object());
    const Rect local = engine::RectTransform::of(label.object()).rect();
    // World units per local unit, taken from the width and used for heights too: 400 local shown
    // 200 wide gives 0.5.
    const float scale = local.width > 0 ? box.width / local.width : 1;
    const engine::TextLayout& layout = label.layout();
    if (layout.lines().empty()) {
        return {box.x, box.y, 0, 0};
    }
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (const auto& line : layout.lines()) {
        left = std::min(left, line.left);
        right = std::max(right, line.left + line.width);
        top = std::min(top, line.top);
        bottom = std::max(bottom, line.top + line.height);
    }
    // Lines are measured down from the box top while world y grows upwards. With the top at 300,
    // scale 0.5 and a lowest edge of 80, the text starts at y 260.
    const float boxTop = box.yMax();
    return {box.x + left * scale, boxTop - bottom * scale, (right - left) * scale,
            (bottom - top) * scale};
}

// Strict comparisons: rectangles that merely share an edge do not overlap.
bool overlaps(Rect a, Rect b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

bool inside(Rect inner, Rect outer) {
    constexpr float slack = 0.5f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.xMax() <= outer.xMax() + slack && inner.yMax() <= outer.yMax() + slack;
}

std::string describe(Rect r) {
    std::ostringstream os;
    os << "(" << r.x << ", " << r.y << " to " << r.xMax() << ", " << r.yMax() << ")";
    return os.str();
}

std::vector<engine::Label*> shownLabels(Object& root) {
    std::vector<engine::Label*> shown;
    for (auto* label : root.getComponentsInChildren<engine::Label>()) {
        if (!label->text().empty() && shownAlpha(*label) > 0.01f) {
            shown.push_back(label);
        }
    }
    return shown;
}

float pixelSize(engine::Label& label) {
    const Rect box = worldRectOf(label.object());
    const Rect local = engine::RectTransform::of(label.object()).rect();
    const float scale = local.width > 0 ? box.width / local.width : 1;
    return label.renderedFontSize() * scale;
}

float contrastBehind(engine::Label& label, Object& canvas) {
    // If the label is not under canvas, the walk never stops and every covering image is blended
    // in.
    Color behind{0, 0, 0, 1};
    bool reached = false;
    composeBehind(canvas, label, textRect(label).center(), behind, reached);
    const Color text = over(label.color(), shownAlpha(label), behind);
    const float a = luminance(text), b = luminance(behind);
    // White on black gives 1.05 / 0.05 = 21; equal colours give 1.
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

std::string pathOf(const Object& o, const Object& root) {
    std::string path = o.name();
    // Root's own name is left out: Text in Button below root gives "Button/Text".
    for (const Object* p = o.parent(); p != nullptr && p != &root; p = p->parent()) {
        path = p->name() + "/" + path;
    }
    return path;
}

}  // namespace course_testing
