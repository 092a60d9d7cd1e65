#pragma once
// Shared helpers: the free-standing timer, the random shuffles and picks, the range-checked
// parsers of stored settings, and a few shared statics (device classes, the "never" date).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/LocalClock.hpp"
#include "engine/Random.hpp"
#include "engine/Tween.hpp"

class ObjectInSceenInfo {
public:
    // Device classes; GameManager::TheDevice takes iPad, iPhoneTall or iPhoneX.
    static constexpr int iPad = 1;
    static constexpr int iPhoneTall = 2;
    static constexpr int iPhoneSmall = 3;
    static constexpr int iPhoneX = 5;

    /// The date that stands for never, as stored and parsed.
    static constexpr const char* StartingDateTimeStr = "2000-01-01 00:00:00";
    static inline const engine::DateTime StartingDateTime{2000, 1, 1};

    /// The advertising service starts in its normal mode.
    static constexpr bool AdsTestMode = false;

    /// The UI reference size, set by the screen adaptation when the main canvas starts.
    static inline float ScreenWidth = 0;
    static inline float ScreenHeight = 0;

    /// A tween that does nothing for delay seconds and belongs to no object, so it runs to its
    /// end even after the screen that made it is gone: the game's delayed call.
    static engine::TweenRef getTweener(float delay);

    /// Shuffles in place: for each index i in turn, swaps item i with a uniformly drawn item.
    template <class T>
    static void ShuffleArray(std::vector<T>& array) {
        const int n = static_cast<int>(array.size());
        for (int i = 0; i < n; ++i) {
            const int j = engine::Random::range(0, n);
            std::swap(array[static_cast<size_t>(i)], array[static_cast<size_t>(j)]);
        }
    }

    /// Shuffles, then keeps the item that was last from coming first (when the items differ),
    /// so rounds never start with the item that ended the previous round.
    static void ShuffleArrayAndCheck(std::vector<int>& array);

    /// start, start + 1, ... start + count - 1 in shuffled order.
    static std::vector<int> ShuffleRangeArray(int start, int count);

    /// The first length items of source (all of them when it is shorter).
    static std::vector<int> SliceMe(const std::vector<int>& source, int length);

    /// The trimmed-by-the-caller text as a decimal integer clamped to min..max; min when the
    /// whole text is no integer.
    static int CheckValue(std::string_view text, int min, int max);
    /// The same for a decimal float.
    static float CheckValue(std::string_view text, float min, float max);

    /// The first item 7 times in 10 (always when it is the only one), otherwise one of the
    /// others drawn uniformly: the main meaning, listed first, shows most often.
    static std::string GetRandomValue(const std::vector<std::string>& values);
};
