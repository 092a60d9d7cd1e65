#pragma once
// Measures the text of a laid-out UI tree the way a learner sees it in the window: how large each
// label is drawn, whether its laid-out text leaves the screen or the mask that clips it, whether
// it lies on a control it does not belong to, on another label's text or across the edge of a
// shape (a star drawn on it, a button it runs out of), and its contrast against what is drawn
// behind it.
//
// Only what is drawn counts: inactive objects, disabled labels, empty or fully transparent text
// text hidden under an opaque shape drawn over it (a window's panel over the page), and text
// wholly outside the screen (panels parked off screen until they slide in) or wholly
// scrolled out of its list are skipped. Along the axes a list or carousel scrolls, text partly
// outside its viewport is fine (the learner scrolls to it); across them it is clipped.

#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace testing_support {

enum class AuditKind {
    SmallText,
    Clipped,
    OverlapsControl,
    OverlapsText,
    CrossesShape,
    LowContrast,
    /// A control cut by the screen's edge or its clipping parent across the axes nothing scrolls.
    ControlClipped
};

const char* auditKindName(AuditKind kind);

struct AuditFinding {
    AuditKind kind;
    /// The label's (or control's) path from the audited root, "root/child/label".
    std::string path;
    /// The text, shortened.
    std::string text;
    /// The measured value (pixels, ratio) and the limit it broke.
    double value = 0;
    double limit = 0;
    /// What it clashes with: the control or label overlapped, the clipping parent left.
    std::string other;
};

struct AuditLimits {
    /// Smallest drawn text height, in window pixels.
    double minTextPixels = 14;
    /// WCAG contrast ratio every text needs against what is behind it.
    double minContrast = 4.5;
    /// Overlaps and overflows up to this (pixels) are rounding and the empty leading above the
    /// glyphs, not faults.
    double tolerancePixels = 2;
};

/// The smallest text a window of that size must draw: 14 px at the default 424 x 920 window,
/// scaled down with a smaller window by the smaller of its width and height ratios (never up).
double minTextPixelsFor(int windowWidth, int windowHeight);

struct AuditResult {
    /// How many labels were drawn and measured.
    size_t labelsMeasured = 0;
    std::vector<AuditFinding> findings;
};

/// Audits every drawn label under root against the screen of Platform's size. Controls and
/// labels outside root are ignored; what is drawn behind root's labels is taken from the whole
/// world, over the window's own background.
AuditResult auditTree(const engine::Object& root, const AuditLimits& limits);

/// WCAG relative luminance of an opaque colour, and the contrast ratio of two.
double relativeLuminance(engine::Color c);
double contrastRatio(engine::Color a, engine::Color b);
/// top drawn with its alpha over an opaque bottom.
engine::Color blendOver(engine::Color top, engine::Color bottom);

}  // namespace testing_support
