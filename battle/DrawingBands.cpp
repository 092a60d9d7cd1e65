/*
 * Works out drawing orders so that units do not interleave: each place by height gets its own
 * band, and the lowest unit gets the highest one.
 */
#include "battle/DrawingBands.hpp"

#include <algorithm>
#include <numeric>

namespace drawing_bands {

std::int32_t BandStart(int place, int count) {
    // With more units than fit below 16000 the top rises, so the last band still starts at 50.
    const std::int32_t top = std::max(TopBand, BandSize * count);
    return top - BandSize * place;
}

std::int32_t OrderInBand(std::int32_t current, int place, int count) {
    // The second remainder brings negative orders into range: -1 becomes BandSize - 1.
    const std::int32_t layer = ((current % BandSize) + BandSize) % BandSize;
    return layer + BandStart(place, count);
}

std::vector<int> PlacesByHeight(const std::vector<float>& heights) {
    std::vector<int> byHeight(heights.size());
    std::iota(byHeight.begin(), byHeight.end(), 0);
    // Stable, so units at equal heights keep their given order.
    std::stable_sort(byHeight.begin(), byHeight.end(),
                     [&](int a, int b) { return heights[a] < heights[b]; });
    std::vector<int> places(heights.size());
    for (size_t place = 0; place < byHeight.size(); ++place) {
        // Turns the sorted list round: heights 3, 1, 2 sort to indexes 1, 2, 0, which gives places
        // 2, 0, 1.
        places[static_cast<size_t>(byHeight[place])] = static_cast<int>(place);
    }
    return places;
}

}  // namespace drawing_bands
