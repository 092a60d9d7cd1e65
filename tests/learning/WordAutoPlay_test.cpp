// The auto-play of a word list: the wait before the first word and between words, which rows the
// list follows, the end of the list and of a one-word list, a speaker tapped by hand, a start
// with the list scrolled away, a row that cannot be found, and a stop by the toggle.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/GameManager.hpp"
#include "engine/Time.hpp"
#include "engine/audio/AudioService.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ListViewRow.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Toggle.hpp"
#include "learning/Item_Word.hpp"
#include "learning/ScrollToSelected.hpp"
#include "learning/WordAutoPlay.hpp"
#include "screens/Button_Sound.hpp"
#include "screens/LoopListView.hpp"
#include "tests/learning/WordFixture.hpp"

namespace {

using engine::Object;
using word_testing::Clip;
using word_testing::makeWord;
using word_testing::WordFixture;

/// One frame, and a little for the sums of frame times.
constexpr double kFrame = 1.0 / 60 + 1e-6;

class Owner : public engine::Component {};

std::string wordName(int k) {
    return "w" + std::to_string(k);
}

/// Clip k lasts 0.2 + 0.05 k s, so that every gap says which clip it followed.
double clipSeconds(int k) {
    return 0.2 + 0.05 * k;
}

std::vector<Clip> clipsOf(int n) {
    std::vector<Clip> clips;
    for (int k = 0; k < n; ++k) {
        clips.push_back({"clip_" + wordName(k), clipSeconds(k)});
    }
    return clips;
}

/// A list of n words in a 1600-high view at the top of the screen, its toggle bound as the
/// pages bind theirs: scrolling off while on, then the auto-play. skip: an index the provider
/// leaves empty.
struct PlayList {
    explicit PlayList(int n, int skip = -1) : f(clipsOf(n)) {
        for (int k = 0; k < n; ++k) {
            words.push_back(makeWord(k + 1, wordName(k)));
        }
        auto tree = Object::createDetached("ScrollView");
        auto& rect = engine::RectTransform::of(*tree);
        rect.setAnchors({0, 1}, {1, 1});
        rect.setPivot({0.5f, 1});
        rect.setSizeDelta({0, 1600});
        rect.setAnchoredPosition({0, 0});
        tree->addComponent<engine::Image>()->setColor({0, 0, 0, 0});
        tree->addComponent<engine::RectMask>();
        scroll = tree->addComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        scroll->content = &engine::RectTransform::of(*Object::create("Content", tree.get()));
        list = tree->addComponent<LoopListView>();
        list->scroll = scroll;
        tree->addComponent<ScrollToSelected>();
        owner = tree->addComponent<Owner>();
        Object::attach(std::move(tree), f.canvas);

        toggle = Object::create("AutoPlay", f.canvas)->addComponent<engine::Toggle>();
        play = std::make_unique<WordAutoPlay>(*owner, list, toggle);
        toggle->onValueChanged.add([this](bool on) {
            scroll->vertical = !on;
            play->PlayAllContent(on);
        });
        list->setUp(n, [this, skip](engine::RecyclingListView& l, int index) {
            if (index == skip) {
                return static_cast<engine::ListViewRow*>(nullptr);
            }
            engine::ListViewRow* row = l.newRow(Item_Word::Template);
            auto* item = row->object().getComponent<Item_Word>();
            if (!row->initialized) {
                item->Init();
                row->initialized = true;
            }
            item->SetItemData(words[static_cast<size_t>(index)], index);
            row->userIndex = index;
            return row;
        });
        f.app.step(2);
        engine::AudioService::clearPlayed();
    }

    /// The words spoken so far, in order.
    std::vector<std::string> spoken() const {
        std::vector<std::string> names;
        for (const auto& clip : f.played()) {
            if (clip.starts_with("clip_")) {
                names.push_back(clip.substr(5));
            }
        }
        return names;
    }
    double spokenAt(int k) const {
        const auto times = f.playTimes("clip_" + wordName(k));
        return times.empty() ? -1 : times.front();
    }
    Object* rowOf(int index) const {
        engine::ListViewRow* row = list->shownRow(index);
        return row != nullptr ? &row->object() : nullptr;
    }
    bool inView(int index) const {
        Object* row = rowOf(index);
        if (row == nullptr) {
            return false;
        }
        const auto r = engine::RectTransform::of(*row).worldRect();
        const auto v = engine::RectTransform::of(scroll->object()).worldRect();
        return r.y >= v.y - 1 && r.yMax() <= v.yMax() + 1;
    }
    /// Runs frames until the condition holds, at most a minute.
    bool runUntil(const std::function<bool()>& condition) {
        return f.app.runUntil(condition, 3600);
    }
    int index() const { return GameManager::me->soundButtonIndex; }

    WordFixture f;
    WordList words;
    engine::ScrollRect* scroll = nullptr;
    LoopListView* list = nullptr;
    Owner* owner = nullptr;
    engine::Toggle* toggle = nullptr;
    std::unique_ptr<WordAutoPlay> play;
};

TEST(WordAutoPlay, SpeaksEveryWordWithTheGapsAndFollowsAllButTheFirstAndLastThreeRows) {
    constexpr int n = 10;
    PlayList p(n);
    p.toggle->setIsOn(true);
    const double started = engine::Time::time();
    EXPECT_TRUE(p.play->isPlaying());

    // At each word: whether the list follows it, and whether the word before it ended in view.
    std::vector<bool> followed;
    std::vector<bool> previousInView;
    size_t seen = 0;
    ASSERT_TRUE(p.runUntil([&] {
        const auto spoken = p.spoken();
        if (spoken.size() > seen) {
            seen = spoken.size();
            const int k = static_cast<int>(seen) - 1;
            followed.push_back(ScrollToSelected::selected &&
                               ScrollToSelected::selected.get() == p.rowOf(k));
            previousInView.push_back(k == 0 || p.inView(k - 1));
        }
        return !p.toggle->isOn();
    }));

    std::vector<std::string> all;
    for (int k = 0; k < n; ++k) {
        all.push_back(wordName(k));
    }
    ASSERT_EQ(p.spoken(), all);
    EXPECT_NEAR(p.spokenAt(0) - started, WordAutoPlay::StartDelay, kFrame);
    for (int k = 0; k + 1 < n; ++k) {
        EXPECT_NEAR(p.spokenAt(k + 1) - p.spokenAt(k), 2 * clipSeconds(k) + 1, kFrame)
            << "after word " << k;
    }
    const std::vector<bool> expected = {false, true, true,  true,  true,
                                        true,  true, false, false, false};
    EXPECT_EQ(followed, expected);
    for (int k = 1; k < n; ++k) {
        EXPECT_TRUE(previousInView[static_cast<size_t>(k)]) << "row " << k - 1;
    }
    // The end: nothing spoken last, nothing followed, the toggle off in the frame of the last word.
    EXPECT_NEAR(engine::Time::time(), p.spokenAt(n - 1), kFrame);
    EXPECT_EQ(p.index(), -1);
    EXPECT_FALSE(ScrollToSelected::selected);
    EXPECT_FALSE(p.play->isPlaying());
    EXPECT_TRUE(p.scroll->vertical);
}

TEST(WordAutoPlay, AOneWordListSpeaksOnceAndSwitchesOffAtOnce) {
    PlayList p(1);
    p.toggle->setIsOn(true);
    ASSERT_TRUE(p.runUntil([&] { return !p.spoken().empty(); }));
    EXPECT_FALSE(p.toggle->isOn());
    EXPECT_EQ(p.index(), -1);
    p.f.app.advance(3);
    EXPECT_EQ(p.spoken(), std::vector<std::string>{"w0"});
}

TEST(WordAutoPlay, ASpeakerTappedByHandMovesThePlayOnFromItsRow) {
    PlayList p(10);
    p.toggle->setIsOn(true);
    ASSERT_TRUE(p.runUntil([&] { return p.spoken().size() == 3; }));
    p.f.app.advance(0.3);
    ASSERT_TRUE(p.inView(4));
    p.f.tap(&p.rowOf(4)->getComponent<Item_Word>()->button_Sound->object());
    EXPECT_EQ(p.index(), 4);
    ASSERT_TRUE(p.runUntil([&] { return p.spoken().size() == 5; }));
    EXPECT_EQ(p.spoken(), (std::vector<std::string>{"w0", "w1", "w2", "w4", "w5"}));
}

TEST(WordAutoPlay, StartedWithTheListScrolledDownItGoesBackToTheFirstRow) {
    PlayList p(10);
    p.list->jumpTo(5);
    p.f.app.step();
    ASSERT_GE(p.list->contentOffset(), 50);
    ASSERT_EQ(p.rowOf(0), nullptr);
    p.toggle->setIsOn(true);
    ASSERT_TRUE(p.runUntil([&] { return !p.spoken().empty(); }));
    EXPECT_EQ(p.spoken(), std::vector<std::string>{"w0"});
    EXPECT_NEAR(p.list->contentOffset(), 0, 1e-3);
    EXPECT_TRUE(p.inView(0));
}

TEST(WordAutoPlay, ARowThatCannotBeFoundEndsTheRunAsTheEndOfTheListDoes) {
    PlayList p(10, 3);
    p.toggle->setIsOn(true);
    ASSERT_TRUE(p.runUntil([&] { return !p.toggle->isOn(); }));
    EXPECT_EQ(p.spoken(), (std::vector<std::string>{"w0", "w1", "w2"}));
    EXPECT_EQ(p.index(), -1);
    EXPECT_FALSE(ScrollToSelected::selected);
    EXPECT_FALSE(p.play->isPlaying());
    p.f.app.advance(5);
    EXPECT_EQ(p.spoken().size(), 3U);
}

TEST(WordAutoPlay, SwitchingTheToggleOffStopsThePlayAndLetsTheListGo) {
    PlayList p(10);
    p.toggle->setIsOn(true);
    ASSERT_TRUE(p.runUntil([&] { return p.spoken().size() == 2; }));
    ASSERT_TRUE(ScrollToSelected::selected);
    p.f.app.clearLog();
    p.toggle->setIsOn(false);
    EXPECT_TRUE(p.f.app.logged("Stop"));
    EXPECT_FALSE(ScrollToSelected::selected);
    EXPECT_FALSE(p.play->isPlaying());
    p.f.app.advance(5);
    EXPECT_EQ(p.spoken().size(), 2U);

    // Switched on again, it goes on after the word spoken last.
    p.toggle->setIsOn(true);
    ASSERT_TRUE(p.runUntil([&] { return p.spoken().size() == 3; }));
    EXPECT_EQ(p.spoken().back(), "w2");
}

TEST(WordAutoPlay, ThePlayDiesWithItsOwner) {
    PlayList p(10);
    p.toggle->setIsOn(true);
    ASSERT_TRUE(p.runUntil([&] { return p.spoken().size() == 2; }));
    Object::destroy(&p.owner->object());
    p.f.app.advance(5);
    EXPECT_EQ(p.spoken().size(), 2U);
    EXPECT_FALSE(ScrollToSelected::selected);  // the follower went with the list
}

}  // namespace
