/*
 * Narrows the base camera's zoom and horizontal limits through its own setters.
 */
#include "screens/BattleCamera.hpp"

void BattleCamera::awake() {
    me = this;
    TouchCamera::awake();
}

void BattleCamera::ChangeCamZoom(float zoom) {
    setZoomLimits(zoom, zoom);
    setZoom(zoom);
}

// left is a distance: 5 and 8 give edges at -5 and 8.
void BattleCamera::ChangeBoundryLeftRight(float left, float right) {
    setBoundaryX(-left, right);
}
