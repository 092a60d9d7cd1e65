/*
 * Measures the labels and controls under a root as they stand on screen and reports what makes
 * them hard to read or tap. auditTree() first reduces each label to its visible lines and the
 * regions that clip it, then takes the draw order of the whole world, drops lines hidden by later
 * shapes, and runs the checks on what remains. Boxes are in world pixels with y up, so labels,
 * shapes and controls compare directly. Nothing is cached between audits, and the collected
 * pointers hold only while the world stays unchanged.
 */
#include "tests/support/ScreenAudit.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/Platform.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/render/SdlPainter.hpp"
#include "engine/text/FontLibrary.hpp"
#include "engine/text/Utf8.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/PagedScrollView.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Selectable.hpp"

namespace testing_support {
namespace {

using engine::Color;
using engine::Label;
using engine::Object;
using engine::Rect;
using engine::Vec2;

// The window size at which the text limit applies in full; minTextPixelsFor() lowers the limit for
// smaller tall windows.
constexpr int kDefaultWindowWidth = 424;
constexpr int kDefaultWindowHeight = 920;
// Counted in code points, not bytes.
constexpr size_t kShownTextLength = 24;
// Below this the text is not drawn at all (fading in, or switched off by its group).
constexpr float kInvisibleAlpha = 0.01f;
// A shape at least this opaque hides the text it is drawn over; one at least half opaque that
// runs into text gets in the way of reading it.
constexpr float kOpaque = 0.99f;
constexpr float kSolid = 0.5f;

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Boxes that do not meet give zero width or height, never a negative one, so callers must test the
// size: x ranges 0 to 10 and 20 to 30 give width 0.
Rect intersect(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    const float xMax = std::min(a.xMax(), b.xMax());
    const float yMax = std::min(a.yMax(), b.yMax());
    return {x, y, std::max(0.0f, xMax - x), std::max(0.0f, yMax - y)};
}

// Both axes must pass the tolerance, so boxes that share an edge or a thin sliver do not count as
// overlapping.
bool overlapsBeyond(const Rect& a, const Rect& b, double tolerance) {
    const Rect both = intersect(a, b);
    return both.width > tolerance && both.height > tolerance;
}

Rect worldBounds(const Object& o, float x, float y, float xMax, float yMax) {
    // Transforming the four corners and taking their extremes allows for rotation and negative
    // scale. A rotated box comes out larger than the shape itself.
    const engine::Vec3 corners[] = {o.transformPoint({x, y, 0}), o.transformPoint({x, yMax, 0}),
                                    o.transformPoint({xMax, yMax, 0}),
                                    o.transformPoint({xMax, y, 0})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

std::string pathFrom(const Object& root, const Object& o) {
    std::string path = o.name();
    // Climbs from the object to the root and includes the root's name, as in "Home/Panel/Title".
    // For the root itself the result is just its name.
    for (const Object* p = o.parent(); p != nullptr && &o != &root; p = p->parent()) {
        path = p->name() + "/" + path;
        if (p == &root) {
            break;
        }
    }
    return path;
}

// The text as shown, without its markup, on one line.
std::string shortened(const std::string& text) {
    // Tags are dropped and line breaks become spaces: "<b>Hi</b>", a line break and "there" give
    // "Hi there". A '>' outside a tag is kept.
    std::string flat;
    bool inTag = false;
    for (char c : text) {
        if (c == '<') {
            inTag = true;
        } else if (c == '>' && inTag) {
            inTag = false;
        } else if (!inTag) {
            flat += c == '\n' ? ' ' : c;
        }
    }
    // Cutting by code point keeps a multi-byte character whole. A text of 24 is returned
    // unchanged; one of 25 keeps 24 and gains the ellipsis.
    const std::u32string codepoints = engine::decodeUtf8(flat);
    if (codepoints.size() <= kShownTextLength) {
        return flat;
    }
    std::string shown;
    for (size_t i = 0; i < kShownTextLength; ++i) {
        engine::appendUtf8(shown, codepoints[i]);
    }
    return shown + "…";
}

// One drawn line of a label: its ink box in world pixels and the colours its glyphs take.
struct TextLine {
    Rect box;
    // Distinct colours with the label's and groups' alpha already multiplied in.
    std::vector<Color> colours;
};

// A region that clips text: the screen, a mask, or a scrolling list's viewport; along the axes
// something scrolls inside it, text may run past it.
struct ClipRegion {
    Rect box;
    std::string name;
    bool scrollsX = false, scrollsY = false;
};

// Something that moves content above an object, with the axes it moves it along.
struct Scroller {
    const Object* content;
    const Object* view;
    bool horizontal, vertical;
};

std::vector<Scroller> scrollersAbove(const Object& o) {
    std::vector<Scroller> found;
    for (const Object* a = o.parent(); a != nullptr; a = a->parent()) {
        for (auto* scroll : a->getComponents<engine::ScrollRect>()) {
            // The object must be the content or lie below it. A scroll bar or title beside the
            // content does not move with it and gets no allowance for running out of view.
            if (scroll->enabled() && scroll->content &&
                (o.isDescendantOf(&scroll->content->object()) ||
                 &o == &scroll->content->object())) {
                const Object* view = scroll->viewport ? &scroll->viewport->object() : a;
                found.push_back(
                    {&scroll->content->object(), view, scroll->horizontal, scroll->vertical});
            }
        }
        for (auto* paged : a->getComponents<engine::PagedScrollView>()) {
            if (paged->enabled() && paged->content && o.isDescendantOf(&paged->content->object())) {
                // A paged view is taken to scroll sideways only.
                found.push_back({&paged->content->object(), a, true, false});
            }
        }
    }
    return found;
}

// Collects the enabled masks above the object, innermost first, and then the screen.
// checkClipping() relies on this order to name the nearest region that cuts a text.
std::vector<ClipRegion> clipRegionsOf(const Object& o) {
    const auto scrollers = scrollersAbove(o);
    const auto scrolledInside = [&](const Object& region, ClipRegion& clip) {
        for (const auto& s : scrollers) {
            // A mask may be overrun only if the scrolled content is the mask's object or lies
            // below it. A mask inside the content travels along with it, so its edges stay hard
            // limits.
            if (s.content == &region || s.content->isDescendantOf(&region)) {
                clip.scrollsX = clip.scrollsX || s.horizontal;
                clip.scrollsY = clip.scrollsY || s.vertical;
            }
        }
    };
    std::vector<ClipRegion> regions;
    for (const Object* a = o.parent(); a != nullptr; a = a->parent()) {
        auto* mask = a->getComponent<engine::Mask>();
        if (mask != nullptr && mask->enabled()) {
            // The cast is there because of() wants a mutable object; the rectangle is merely read.
            ClipRegion clip{engine::RectTransform::of(const_cast<Object&>(*a)).worldRect(),
                            "mask " + a->name()};
            scrolledInside(*a, clip);
            regions.push_back(clip);
        }
    }
    ClipRegion screen{{0, 0, static_cast<float>(engine::Platform::screenWidth()),
                       static_cast<float>(engine::Platform::screenHeight())},
                      "screen"};
    for (const auto& s : scrollers) {
        // Whatever scrolls can also be carried past the screen edge, so the screen takes on the
        // axes of the enclosing scrollers.
        screen.scrollsX = screen.scrollsX || s.horizontal;
        screen.scrollsY = screen.scrollsY || s.vertical;
    }
    regions.push_back(screen);
    return regions;
}

// Looks only along the axes asked for, and a box that just touches the edge is outside. A box at y
// 500 to 520 is outside a region ending at y 480 when alongY is set.
bool whollyOutside(const Rect& r, const Rect& region, bool alongX, bool alongY) {
    const bool outX = r.xMax() <= region.x || r.x >= region.xMax();
    const bool outY = r.yMax() <= region.y || r.y >= region.yMax();
    return (alongX && outX) || (alongY && outY);
}

// How far the box runs past the region on the axes that do not scroll.
float overflow(const Rect& r, const Rect& region, const ClipRegion& clip) {
    // Starting at zero means a box that fits yields 0. With a region from 0 to 100 and a box from
    // 90 to 112, the result is 12, or 0 if that axis scrolls.
    float most = 0;
    if (!clip.scrollsX) {
        most = std::max({most, region.x - r.x, r.xMax() - region.xMax()});
    }
    if (!clip.scrollsY) {
        most = std::max({most, region.y - r.y, r.yMax() - region.yMax()});
    }
    return most;
}

// A label reduced to what the checks need. It borrows the label, so it must not outlive the audit.
struct LabelView {
    Label* label;
    std::string path;
    std::vector<TextLine> lines;
    std::vector<ClipRegion> regions;
    // Starts at the largest float so that the first glyph measured replaces it.
    float smallestPixels = std::numeric_limits<float>::max();
};

// The label's lines as drawn, or nothing when it draws nothing the learner can see.
std::optional<LabelView> viewOf(const Object& root, Label& label) {
    // The label's own alpha and that of the groups above it multiply, so either can hide the text.
    const float alpha = label.color().a * engine::CanvasGroup::effectiveAlpha(label.object());
    if (label.text().empty() || alpha < kInvisibleAlpha) {
        return std::nullopt;
    }
    LabelView view{&label, pathFrom(root, label.object()), {}, clipRegionsOf(label.object())};
    const engine::TextLayout& layout = label.layout();
    const Rect r = label.rectTransform().rect();
    // Turns font sizes into pixels on screen: size 30 under a scale of 0.5 is 15 pixels. The
    // absolute value covers flipped objects.
    const float pixelScale = std::abs(label.object().lossyScale().y);
    for (const auto& line : layout.lines()) {
        float left = std::numeric_limits<float>::max(), right = -left;
        float ascent = 0, descent = 0;
        TextLine drawn;
        for (size_t i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
            const auto& glyph = layout.glyphs()[i];
            // Spaces leave no ink, so leading and trailing ones must not widen the box. Without a
            // font there is nothing to measure.
            if (isSpace(glyph.codepoint) || glyph.font == nullptr) {
                continue;
            }
            left = std::min(left, glyph.x);
            right = std::max(right, glyph.x + glyph.advance);
            // With mixed fonts on a line, the box takes the greatest ascent and descent among
            // them.
            ascent = std::max(ascent, static_cast<float>(glyph.font->ascent()));
            descent = std::max(descent, static_cast<float>(glyph.font->descent()));
            view.smallestPixels =
                std::min(view.smallestPixels, static_cast<float>(glyph.font->size()) * pixelScale);
            Color colour = glyph.color.value_or(label.color());
            // A glyph's own alpha can make it fainter than the label but not more opaque. A glyph
            // alpha of 1 in a label at 0.5 inside a group at 0.5 gives 0.25.
            colour.a = std::min(glyph.alpha.value_or(colour.a), label.color().a) *
                       engine::CanvasGroup::effectiveAlpha(label.object());
            if (std::find(drawn.colours.begin(), drawn.colours.end(), colour) ==
                drawn.colours.end()) {
                drawn.colours.push_back(colour);
            }
        }
        // A line of spaces, or one without glyphs, has no box worth checking.
        if (drawn.colours.empty()) {
            continue;
        }
        // The baseline is measured down from the rectangle's top while y grows upward. With the
        // top at 100, baseline 30, descent 8 and ascent 24, the box spans y 62 to 94.
        drawn.box = worldBounds(label.object(), r.x + left, r.yMax() - line.baseline - descent,
                                r.x + right, r.yMax() - line.baseline + ascent);
        view.lines.push_back(std::move(drawn));
    }
    if (view.lines.empty()) {
        return std::nullopt;
    }
    // Wholly off screen, or wholly scrolled out of view: not drawn where the learner looks.
    for (const auto& clip : view.regions) {
        const bool screen = clip.name == "screen";
        // The screen is tested on both axes, a mask only on axes that scroll. Text pushed wholly
        // out of a mask that does not scroll is therefore kept, and checkClipping() can report it.
        // One line still in view keeps the whole label.
        const bool hidden = std::all_of(view.lines.begin(), view.lines.end(), [&](const auto& l) {
            return whollyOutside(l.box, clip.box, screen || clip.scrollsX, screen || clip.scrollsY);
        });
        if (hidden) {
            return std::nullopt;
        }
    }
    return view;
}

// The visible part of a box: inside every region that clips it.
Rect visiblePart(Rect box, const std::vector<ClipRegion>& regions) {
    // Once the box falls outside one region its width or height becomes zero and stays zero
    // through the rest.
    for (const auto& clip : regions) {
        box = intersect(box, clip.box);
    }
    return box;
}

bool drawsAt(const engine::Image& image, Vec2 p) {
    // Shrunk to nothing on an axis (how a row hides the stars not earned), it is drawn nowhere;
    // mapped back through a zero scale every point would seem to fall on it.
    const engine::Vec3 scale = image.object().lossyScale();
    if (scale.x == 0 || scale.y == 0) {
        return false;
    }
    const Rect r = image.rectTransform().rect();
    // A partial fill keeps the left or bottom edge and shortens the far side: width 200 at a fill
    // of 0.25 covers the first 50.
    Rect filled = r;
    if (image.fillMethod == engine::Image::FillMethod::Horizontal) {
        filled.width *= image.fillAmount();
    } else if (image.fillMethod == engine::Image::FillMethod::Vertical) {
        filled.height *= image.fillAmount();
    } else if (image.fillMethod == engine::Image::FillMethod::Radial360 && image.fillAmount() < 1) {
        return false;  // a partly drawn dial is too thin to stand behind text
    }
    // Testing in the image's own space takes account of its position, rotation and scale.
    const engine::Vec3 local = image.object().inverseTransformPoint({p.x, p.y, 0});
    if (!filled.contains({local.x, local.y})) {
        return false;
    }
    // Distances are divided by the half axes, so the edge lies at 1. In a 200 by 100 ellipse, a
    // point 80 right and 40 up of the centre gives 0.64 + 0.64 = 1.28 and is outside. Other shapes
    // count as their full rectangle.
    if (image.shape == engine::Image::Shape::Ellipse) {
        const Vec2 c = r.center();
        const float dx = (local.x - c.x) / (r.width / 2);
        const float dy = (local.y - c.y) / (r.height / 2);
        return dx * dx + dy * dy <= 1;
    }
    return true;
}

// A mask set not to show its graphic clips its children but paints nothing, so its image must not
// count as a backdrop or a shape.
bool maskGraphicHidden(const engine::Graphic& g) {
    auto* mask = g.object().getComponent<engine::Mask>();
    return mask != nullptr && mask->enabled() && !mask->showMaskGraphic;
}

// The colour the window shows at p just before `label` draws: every shape drawn earlier that
// covers p, blended in draw order over the window's background.
Color backdropAt(const std::vector<engine::Graphic*>& drawOrder, const Label& label, Vec2 p) {
    Color seen = engine::kScreenBackground;
    for (engine::Graphic* g : drawOrder) {
        // Graphics from here on are drawn over the label and cannot be behind it.
        if (g == &label) {
            break;
        }
        // Only images count as backdrop, and by their colour alone; the pixels of a picture are
        // not sampled.
        auto* image = dynamic_cast<engine::Image*>(g);
        if (image == nullptr || maskGraphicHidden(*g) || !drawsAt(*image, p) ||
            !engine::DrawOrder::insideMasks(*g, p)) {
            continue;
        }
        Color c = image->color();
        // Group fading applies to the backdrop as well, so a half-faded panel lets the colour
        // beneath it through.
        c.a *= engine::CanvasGroup::effectiveAlpha(image->object());
        if (c.a > 0) {
            seen = blendOver(c, seen);
        }
    }
    return seen;
}

// A shape as drawn: where it is in the drawing order, how opaque, and what of it shows.
struct Shape {
    const engine::Image* image;
    // An index into Drawing::order; a higher one is drawn later, on top.
    size_t order;
    float alpha;
    Rect seen;
};

// One snapshot shared by the checks, so that their order indexes agree.
struct Drawing {
    std::vector<engine::Graphic*> order;
    std::vector<Shape> shapes;
};

Drawing drawingOfWorld() {
    // Taken from the whole world and not just the audited root, because a window elsewhere in the
    // tree can cover the root's text.
    Drawing d{engine::DrawOrder::graphics(), {}};
    for (size_t i = 0; i < d.order.size(); ++i) {
        auto* image = dynamic_cast<engine::Image*>(d.order[i]);
        if (image == nullptr || maskGraphicHidden(*image) || image->fillAmount() <= 0) {
            continue;
        }
        const float alpha = image->color().a * engine::CanvasGroup::effectiveAlpha(image->object());
        const Rect seen =
            visiblePart(image->rectTransform().worldRect(), clipRegionsOf(image->object()));
        // Shapes that are nearly transparent or clipped away entirely can neither hide text nor
        // cross it.
        if (alpha >= kInvisibleAlpha && seen.width > 0 && seen.height > 0) {
            d.shapes.push_back({image, i, alpha, seen});
        }
    }
    return d;
}

// A graphic not in the list gets the list's size, which places it after everything drawn.
size_t orderOf(const Drawing& d, const engine::Graphic& g) {
    const auto it = std::find(d.order.begin(), d.order.end(), &g);
    return static_cast<size_t>(it - d.order.begin());
}

// Shared edges count as contained.
bool contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() &&
           inner.yMax() <= outer.yMax();
}

// Drops the lines that an opaque shape drawn later covers whole.
void dropCoveredLines(LabelView& v, const Drawing& d) {
    const size_t own = orderOf(d, *v.label);
    std::erase_if(v.lines, [&](const TextLine& line) {
        // Only the visible part needs covering; a line that is partly covered stays and goes
        // through the checks.
        const Rect seen = visiblePart(line.box, v.regions);
        return std::any_of(d.shapes.begin(), d.shapes.end(), [&](const Shape& s) {
            return s.order > own && s.alpha >= kOpaque &&
                   !s.image->object().isDescendantOf(&v.label->object()) && contains(s.seen, seen);
        });
    });
}

// A control that can be used at present. Its box is already cut down to the visible part.
struct Control {
    const Object* object;
    Rect box;
    /// How far its rectangle runs past what clips it, and what that is.
    float cut = 0;
    std::string cutBy;
};

// Whether the object or something active below it has an enabled graphic that receives taps;
// without one a control cannot be hit.
bool tappable(const Object& o) {
    bool found = false;
    o.visit([&](const Object& child) {
        if (found || !child.activeInHierarchy()) {
            return false;
        }
        for (auto* g : child.getComponents<engine::Graphic>()) {
            found = found || (g->enabled() && g->raycastTarget);
        }
        return !found;
    });
    return found;
}

std::vector<Control> liveControls(const Object& root) {
    std::vector<Control> controls;
    for (auto* s : root.getComponentsInChildren<engine::Selectable>()) {
        const Object& o = s->object();
        // Each condition rules out a control that would not respond: inactive, not interactable,
        // its group letting taps through, or nothing in it to hit.
        if (!o.activeInHierarchy() || !s->isInteractable() || !engine::CanvasGroup::blocksTaps(o) ||
            !tappable(o)) {
            continue;
        }
        const Rect whole = engine::RectTransform::of(const_cast<Object&>(o)).worldRect();
        const auto regions = clipRegionsOf(o);
        const Rect box = visiblePart(whole, regions);
        if (box.width <= 0 || box.height <= 0) {
            continue;
        }
        Control control{&o, box, 0, {}};
        for (const auto& clip : regions) {
            // Measured on the whole rectangle, since the visible box cannot run past its regions.
            // A button from 0 to 120 in a mask from 0 to 100 is cut by 20.
            const float cut = overflow(whole, clip.box, clip);
            // Keeps the worst cut; on a tie the region found first, the inner one, is named.
            if (cut > control.cut) {
                control.cut = cut;
                control.cutBy = clip.name;
            }
        }
        controls.push_back(control);
    }
    return controls;
}

// Whether a tap at p reaches the control, rather than something drawn over it.
bool takesTapsAt(const Object& control, Vec2 p) {
    engine::Graphic* hit = engine::EventSystem::current().hitTest(p);
    // Hitting a child, such as a button's caption, counts as hitting the control.
    return hit != nullptr && (&hit->object() == &control || hit->object().isDescendantOf(&control));
}

// An object and its ancestors or descendants are meant to overlap, as a caption does its button,
// so such pairs are passed over.
bool related(const Object& a, const Object& b) {
    return &a == &b || a.isDescendantOf(&b) || b.isDescendantOf(&a);
}

AuditFinding finding(AuditKind kind, const LabelView& v, double value, double limit,
                     std::string other = {}) {
    return {kind, v.path, shortened(v.label->text()), value, limit, std::move(other)};
}

void checkSize(const LabelView& v, const AuditLimits& limits, std::vector<AuditFinding>& out) {
    if (v.smallestPixels < limits.minTextPixels) {
        out.push_back(finding(AuditKind::SmallText, v, v.smallestPixels, limits.minTextPixels));
    }
}

void checkClipping(const LabelView& v, const AuditLimits& limits, std::vector<AuditFinding>& out) {
    for (const auto& clip : v.regions) {
        float most = 0;
        for (const auto& line : v.lines) {
            // The worst line speaks for the label, which gives one finding per region at most.
            most = std::max(most, overflow(line.box, clip.box, clip));
        }
        if (most > limits.tolerancePixels) {
            out.push_back(finding(AuditKind::Clipped, v, most, limits.tolerancePixels, clip.name));
            return;  // the innermost region that cuts it is the one to fix
        }
    }
}

void checkControls(const LabelView& v, const Object& root, const std::vector<Control>& controls,
                   const AuditLimits& limits, std::vector<AuditFinding>& out) {
    for (const auto& control : controls) {
        if (related(v.label->object(), *control.object)) {
            continue;
        }
        for (const auto& line : v.lines) {
            const Rect both = intersect(visiblePart(line.box, v.regions), control.box);
            // Area alone is not enough: a tap at the middle of the overlap must reach the control.
            // A control beneath an open window therefore does not clash with the window's text.
            if (both.width > limits.tolerancePixels && both.height > limits.tolerancePixels &&
                takesTapsAt(*control.object, both.center())) {
                out.push_back(finding(AuditKind::OverlapsControl, v,
                                      std::min(both.width, both.height), limits.tolerancePixels,
                                      pathFrom(root, *control.object)));
                // One finding per label and control, however many lines overlap.
                break;
            }
        }
    }
}

void checkOtherText(const std::vector<LabelView>& views, size_t i, const AuditLimits& limits,
                    std::vector<AuditFinding>& out) {
    const LabelView& v = views[i];
    // Starting after i compares each pair once, and the finding goes to the label that comes first
    // in the list.
    for (size_t j = i + 1; j < views.size(); ++j) {
        const LabelView& w = views[j];
        if (related(v.label->object(), w.label->object())) {
            continue;
        }
        for (const auto& a : v.lines) {
            // Both sides are cut to their visible parts, so rows scrolled out of a list do not
            // clash with text outside it.
            const Rect seenA = visiblePart(a.box, v.regions);
            const bool clash = std::any_of(w.lines.begin(), w.lines.end(), [&](const auto& b) {
                return overlapsBeyond(seenA, visiblePart(b.box, w.regions), limits.tolerancePixels);
            });
            if (clash) {
                const Rect both = intersect(seenA, w.lines.front().box);
                out.push_back(finding(AuditKind::OverlapsText, v, std::max(both.width, both.height),
                                      limits.tolerancePixels, w.path));
                break;
            }
        }
    }
}

// Whether a shape at least that opaque, drawn after `below` and before `above`, covers the box
// whole.
bool coveredBetween(const Drawing& d, size_t below, size_t above, const Rect& box, float alpha) {
    // Strict comparisons leave out the two layers themselves. A single shape must cover the box;
    // several that cover it together do not count.
    return std::any_of(d.shapes.begin(), d.shapes.end(), [&](const Shape& s) {
        return s.order > below && s.order < above && s.alpha >= alpha && contains(s.seen, box);
    });
}

// A shape drawn earlier that an opaque one hides where it meets the text, or a shape drawn later
// over a backdrop that dims the whole text (a window over its page), is on another layer.
bool separated(const Drawing& d, size_t shape, size_t label, const Rect& line, const Rect& both) {
    // With the label at 10, a shape at 3 is separated by an opaque panel at 6 covering the
    // overlap. A shape at 15 is separated by a half-opaque backdrop at 12 covering the whole line.
    return shape < label ? coveredBetween(d, shape, label, both, kOpaque)
                         : coveredBetween(d, label, shape, line, kSolid);
}

void checkShapes(const LabelView& v, const Object& root, const Drawing& d,
                 const AuditLimits& limits, std::vector<AuditFinding>& out) {
    const size_t own = orderOf(d, *v.label);
    for (const Shape& s : d.shapes) {
        const Object& shapeObject = s.image->object();
        // Faint shapes do not hamper reading, and the label's own object and its children belong
        // to the text.
        if (s.alpha < kSolid || &shapeObject == &v.label->object() ||
            shapeObject.isDescendantOf(&v.label->object())) {
            continue;
        }
        for (const auto& line : v.lines) {
            const Rect seen = visiblePart(line.box, v.regions);
            const Rect both = intersect(seen, s.seen);
            // A shape that holds the whole visible line is its background. Trouble is an edge
            // running through the text, as when a shape ends halfway along a line.
            if (both.width > limits.tolerancePixels && both.height > limits.tolerancePixels &&
                !contains(s.seen, seen) && !separated(d, s.order, own, seen, both)) {
                out.push_back(finding(AuditKind::CrossesShape, v, std::min(both.width, both.height),
                                      limits.tolerancePixels, pathFrom(root, shapeObject)));
                // The first crossing is enough; a label gets at most one such finding.
                return;
            }
        }
    }
}

void checkContrast(const LabelView& v, const std::vector<engine::Graphic*>& drawOrder,
                   const AuditLimits& limits, std::vector<AuditFinding>& out) {
    // Stays at the largest double when no line is visible, so nothing is reported then.
    double worst = std::numeric_limits<double>::max();
    for (const auto& line : v.lines) {
        const Rect seen = visiblePart(line.box, v.regions);
        if (seen.width <= 0 || seen.height <= 0) {
            continue;
        }
        // The backdrop is sampled once, at the middle of the visible part, so a change of colour
        // towards the ends of a line goes unnoticed.
        const Color behind = backdropAt(drawOrder, *v.label, seen.center());
        for (const Color& colour : line.colours) {
            // The text colour is blended first, because faint text looks closer to its backdrop
            // than its own colour suggests.
            worst = std::min(worst, contrastRatio(blendOver(colour, behind), behind));
        }
    }
    if (worst < limits.minContrast) {
        out.push_back(finding(AuditKind::LowContrast, v, worst, limits.minContrast));
    }
}

// Undoes the sRGB curve for one channel from 0 to 1, since luminance must be summed in linear
// light: 0.5 becomes about 0.214.
double channelLuminance(float c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

const char* auditKindName(AuditKind kind) {
    // Without a default case compilers can warn when a kind is added but not named here. A value
    // outside the enum falls through to "?".
    switch (kind) {
        case AuditKind::SmallText:
            return "small-text";
        case AuditKind::Clipped:
            return "clipped";
        case AuditKind::OverlapsControl:
            return "overlaps-control";
        case AuditKind::OverlapsText:
            return "overlaps-text";
        case AuditKind::CrossesShape:
            return "crosses-shape";
        case AuditKind::LowContrast:
            return "low-contrast";
        case AuditKind::ControlClipped:
            return "control-clipped";
    }
    return "?";
}

double minTextPixelsFor(int windowWidth, int windowHeight) {
    // A wide window lays its screens out against the wide reference, so it reads at full size.
    if (windowHeight < windowWidth) {
        return AuditLimits{}.minTextPixels;
    }
    // The tighter side decides, and the cap at 1 keeps large windows from raising the limit. A
    // window of 212 by 920 gives 0.5, so half the usual minimum.
    const double shrink = std::min({1.0, static_cast<double>(windowWidth) / kDefaultWindowWidth,
                                    static_cast<double>(windowHeight) / kDefaultWindowHeight});
    return AuditLimits{}.minTextPixels * shrink;
}

AuditResult auditTree(const Object& root, const AuditLimits& limits) {
    std::vector<LabelView> views;
    for (Label* label : root.getComponentsInChildren<Label>()) {
        if (label->enabled() && label->object().activeInHierarchy()) {
            if (auto view = viewOf(root, *label)) {
                views.push_back(std::move(*view));
            }
        }
    }
    // The snapshot must come before the covered lines are dropped, and both before the checks,
    // which would otherwise report text nobody can see.
    const Drawing drawing = drawingOfWorld();
    for (auto& view : views) {
        dropCoveredLines(view, drawing);
    }
    // A label with no lines left is hidden. Removing it here also keeps it out of the count given
    // to the result.
    std::erase_if(views, [](const LabelView& v) { return v.lines.empty(); });
    const auto controls = liveControls(root);
    AuditResult result{views.size(), {}};
    auto& found = result.findings;
    for (size_t i = 0; i < views.size(); ++i) {
        checkSize(views[i], limits, found);
        checkClipping(views[i], limits, found);
        checkControls(views[i], root, controls, limits, found);
        checkOtherText(views, i, limits, found);
        checkShapes(views[i], root, drawing, limits, found);
        checkContrast(views[i], drawing.order, limits, found);
    }
    for (const auto& control : controls) {
        // Controls are checked apart from labels because one without any text can be cut off too.
        if (control.cut > limits.tolerancePixels) {
            // The first label found in the control helps to recognise it; an icon button is
            // reported with empty text.
            const auto* text = control.object->getComponentInChildren<Label>();
            found.push_back({AuditKind::ControlClipped, pathFrom(root, *control.object),
                             text != nullptr ? shortened(text->text()) : std::string(), control.cut,
                             limits.tolerancePixels, control.cutBy});
        }
    }
    return result;
}

double relativeLuminance(Color c) {
    // The weights add up to 1, so white gives 1 and black 0, with green counting most. Alpha is
    // ignored, so translucent colours must be blended before they come here.
    return 0.2126 * channelLuminance(c.r) + 0.7152 * channelLuminance(c.g) +
           0.0722 * channelLuminance(c.b);
}

double contrastRatio(Color a, Color b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The lighter colour goes on top, so the order of arguments does not matter. The ratio runs
    // from 1 for equal colours to 1.05 / 0.05 = 21 for black and white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color blendOver(Color top, Color bottom) {
    // Clamping keeps the two weights between 0 and 1. White at 0.25 over black gives 0.25 in each
    // channel.
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    // The result is opaque whatever the bottom's alpha, so layers can be folded one after another
    // as backdropAt() does.
    return {top.r * a + bottom.r * (1 - a), top.g * a + bottom.g * (1 - a),
            top.b * a + bottom.b * (1 - a), 1};
}

}  // namespace testing_support
