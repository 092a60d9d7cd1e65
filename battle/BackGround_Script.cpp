/*
 * Moves the scenery with the camera and switches weather objects on. At the start the layers that
 * are present are gathered into one list with signed factors, and each frame places them from the
 * camera's x alone. The weather setters all go through one delayed switch.
 */
#include "battle/BackGround_Script.hpp"

#include "data/ObjectInSceenInfo.hpp"
#include "screens/UIController.hpp"

namespace {

constexpr float WeatherDelay = 0.1f;

// Empty entries in a list are skipped.
void showAll(const BackGround_Script::Objects& objects, bool shown) {
    for (const auto& o : objects) {
        if (o) {
            o->setActive(shown);
        }
    }
}

}  // namespace

// Front factors are negated here, so update needs one formula for both sides.
void BackGround_Script::start() {
    for (const MovingLayer& layer :
         {MovingLayer{BG_back_5, back_5_multiplier}, MovingLayer{BG_back_4, back_4_multiplier},
          MovingLayer{BG_back_3, back_3_multiplier}, MovingLayer{BG_back_2, back_2_multiplier},
          MovingLayer{BG_front_2, -front_2_multiplier},
          MovingLayer{BG_front_3, -front_3_multiplier},
          MovingLayer{BG_front_4, -front_4_multiplier},
          MovingLayer{BG_front_5, -front_5_multiplier}}) {
        if (layer.layer) {
            moving_.push_back(layer);
        }
    }
    // Also hides the rain objects when the background is not a rainy one.
    showAll(RainGOs, isRain);
}

void BackGround_Script::update() {
    const auto* ui = UIController::me.get();
    if (ui == nullptr || !ui->cameraTrans) {
        return;
    }
    cameraPositionX = ui->cameraTrans->position().x;
    for (const MovingLayer& moving : moving_) {
        if (moving.layer) {
            // The place is set outright, not added to, so no error builds up: at camera x 10 the
            // default factors put back layer 5 at 8 and front layer 5 at -7. A layer's own y and z
            // are replaced by 0.
            moving.layer->setPosition({cameraPositionX * moving.factor, 0, 0});
        }
    }
}

void BackGround_Script::SetRain() {
    SetWeather(&BackGround_Script::RainGOs);
}
void BackGround_Script::SetSnow() {
    SetWeather(&BackGround_Script::SnowGOs);
}
void BackGround_Script::SetCloudy() {
    SetWeather(&BackGround_Script::CloudyGOs);
}
void BackGround_Script::SetNight() {
    SetWeather(&BackGround_Script::NightGOs);
}

void BackGround_Script::SetWeather(Objects BackGround_Script::*weather) {
    ObjectInSceenInfo::getTweener(WeatherDelay)->onComplete(this, [this, weather] {
        // Day goes first, so an object listed in both looks ends up shown.
        showAll(DayGOs, false);
        showAll(this->*weather, true);
    });
}
