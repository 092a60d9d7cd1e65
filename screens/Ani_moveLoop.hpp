#pragma once
// A drift along the local x or y axis: back and forth between +c and -c, or one way from 0 to c,
// once or without end.

#include "engine/Component.hpp"
#include "engine/Tweens.hpp"

class Ani_moveLoop : public engine::Component {
public:
    bool isMoveX = false;
    bool isMoveY = false;
    float theX = 0;
    float theY = 0;
    /// Seconds of one leg.
    float time = 1;
    float startdelay_time = 0;
    bool isRepeat = true;
    bool isBackAndForth = false;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void move();
    engine::Tweens::FloatTween moveTo(float at, double seconds);
    float reach() const { return isMoveX ? theX : theY; }
};
