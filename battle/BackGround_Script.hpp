#pragma once
// An island's battle background: up to five layers behind the units and five in front of them,
// slid every frame against the camera so that the far scenery follows the view and the near
// scenery passes it, and the weather looks that the battle switches on for the level.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

class BackGround_Script : public engine::Component {
public:
    using Objects = std::vector<engine::Handle<engine::Object>>;

    /// Every layer may be left out; layer 1 on each side never moves.
    engine::Handle<engine::Object> BG_back_5, BG_back_4, BG_back_3, BG_back_2, BG_back_1;
    engine::Handle<engine::Object> BG_front_1, BG_front_2, BG_front_3, BG_front_4, BG_front_5;

    /// The weather looks, each list possibly empty; DayGOs is what a weather hides.
    Objects RainGOs, SnowGOs, CloudyGOs, NightGOs, DayGOs;
    /// A background that is always rainy.
    bool isRain = false;

    /// How far each layer follows the camera (back) or runs against it (front).
    float back_5_multiplier = 0.8f;
    float back_4_multiplier = 0.6f;
    float back_3_multiplier = 0.2f;
    float back_2_multiplier = 0.1f;
    float back_1_multiplier = 0.01f;
    float front_1_multiplier = 0.01f;
    float front_2_multiplier = 0.1f;
    float front_3_multiplier = 0.2f;
    float front_4_multiplier = 0.4f;
    float front_5_multiplier = 0.7f;

    /// The camera's x of the current frame.
    float cameraPositionX = 0;

    /// Each hides the day looks and shows its weather 0.1 s later.
    void SetRain();
    void SetSnow();
    void SetCloudy();
    void SetNight();

protected:
    void start() override;
    void update() override;

private:
    struct MovingLayer {
        engine::Handle<engine::Object> layer;
        /// Positive follows the camera, negative runs against it.
        float factor;
    };

    void SetWeather(Objects BackGround_Script::*weather);

    std::vector<MovingLayer> moving_;
};
