/*
 * Draws simple shapes from geometry instead of glyphs. Positions are given in shares of the
 * canvas, scaled to pixels and passed to Canvas::fill as inside tests, which smooths the edges.
 * Shapes drawn later cover earlier ones, so the order of calls within a function matters. The
 * polygon shapes scale both axes by the width and so expect a square canvas. The functions that
 * take just a canvas fit the drawn pointer of a Recipe.
 */
#include "resources/tools/PictureVectors.hpp"

#include <cmath>
#include <numbers>

namespace picture::vectors {
namespace {

constexpr Rgba kWhite{1, 1, 1, 1};

struct Point {
    float x, y;
};

// Points in shares of the canvas, tested in pixels.
bool insidePolygon(const Point* points, int count, float x, float y) {
    bool inside = false;
    for (int i = 0, j = count - 1; i < count; j = i++) {
        const Point a = points[i], b = points[j];
        // Counts the edges crossed to the right of the point; an odd count means inside. In a
        // square from 0 to 10, the point (5, 5) crosses only the right edge. Comparing with > on
        // both ends counts a shared corner once and skips level edges, so b.y - a.y is not zero in
        // the division.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

void speaker(Canvas& c, int waves) {
    const float s = static_cast<float>(c.width());
    // Reaches to 0.36 while the cone starts at 0.3, so the two overlap without a seam.
    roundedBox(c, 0.14f, 0.38f, 0.36f, 0.62f, 0.04f, kWhite);
    const Point cone[] = {{0.3f * s, 0.38f * s},
                          {0.54f * s, 0.16f * s},
                          {0.54f * s, 0.84f * s},
                          {0.3f * s, 0.62f * s}};
    c.fill([&](float x, float y) { return insidePolygon(cone, 4, x, y); }, kWhite);
    // The waves are arcs about the cone's mouth, within 50 degrees either side of the axis.
    const float cx = 0.5f * s, cy = 0.5f * s;
    for (int k = 1; k <= waves; ++k) {
        // Radii are 0.22, 0.34 and 0.46, each band 0.07 thick, which leaves gaps of 0.05. The
        // third ends at 0.995 of the width, so a fourth would fall off the canvas.
        const float radius = (0.1f + 0.12f * static_cast<float>(k)) * s;
        const float half = 0.035f * s;
        c.fill(
            [&](float x, float y) {
                const float dx = x - cx, dy = y - cy;
                const float d = std::hypot(dx, dy);
                return dx > 0 && std::abs(d - radius) <= half &&
                       std::abs(std::atan2(dy, dx)) <= 50 * std::numbers::pi_v<float> / 180;
            },
            kWhite);
    }
}

// Stacks discs from large to small, so the centre lies under all of them and the rim under one,
// which makes the fade. Ten steps of opaque white give each disc alpha 0.16 and build up to about
// 0.83 in the middle.
void soft(Canvas& c, Rgba colour, int steps) {
    for (int i = 0; i < steps; ++i) {
        const float r = 0.48f * (1 - static_cast<float>(i) / steps);
        disc(c, 0.5f, 0.5f, r, {colour.r, colour.g, colour.b, colour.a / steps * 1.6f});
    }
}

void ribbon(Canvas& c, Rgba colour) {
    const float s = static_cast<float>(c.width());
    const Point strip[] = {
        {0.2f * s, 0.3f * s}, {0.35f * s, 0.18f * s}, {0.8f * s, 0.7f * s}, {0.65f * s, 0.82f * s}};
    c.fill([&](float x, float y) { return insidePolygon(strip, 4, x, y); }, colour);
    // Translucent white lightens whatever colour lies below, so one gloss suits all ribbons.
    const Point gloss[] = {{0.3f * s, 0.24f * s},
                           {0.35f * s, 0.2f * s},
                           {0.78f * s, 0.7f * s},
                           {0.74f * s, 0.74f * s}};
    c.fill([&](float x, float y) { return insidePolygon(gloss, 4, x, y); }, {1, 1, 1, 0.35f});
}

}  // namespace

void disc(Canvas& c, float cx, float cy, float radius, Rgba colour) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // The radius is a share of the shorter side, so the disc stays round on an oblong canvas: 0.5
    // on 200 by 100 is 50 pixels.
    const float side = std::min(w, h);
    c.fill([&](float x, float y) { return std::hypot(x - cx * w, y - cy * h) <= radius * side; },
           colour);
}

void roundedBox(Canvas& c, float left, float top, float right, float bottom, float radius,
                Rgba colour) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float r = radius * std::min(w, h);
    const float l = left * w, t = top * h, rt = right * w, b = bottom * h;
    c.fill(
        [&](float x, float y) {
            if (x < l || x > rt || y < t || y > b) {
                return false;
            }
            // Distance past the straight part of the side, zero between the corners, so only
            // corners are rounded. In a box from 0 to 100 with r = 10, the point (2, 2) gives 64 +
            // 64 > 100 and is outside, while (5, 5) gives 50 and is inside.
            const float dx = std::max({l + r - x, 0.0f, x - (rt - r)});
            const float dy = std::max({t + r - y, 0.0f, y - (b - r)});
            return dx * dx + dy * dy <= r * r;
        },
        colour);
}

void ring(Canvas& c, float cx, float cy, float radius, float width, Rgba colour) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float side = std::min(w, h);
    c.fill(
        [&](float x, float y) {
            // width is the whole thickness, half on either side of radius.
            return std::abs(std::hypot(x - cx * w, y - cy * h) - radius * side) <= width * side / 2;
        },
        colour);
}

void speaker0(Canvas& c) {
    speaker(c, 0);
}
void speaker1(Canvas& c) {
    speaker(c, 1);
}
void speaker2(Canvas& c) {
    speaker(c, 2);
}
void speaker3(Canvas& c) {
    speaker(c, 3);
}

void progressRing(Canvas& c) {
    // The outer edge is at 0.42 + 0.06 = 0.48, just within the canvas.
    ring(c, 0.5f, 0.5f, 0.42f, 0.12f, kWhite);
}

void glow(Canvas& c) {
    soft(c, kWhite, 10);
}

void dust(Canvas& c) {
    soft(c, rgb(214, 204, 190), 8);
}

void starOutline(Canvas& c) {
    const float s = static_cast<float>(c.width());
    const auto star = [s](float outer, float inner, Point* points) {
        for (int i = 0; i < 10; ++i) {
            // Steps of 36 degrees starting at -90, which is straight up because y grows downwards;
            // even points are tips, odd ones notches.
            const float angle = std::numbers::pi_v<float> * (static_cast<float>(i) / 5 - 0.5f);
            const float r = (i % 2 == 0 ? outer : inner) * s;
            // Centred at 0.54 because a star reaches further up than down: the top tip lands at
            // 0.08 and the lower tips near 0.91, leaving similar margins.
            points[i] = {0.5f * s + r * std::cos(angle), 0.54f * s + r * std::sin(angle)};
        }
    };
    Point outer[10], inner[10];
    star(0.46f, 0.2f, outer);
    star(0.34f, 0.14f, inner);
    c.fill(
        [&](float x, float y) {
            // The middle is left unpainted rather than filled, so what is below shows through.
            return insidePolygon(outer, 10, x, y) && !insidePolygon(inner, 10, x, y);
        },
        rgb(120, 134, 140));
}

void lockShackle(Canvas& c) {
    const float s = static_cast<float>(c.width());
    // The arch's middle line: a half circle over two straight legs.
    const float cx = 0.5f * s, cy = 0.43f * s, radius = 0.345f * s, half = 0.085f * s;
    const auto onArch = [&](float x, float y, float r, float h) {
        // Above cy the distance is taken from the centre, below it from the vertical axis. Both
        // give the same value at cy, so arch and legs join without a step. The legs run on to the
        // bottom of the canvas.
        if (y <= cy) {
            return std::abs(std::hypot(x - cx, y - cy) - r) <= h;
        }
        return std::abs(std::abs(x - cx) - r) <= h;
    };
    c.fill([&](float x, float y) { return onArch(x, y, radius, half); }, rgb(84, 110, 122));
    // A light line along it, so that it reads as round steel.
    c.fill([&](float x, float y) { return onArch(x, y, radius - 0.03f * s, 0.02f * s); },
           rgb(176, 190, 197));
}

void lockBody(Canvas& c) {
    roundedBox(c, 0, 0.1f, 1, 0.9f, 0.14f, rgb(255, 179, 0));
    // Ends at 0.74, so the darker box below stays visible as a shaded lower edge.
    roundedBox(c, 0, 0.1f, 1, 0.74f, 0.14f, rgb(255, 202, 40));
    const float s = static_cast<float>(c.width());
    const Point slot[] = {{0.46f * s, 0.48f * s},
                          {0.54f * s, 0.48f * s},
                          {0.57f * s, 0.7f * s},
                          {0.43f * s, 0.7f * s}};
    constexpr Rgba keyhole = rgb(93, 64, 55);
    c.fill([&](float x, float y) { return insidePolygon(slot, 4, x, y); }, keyhole);
    // Same opaque colour as the slot, so the overlap of the two does not show.
    disc(c, 0.5f, 0.45f, 0.095f, keyhole);
}

void badge(Canvas& c) {
    // The white disc covers all but a rim 0.08 wide, so this one must come first.
    disc(c, 0.5f, 0.5f, 0.48f, rgb(199, 62, 29));
    disc(c, 0.5f, 0.5f, 0.4f, kWhite);
}

void bar(Canvas& c) {
    // On a square canvas the radius is half the bar's height, which makes the ends half circles.
    roundedBox(c, 0, 0.3f, 1, 0.7f, 0.2f, kWhite);
}

void confetti0(Canvas& c) {
    ribbon(c, rgb(255, 196, 61));
}
void confetti1(Canvas& c) {
    ribbon(c, rgb(0, 150, 136));
}
void confetti2(Canvas& c) {
    ribbon(c, rgb(233, 84, 84));
}
void confetti3(Canvas& c) {
    ribbon(c, rgb(104, 88, 200));
}

}  // namespace picture::vectors
