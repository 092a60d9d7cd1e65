#pragma once
// The drawing order of the units: lower on the screen is drawn in front, and each unit keeps a
// band of 50 layers of its own. The bands count down from 16000; past 320 units the top moves up
// so that every band stays positive and distinct.

#include <cstdint>
#include <vector>

namespace drawing_bands {

constexpr std::int32_t BandSize = 50;
constexpr std::int32_t TopBand = 16000;

/// The first order of the band of the unit at sorted place i (0 = lowest) among count units.
std::int32_t BandStart(int place, int count);
/// A sprite's new order: its layer within its band, the band of its unit's place.
std::int32_t OrderInBand(std::int32_t current, int place, int count);
/// The sorted place of each unit, by ascending height; equal heights keep their order.
std::vector<int> PlacesByHeight(const std::vector<float>& heights);

}  // namespace drawing_bands
