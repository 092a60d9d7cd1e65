#pragma once
// A painter that draws nothing and folds every call it gets into one number, so that two frames
// that would draw the same give the same signature: the window redraws only when it changes.

#include <cstdint>
#include <string_view>

#include "engine/render/Painter.hpp"

namespace engine {

class FrameSignature : public Painter {
public:
    /// For a surface of the size, which is part of the signature.
    explicit FrameSignature(Vec2 size);

    std::uint64_t value() const { return hash_; }

    Vec2 size() const override { return size_; }
    void fillQuad(const Quad& quad, Color color) override;
    void fillRoundedQuad(const Quad& quad, float radius, Color color) override;
    void fillEllipse(const Quad& quad, Color color) override;
    void fillOutsideEllipse(const Quad& quad, Color color) override;
    void fillRadial(const Quad& quad, float fraction, Color color) override;
    bool drawPicture(const std::string& name, const Quad& quad, Color tint, float whiten) override;
    void drawText(const TextLayout& layout, const PaintParams& params) override;
    void pushClip(float x, float y, float width, float height) override;
    void popClip() override;

private:
    enum class Call : std::uint8_t {
        Quad,
        Rounded,
        Ellipse,
        OutsideEllipse,
        Radial,
        Picture,
        Text,
        Glyph,
        Underline,
        PushClip,
        PopClip
    };
    void add(std::uint64_t bits);
    void add(float value);
    void add(Call call) { add(static_cast<std::uint64_t>(call)); }
    void add(Vec2 v);
    void add(Color c);
    void add(const Quad& quad);
    void add(std::string_view text);

    Vec2 size_;
    std::uint64_t hash_;
};

}  // namespace engine
