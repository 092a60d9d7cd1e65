/*
 * Lets a test check what was painted, and in which order, without a window or pixels. Each painter
 * call appends one entry to a public list, and names() reduces that list to its labels for
 * comparing whole sequences. Clip pushes and pops sit in the same list, so a test can tell which
 * drawing happened between them.
 */
#pragma once
// A painter that draws nothing and keeps every call it gets, in order, over a 1000-pixel square.

#include <string>
#include <vector>

#include "engine/render/Painter.hpp"
#include "engine/text/TextLayout.hpp"

namespace testing_support {

class RecordingPainter : public engine::Painter {
public:
    // Fields that a call does not supply keep their defaults. Corner radii, the radial parameter
    // and clip rectangles are not kept.
    struct Call {
        std::string what;  // the picture's name, or the shape, "text" or the clip
        engine::Quad quad;
        engine::Color color;
        float whiten = 0;
        engine::PaintParams text{};
        engine::Vec2 textSize{};
    };
    // Grows until the test clears it.
    std::vector<Call> calls;

    std::vector<std::string> names() const {
        std::vector<std::string> list;
        for (const Call& c : calls) {
            list.push_back(c.what);
        }
        return list;
    }

    engine::Vec2 size() const override { return {1000, 1000}; }
    void fillQuad(const engine::Quad& quad, engine::Color color) override {
        calls.push_back({"quad", quad, color});
    }
    void fillRoundedQuad(const engine::Quad& quad, float, engine::Color color) override {
        calls.push_back({"rounded", quad, color});
    }
    void fillEllipse(const engine::Quad& quad, engine::Color color) override {
        calls.push_back({"ellipse", quad, color});
    }
    void fillRadial(const engine::Quad& quad, float, engine::Color color) override {
        calls.push_back({"radial", quad, color});
    }
    void fillOutsideEllipse(const engine::Quad& quad, engine::Color color) override {
        calls.push_back({"outside ellipse", quad, color});
    }
    bool drawPicture(const std::string& name, const engine::Quad& quad, engine::Color tint,
                     float whiten) override {
        // A picture is filed under its own name, so one named "quad" would look like a filled quad
        // in names().
        calls.push_back({name, quad, tint, whiten});
        // Reports success for any name, so no picture has to exist.
        return true;
    }
    void drawText(const engine::TextLayout& layout, const engine::PaintParams& params) override {
        // Text has no quad. The layout's size is stored instead of the layout, so the entry does
        // not depend on the layout living on.
        calls.push_back({"text", {}, params.color, 0, params, layout.size()});
    }
    void pushClip(float, float, float, float) override { calls.push_back({"push clip", {}, {}}); }
    void popClip() override { calls.push_back({"pop clip", {}, {}}); }
};

}  // namespace testing_support
