#include "screens/ShortNotice.hpp"

#include <algorithm>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Platform.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"
#include "screens/Theme.hpp"

namespace theme = screens::theme;

namespace {

// The main screen's reference, so the notice reads at the same size as the pages under it.
constexpr engine::Vec2 Reference{1125, 2436};
constexpr float MatchHeight = 1;
constexpr float FontSize = theme::FontHeading;
// The canvas shrinks with the window's height; the text never goes below this many pixels.
constexpr float MinimumPixels = 16;
constexpr float MaxWidth = 900;
// Above the bottom of the safe area, clear of the page's bottom bar.
constexpr float BottomGap = 260;
// How far the notice moves up at a time while it looks for room clear of every control, and the
// room it leaves around each control, in pixels (a button's edge and shadow stay in sight).
constexpr float SearchStep = 40;
constexpr float ControlMargin = 6;

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.xMax() + ControlMargin && b.x < a.xMax() + ControlMargin &&
           a.y < b.yMax() + ControlMargin && b.y < a.yMax() + ControlMargin;
}

/// The screen rectangles of the controls a learner can tap now, outside the notice itself.
std::vector<engine::Rect> liveControls(const engine::Object& notice) {
    std::vector<engine::Rect> rects;
    for (const auto& root : engine::World::instance().roots()) {
        if (root.get() == &notice || !root->activeInHierarchy()) {
            continue;
        }
        for (auto* control : root->getComponentsInChildren<engine::Selectable>()) {
            const engine::Object& o = control->object();
            if (o.activeInHierarchy() && control->isInteractable()) {
                rects.push_back(
                    engine::RectTransform::of(const_cast<engine::Object&>(o)).worldRect());
            }
        }
    }
    return rects;
}

}  // namespace

void ShortNotice::show(const std::string& text) {
    ShortNotice* notice = current_.get();
    if (notice == nullptr || notice->isDestroying() || notice->object().isDestroying()) {
        notice = create();
        current_ = notice;
    }
    notice->restart(text);
}

ShortNotice* ShortNotice::create() {
    engine::Object* root = engine::Object::create("ShortNotice");
    root->dontDestroyOnLoad();
    auto* canvas = root->addComponent<engine::Canvas>();
    canvas->setReferenceResolution(Reference);
    canvas->setMatchWidthOrHeight(MatchHeight);
    canvas->setSortingOrder(SortingOrder);

    engine::Object* pill = engine::Object::create("Pill", root);
    auto& pillRect = engine::RectTransform::of(*pill);
    pillRect.setAnchors({0, 0}, {0, 0});
    pillRect.setPivot({0.5f, 0});
    auto* group = pill->addComponent<engine::CanvasGroup>();
    group->alpha = 0;
    group->interactable = false;
    group->blocksRaycasts = false;
    auto* backdrop = pill->addComponent<engine::Image>();
    backdrop->setColor(theme::Text);
    backdrop->shape = engine::Image::Shape::RoundedRectangle;
    backdrop->cornerRadius = theme::CornerRadius;
    backdrop->raycastTarget = false;

    engine::Object* text = engine::Object::create("Text", pill);
    auto& textRect = engine::RectTransform::of(*text);
    textRect.stretchToParent();
    textRect.setSizeDelta({-2 * theme::Padding, -2 * theme::Padding});
    auto* label = text->addComponent<engine::Label>();
    label->setFontSize(FontSize);
    label->setColor(theme::TextOnColor);
    label->setAlignment(engine::HAlign::Center, engine::VAlign::Middle);
    label->setWrap(true);
    label->raycastTarget = false;

    auto* notice = root->addComponent<ShortNotice>();
    notice->canvas_ = canvas;
    notice->group_ = group;
    notice->pill_ = &pillRect;
    notice->label_ = label;
    return notice;
}

void ShortNotice::restart(const std::string& text) {
    label_->setText(text);
    elapsed_ = 0;
    group_->alpha = 0;
    gap_ = BottomGap;
    keepClearOfControls();
}

const std::string& ShortNotice::text() const {
    return label_->text();
}

float ShortNotice::alpha() const {
    return group_->alpha;
}

void ShortNotice::layOut() {
    canvas_->refresh();
    const float scale = canvas_->scaleFactor();
    const engine::ScreenRect safe = engine::Platform::safeArea();
    const float fontSize = std::max(FontSize, MinimumPixels / scale);
    label_->setFontSize(fontSize);
    const float width = std::min(MaxWidth, safe.width / scale - 2 * theme::Padding);
    pill_->setSize({width, pill_->rect().height});
    const float textHeight = label_->preferredSize().y;
    const float height = std::max(textHeight, fontSize) + 2 * theme::Padding;
    pill_->setSize({width, height});
    pill_->setAnchoredPosition({(safe.x + safe.width / 2) / scale, safe.y / scale + gap_});
}

void ShortNotice::keepClearOfControls() {
    // Shown over a button, the notice would hide it while the learner may want to tap it. It
    // stays where it is while that place is clear (controls slide in after it appears), and
    // otherwise takes the lowest clear place from the usual one upwards.
    layOut();
    const float scale = canvas_->scaleFactor();
    const engine::ScreenRect safe = engine::Platform::safeArea();
    const auto controls = liveControls(object());
    const float width = pill_->rect().width * scale;
    const float height = pill_->rect().height * scale;
    const auto isClear = [&](float gap) {
        const engine::Rect place{safe.x + (safe.width - width) / 2, safe.y + gap * scale, width,
                                 height};
        return std::none_of(controls.begin(), controls.end(),
                            [&](const engine::Rect& c) { return overlaps(place, c); });
    };
    if (isClear(gap_)) {
        return;
    }
    for (float gap = BottomGap; safe.y + gap * scale + height <= safe.y + safe.height;
         gap += SearchStep) {
        if (isClear(gap)) {
            gap_ = gap;
            layOut();
            return;
        }
    }
}

void ShortNotice::update() {
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ >= TotalSeconds) {
        group_->alpha = 0;
        engine::Object::destroy(&object());
        return;
    }
    const double fadeOutStart = FadeInSeconds + HoldSeconds;
    double alpha = 1;
    if (elapsed_ < FadeInSeconds) {
        alpha = elapsed_ / FadeInSeconds;
    } else if (elapsed_ > fadeOutStart) {
        alpha = 1 - (elapsed_ - fadeOutStart) / FadeOutSeconds;
    }
    group_->alpha = static_cast<float>(alpha);
    keepClearOfControls();
}

void ShortNotice::onDestroy() {
    if (current_ == this) {
        current_.reset();
    }
}
