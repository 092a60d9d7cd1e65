/*
 * Keeps one cached text layout per label and hands it to the painter. Setters only drop the cache;
 * the next call that needs the layout rebuilds it from the current text, style and rectangle.
 * Drawing and the rendered size share that cache, while the preferred size builds a layout of its
 * own on each call.
 */
#include "engine/ui/Label.hpp"

#include <cmath>

#include "engine/Object.hpp"
#include "engine/render/Painter.hpp"
#include "engine/text/FontLibrary.hpp"
#include "engine/text/RichText.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {

// Rotation of the object on screen, adding up its ancestors'.
float worldRotation(const Object& object) {
    float degrees = 0;
    for (const Object* o = &object; o != nullptr; o = o->parent()) {
        degrees += o->localRotationZ();
    }
    return degrees;
}

}  // namespace

void Label::setText(std::string text) {
    // Setting the text it already has keeps the cached layout, so repeating the call costs no new
    // layout.
    if (text != text_) {
        text_ = std::move(text);
        invalidate();
    }
}

void Label::setFont(std::string font) {
    font_ = std::move(font);
    invalidate();
}

void Label::setFontSize(float size) {
    fontSize_ = size;
    invalidate();
}

void Label::setAutoSize(bool on, float minimumSize) {
    autoSize_ = on;
    minimumSize_ = minimumSize;
    invalidate();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
    invalidate();
}

void Label::setWrap(bool wrap) {
    wrap_ = wrap;
    invalidate();
}

void Label::setEscapeTags(bool escape) {
    escapeTags_ = escape;
    invalidate();
}

const TextLayout& Label::layout() {
    const Rect r = rectTransform().rect();
    // A resized rectangle goes through no setter here, so its size is compared with the one last
    // laid out. The returned reference points into the cache: don't hold it across a setter or a
    // resize.
    if (!layout_ || r.width != laidOutWidth_ || r.height != laidOutHeight_) {
        TextStyle style;
        style.font = font_;
        style.size = fontSize_;
        LayoutOptions options;
        options.width = r.width;
        options.height = r.height;
        options.wrap = wrap_;
        options.horizontal = horizontal_;
        options.vertical = vertical_;
        if (autoSize_ && fontSize_ > 0) {
            // Size 36 with minimum 10 lets the text shrink to about 0.28; a minimum above the size
            // is capped at 1, so it never enlarges.
            options.minScale = std::min(1.0f, minimumSize_ / fontSize_);
        }
        layout_ = TextLayout::build(RichText::parse(text_, style, escapeTags_),
                                    FontLibrary::shared(), options);
        laidOutWidth_ = r.width;
        laidOutHeight_ = r.height;
    }
    return *layout_;
}

Vec2 Label::preferredSize() {
    TextStyle style;
    style.font = font_;
    style.size = fontSize_;
    // Auto-size is left out, so the result is for the full font size.
    LayoutOptions options;
    options.width = wrap_ ? rectTransform().rect().width : 0;
    options.wrap = wrap_;
    return TextLayout::build(RichText::parse(text_, style, escapeTags_), FontLibrary::shared(),
                             options)
        .size();
}

float Label::renderedFontSize() {
    return fontSize_ * layout().scale();
}

void Label::draw(Painter& painter, float groupAlpha) {
    if (text_.empty() || color_.a * groupAlpha <= 0) {
        return;
    }
    const TextLayout& laidOut = layout();
    const Rect r = rectTransform().rect();
    const Vec3 topLeft = object().transformPoint({r.x, r.yMax(), 0});
    const Vec3 scale = object().lossyScale();
    PaintParams params;
    params.origin = {topLeft.x, topLeft.y};
    params.scale = {std::abs(scale.x), std::abs(scale.y)};
    // A parent turned 30 degrees and a label turned 15 give -45.
    params.rotation = -worldRotation(object());
    params.color = color_;
    params.opacity = groupAlpha;
    painter.drawText(laidOut, params);
}

}  // namespace engine
