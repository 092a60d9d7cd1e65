#pragma once
// What the my-words page shows of the learner's numbers: the collections' labels, which list
// buttons are live and which grey, the correct-answer rate with its rings, and the board's
// counts, worked out from plain numbers read once when the page starts.

#include <array>
#include <string>

class StatisticsBoard {
public:
    static constexpr int Collections = 3;
    static constexpr const char* CollectionName = "收藏單字";
    static constexpr const char* WrongName = "常錯單字";
    static constexpr const char* SuggestName = "建議複習單字";

    struct Numbers {
        /// Words with mark 1, 2 and 3, words ever answered wrong, all words met.
        std::array<int, 5> words{};
        long long correct = 0;
        long long answers = 0;
        int gold = 0;
        int diamond = 0;
        int stars = 0;
        int finishedCourses = 0;
        int defeats = 0;
        int wonBattles = 0;
    };

    explicit StatisticsBoard(const Numbers& numbers) : numbers_(numbers) {}

    /// A collection's name with its count in teal after a small blank.
    std::string CollectionLabel(int collection) const;
    /// Whether a list has words to start a lesson on; its grey copy shows otherwise.
    bool CollectionLive(int collection) const;
    bool WrongLive() const { return numbers_.words[3] > 0; }
    bool SuggestLive() const { return numbers_.words[4] > 0; }

    /// Right answers in a hundred, truncated; 0 before any answer.
    int Rate() const;
    std::string PercentText() const { return std::to_string(Rate()) + "<size=70> %"; }
    /// How far the rings are filled.
    float RingFill() const { return static_cast<float>(Rate()) / 100; }

    const Numbers& numbers() const { return numbers_; }

private:
    Numbers numbers_;
};
