#pragma once
// The four-bar energy illustration: the bars fill one after the other at one steady pace, then
// hold full a moment and start again empty.

#include "screens/ui_energySpeed.hpp"

class ui_energySpeed2 : public ui_energySpeed {
public:
    static constexpr double BarFillSeconds = 5;

protected:
    size_t BarCount() const override;
    /// Slow and fast cycles still alternate, but here both fill at the same pace.
    double BarSeconds(bool slow) const override;
    const char* Name() const override;
};
