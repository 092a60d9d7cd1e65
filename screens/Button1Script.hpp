#pragma once
// The three-layer button (face, base, shadow) of the quiz answers and the main actions: it sinks
// and brightens while held, springs back with a wobble, takes the answer colours, and can run a
// glint that sweeps across it every few seconds.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "engine/ui/RectTransform.hpp"

class Button1Script : public engine::Component, public engine::PointerReceiver {
public:
    /// Colours SetColor takes.
    static constexpr int ColorNormal = 0;
    static constexpr int ColorCorrect = 1;
    static constexpr int ColorWrong = 2;

    engine::Handle<engine::Object> TopImage_Trans;     // the face, moved up and down
    engine::Handle<engine::Object> DownImage_Trans;    // the base under the face
    engine::Handle<engine::Object> ShadowImage_Trans;  // the shadow
    engine::Handle<engine::Image> TopImage_Image;      // shows currentColor
    engine::Handle<engine::Image> DownImage_Image;     // may be empty; shows color_dark
    engine::Handle<engine::Image> ShadowImage_Image;   // may be empty
    engine::Color currentColor{};
    engine::Color color_normal{};
    engine::Color color_bright{};  // face colour while pressed
    engine::Color color_dark{};    // base colour
    float color_offset_bright = 0.075f;
    float color_offset_dark = 0.075f;
    float height_button = 10;  // how far the face stands above its pressed height
    float height_shadow = 15;  // the base's height: the pressed height of face and shadow
    float scale = 1;           // size factor while pressed
    float shadowAlpha = 0.1f;
    float scale_minus = 0;  // m of the release wobble
    /// A press or a spring-up is in progress; the glint holds back meanwhile.
    bool isPressing = false;
    bool isShine = false;
    engine::Handle<engine::RectTransform> RTrans;   // its width sets the glint's path
    float shinefreq = 3;                            // seconds between two sweeps
    float shinemovetime = 0.25f;                    // seconds of one sweep
    engine::Handle<engine::Object> shineGO;         // holder of the glint
    engine::Handle<engine::Object> shineMoveTrans;  // the strip that moves across
    engine::Handle<engine::Image> shineImage;
    /// Its move to local x 0 over shinefreq seconds times the pause between sweeps.
    engine::Handle<engine::Object> shineTimer;
    engine::Color color_correct{};
    engine::Color color_wrong{};
    /// The piece that shrinks and wobbles; the button itself when left empty.
    engine::Handle<engine::Object> scaleTrans;
    bool isSoundEffect = true;     // a completed tap plays "button_press"
    bool isStartFromDown = false;  // every enable starts sunk and springs up

    /// The face colour of a quiz answer: 0 normal, 1 correct, 2 wrong; other values keep it.
    void SetColor(int c);
    /// Sinks at once and springs up.
    void DownToUp();
    /// The attention wobble.
    void NoticeEffect();
    /// One glint sweep, which schedules the next.
    void shineDo();

    unsigned pointerEvents() const override { return Down | Up | Click; }
    void onPointerDown(engine::PointerEvent& event) override;
    void onPointerUp(engine::PointerEvent& event) override;
    void onPointerClick(engine::PointerEvent& event) override;

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

private:
    bool hasBase() const { return DownImage_Image && DownImage_Trans; }
    bool hasShadow() const { return ShadowImage_Image && ShadowImage_Trans; }
    float raisedHeight() const { return height_button + height_shadow; }
    float width() const { return RTrans->rect().width; }
    /// The glint may go on: not pressed, and the button enabled on an active object.
    bool mayShine() const { return !isPressing && isActiveAndEnabled(); }
    void releaseStep();
    void restartGlintTimer();
    /// Hides the glint and parks its strip left of the button.
    void parkGlint();

    bool valid_ = false;
};
