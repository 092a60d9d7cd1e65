#pragma once
// What the word-part tests share: a headless world with the database service on a fresh user.db,
// the sound service with the two mark sounds and a word-audio archive of clips of chosen lengths,
// the game state (never started, so nothing but its fields takes part), a canvas whose units are
// screen pixels, and the word row template.

#include <memory>
#include <string>
#include <vector>

#include "data/Data_EnglishContent.hpp"
#include "engine/Object.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/support/DataFixture.hpp"
#include "tests/support/Pointer.hpp"

namespace word_testing {

/// A word whose clip is named "clip_" + word; phonetic empty gives a word without notation.
WordRef makeWord(int id, const std::string& word, const std::string& phonetic = "ˈwɝd",
                 const std::string& meanings = "意思");

struct Clip {
    std::string name;
    double seconds;
};

class WordFixture {
public:
    explicit WordFixture(const std::vector<Clip>& clips = {});

    /// The word clips and effects played since the fixture was made, oldest first.
    std::vector<std::string> played() const;
    /// Times (game seconds) at which the named sound started.
    std::vector<double> playTimes(const std::string& clip) const;

    /// Presses and releases at the centre of the object's rectangle.
    void tap(engine::Object* o);
    void press(engine::Object* o);
    void release(engine::Object* o);
    static engine::Vec2 centre(engine::Object* o);

    data_testing::DataFixture data;
    testing_support::HeadlessApp& app;
    testing_support::Pointer pointer;
    engine::Object* canvas = nullptr;
};

}  // namespace word_testing
