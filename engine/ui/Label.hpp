#pragma once
// A text element: rich text laid out in its rectangle, with alignment, wrapping and auto-size.

#include <optional>
#include <string>

#include "engine/text/TextLayout.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

class Label : public Graphic {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text);

    /// A font by name ("" the Chinese default, "kk_font" the phonetic font, or a family).
    const std::string& font() const { return font_; }
    void setFont(std::string font);
    /// The size in canvas units; with auto-size, the largest size used.
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    /// Shrinks the text down to the minimum size until it fits the rectangle.
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on, float minimumSize = 10);
    HAlign horizontalAlignment() const { return horizontal_; }
    VAlign verticalAlignment() const { return vertical_; }
    void setAlignment(HAlign horizontal, VAlign vertical);
    bool wrap() const { return wrap_; }
    void setWrap(bool wrap);
    /// Shows markup literally: for text from outside (player names, server news).
    bool escapeTags() const { return escapeTags_; }
    void setEscapeTags(bool escape);

    /// The laid-out text in the current rectangle (laid out again when something changed).
    const TextLayout& layout();
    /// The text's size with no width limit (or wrapped to the width when wrap is on and the
    /// rectangle has one).
    Vec2 preferredSize();
    /// The size the text is drawn at after auto-size.
    float renderedFontSize();

    void draw(Painter& painter, float groupAlpha) override;

private:
    void invalidate() { layout_.reset(); }

    std::string text_;
    std::string font_;
    float fontSize_ = 36;
    bool autoSize_ = false;
    float minimumSize_ = 10;
    HAlign horizontal_ = HAlign::Left;
    VAlign vertical_ = VAlign::Top;
    bool wrap_ = true;
    bool escapeTags_ = false;
    std::optional<TextLayout> layout_;
    float laidOutWidth_ = -1;
    float laidOutHeight_ = -1;
};

}  // namespace engine
