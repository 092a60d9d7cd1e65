/*
 * Gives the inherited bar cycle four bars and one pace for both speeds.
 */
#include "screens/ui_energySpeed2.hpp"

size_t ui_energySpeed2::BarCount() const {
    return 4;
}

double ui_energySpeed2::BarSeconds(bool /*slow*/) const {
    return BarFillSeconds;
}

const char* ui_energySpeed2::Name() const {
    return "ui_energySpeed2";
}
