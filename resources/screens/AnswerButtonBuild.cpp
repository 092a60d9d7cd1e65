/*
 * Assembles an answer button and wires each layer's transform and image into its Button1Script.
 * The button is the result, while the label and the script come back through text and look, which
 * are written without a null test, so callers must pass both.
 */
#include "resources/screens/AnswerButtonBuild.hpp"

#include "engine/ui/Button.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "screens/Button1Script.hpp"

namespace screen_build {

engine::Button* answerButton(engine::Object* parent, const std::string& name, engine::Vec2 min,
                             engine::Vec2 max, engine::Vec2 size, float fontSize,
                             float smallestText, float shadowDrop, engine::Label** text,
                             Button1Script** look) {
    namespace theme = screens::theme;
    engine::Object* o = element(parent, name, min, max, size);
    auto* feedback = o->addComponent<Button1Script>();
    const auto layer = [o](const std::string& part, engine::Color colour) {
        return shape(fill(o, part), colour, engine::Image::Shape::RoundedRectangle);
    };
    engine::Image* shadow = layer("Shadow", theme::rgb(0, 0, 0, 0.12f));
    shadow->object().setLocalPosition({0, -shadowDrop, 0});
    engine::Image* base = layer("Base", theme::Divider);
    engine::Image* face = layer("Face", theme::Surface);
    // The label is a child of the face and so moves with it; the negative width beyond full
    // anchors leaves theme::Padding free on each side.
    auto* l = label(element(&face->object(), "Text", {0, 0}, {1, 1}, {-2 * theme::Padding, 0}), "",
                    fontSize, theme::Text);
    l->setAutoSize(true, smallestText);
    feedback->ShadowImage_Trans = &shadow->object();
    feedback->ShadowImage_Image = shadow;
    feedback->DownImage_Trans = &base->object();
    feedback->DownImage_Image = base;
    feedback->TopImage_Trans = &face->object();
    feedback->TopImage_Image = face;
    // The face was made in Surface above, so the script's normal and current colours start out in
    // step with it.
    feedback->color_normal = theme::Surface;
    feedback->currentColor = theme::Surface;
    feedback->color_correct = theme::Correct;
    feedback->color_wrong = theme::Wrong;
    feedback->scale = ButtonPress;
    feedback->RTrans = &engine::RectTransform::of(*o);
    *text = l;
    *look = feedback;
    return o->addComponent<engine::Button>();
}

}  // namespace screen_build
