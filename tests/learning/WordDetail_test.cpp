// The word-detail window's pager (eight logical pages on five physical ones: where it opens, how
// swipes count, the jumps back to the middle, the texts around a move, the pages sent back to
// their top, the tap cover) and its close button; and the text-reveal label.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ResourceCatalog.hpp"
#include "engine/text/RichText.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"
#include "learning/Cover_WordDetail.hpp"
#include "learning/TextRevealLabel.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "screens/CoverScript.hpp"
#include "tests/learning/WordFixture.hpp"

namespace {

using engine::Object;
using word_testing::WordFixture;

// Opens the window on a fresh canvas and gives the tests short ways to drive and read its pager.
// Two kinds of index run through it: physical pages 0 to 4 are the objects that slide, logical
// pages 0 to 7 are the texts being read.
struct Detail {
    Detail() {
        register_CoverPrefab_WordDetail();
        window = engine::ResourceCatalog::instantiate(Cover_WordDetail::Resource, f.canvas);
        detail = window->getComponent<Cover_WordDetail>();
        f.app.step(3);  // the start, then the first page after 0.01 s
    }

    int physical() const { return detail->hss->currentPage(); }
    // The content holds the five physical pages side by side, so a fifth of its width is one page.
    float pageWidth() const { return detail->ContentRect->rect().width / 5; }
    // Takes a physical index, while tip takes a logical one. Comparing the two tells which text a
    // page object is carrying.
    std::string textOn(int physicalPage) const {
        return detail->EnglishTexts[static_cast<size_t>(physicalPage)]->text();
    }
    const std::string& tip(int logical) const {
        return detail->english[static_cast<size_t>(logical)];
    }
    /// A swipe across the pager, towards the next page (forward) or the previous one.
    void swipe(bool forward) {
        const auto c = WordFixture::centre(&detail->hss->object());
        // The finger moves against the page order: forward runs from 300 right of the centre to
        // 300 left of it.
        const float dx = forward ? -300 : 300;
        f.pointer.drag({c.x - dx, c.y}, {c.x + dx, c.y}, 10);
    }
    // Half a second lets the slide end and the jump back to the middle take place before anything
    // is checked.
    void settle() { f.app.advance(0.5); }

    WordFixture f;
    Object* window = nullptr;
    Cover_WordDetail* detail = nullptr;
};

TEST(WordDetail, MapsEightLogicalPagesOntoFivePhysicalOnes) {
    Detail d;
    ASSERT_EQ(d.detail->english.size(), 8U);
    ASSERT_EQ(d.detail->physicalPageCount(), 5);
    // Logical pages 2 to 5 share the middle physical page; the two at either end have a page of
    // their own.
    const int expected[] = {0, 1, 2, 2, 2, 2, 3, 4};
    for (int r = 0; r < 8; ++r) {
        EXPECT_EQ(d.detail->physicalPageOf(r), expected[r]) << "logical page " << r;
    }
}

TEST(WordDetail, OpensOnThirdPageInTheMiddleWithItsTextAroundIt) {
    Detail d;
    EXPECT_EQ(d.detail->realpage, 2);
    EXPECT_EQ(d.physical(), 2);
    // The pager's own page width has to agree with the one measured here, since the position
    // checks multiply by it.
    EXPECT_FLOAT_EQ(d.pageWidth(), d.detail->hss->effectivePageWidth());
    EXPECT_FLOAT_EQ(d.detail->ContentRect->anchoredPosition().x, -2 * d.pageWidth());
    // Both neighbours carry the middle page's text at rest, so a jump from either of them back to
    // the middle shows no change.
    for (int k : {1, 2, 3}) {
        EXPECT_EQ(d.textOn(k), d.tip(2));
    }
    EXPECT_FALSE(d.detail->CoverGO->activeSelf());
    // The tips hold for any word: they name none of them.
    EXPECT_NE(d.tip(0).find("小提示"), std::string::npos);
}

TEST(WordDetail, SwipesCountLogicalPagesAndJumpBackToTheMiddle) {
    Detail d;
    // What has to hold once a swipe has settled: the logical page and the physical page showing
    // it.
    struct Step {
        bool forward;
        int realpage;
        int physical;
    };
    // To the last page, one further (nothing), back to the first, one further, and on again.
    const Step steps[] = {{true, 3, 2},  {true, 4, 2},  {true, 5, 2},  {true, 6, 3},
                          {true, 7, 4},  {true, 7, 4},  {false, 6, 3}, {false, 5, 2},
                          {false, 4, 2}, {false, 3, 2}, {false, 2, 2}, {false, 1, 1},
                          {false, 0, 0}, {false, 0, 0}, {true, 1, 1},  {true, 2, 2}};
    int n = 0;
    for (const Step& s : steps) {
        d.swipe(s.forward);
        d.settle();
        EXPECT_EQ(d.detail->realpage, s.realpage) << "swipe " << n;
        EXPECT_EQ(d.physical(), s.physical) << "swipe " << n;
        // The position shows the jump really happened. Going from logical 2 to 3 slides towards
        // physical 3, yet the content has to rest at -2 page widths again.
        EXPECT_FLOAT_EQ(d.detail->ContentRect->anchoredPosition().x, -s.physical * d.pageWidth())
            << "swipe " << n;
        EXPECT_EQ(d.textOn(s.physical), d.tip(s.realpage)) << "swipe " << n;
        // The previous page has caught up by now, also after a swipe past either end that changed
        // nothing.
        EXPECT_EQ(d.detail->realpage_prev, s.realpage);
        EXPECT_FALSE(d.detail->CoverGO->activeSelf());
        ++n;
    }
}

TEST(WordDetail, LogsEachMoveAndThePageItCounts) {
    Detail d;
    // Drops the lines logged while the window opened, so that what is found below comes from this
    // swipe.
    d.f.app.clearLog();
    d.swipe(true);
    d.settle();
    EXPECT_TRUE(d.f.app.logged("start"));
    // Logical page 3 is counted while the pager goes to physical page 2. The spaces are part of
    // the text looked for.
    EXPECT_TRUE(d.f.app.logged("real: 3   |goto:2"));
    EXPECT_TRUE(d.f.app.logged("end"));
}

TEST(WordDetail, DuringAMoveTheNeighboursShowTheNeighbouringPagesAndTapsAreBlocked) {
    Detail d;
    const auto c = WordFixture::centre(&d.detail->hss->object());
    // Held 400 units into the move, because the neighbours carry their own texts only while a move
    // is under way.
    d.f.pointer.dragWithoutRelease({c.x + 300, c.y}, {c.x - 100, c.y}, 5);
    EXPECT_EQ(d.textOn(1), d.tip(1));
    EXPECT_EQ(d.textOn(2), d.tip(2));
    EXPECT_EQ(d.textOn(3), d.tip(3));
    // Carries the drag on to the full 600 units of a normal swipe, so that the release turns the
    // page.
    d.f.pointer.moveTo(c.x - 300, c.y);
    d.f.pointer.release();
    EXPECT_TRUE(d.detail->CoverGO->activeSelf());
    d.settle();
    EXPECT_FALSE(d.detail->CoverGO->activeSelf());
    // Once settled, the three middle pages agree again, now on the new logical page.
    for (int k : {1, 2, 3}) {
        EXPECT_EQ(d.textOn(k), d.tip(3));
    }
}

TEST(WordDetail, ADragThatFallsBackKeepsThePage) {
    Detail d;
    const auto c = WordFixture::centre(&d.detail->hss->object());
    // Two units a step, against 60 in swipe().
    d.f.pointer.drag({c.x, c.y}, {c.x - 60, c.y}, 30);  // short and slow
    d.settle();
    EXPECT_EQ(d.detail->realpage, 2);
    EXPECT_EQ(d.physical(), 2);
    // The drag had put the next page's text here, so falling back has to restore the current one.
    EXPECT_EQ(d.textOn(3), d.tip(2));
}

// Three moves: within the middle, onto the last page and onto the first. Only the end page arrived
// at keeps its scroll position.
TEST(WordDetail, AMoveSendsThePagesBackToTheirTopButTheEndPageBeingRead) {
    Detail d;
    // Moves each page's content 80 units off its top and leaves x alone, so a return to exactly 0
    // can be told apart.
    const auto scrollAll = [&] {
        for (auto& content : d.detail->VerticalRectTrans) {
            content->setAnchoredPosition({content->anchoredPosition().x, 80});
        }
    };
    const auto tops = [&] {
        std::vector<bool> atTop;
        for (auto& content : d.detail->VerticalRectTrans) {
            atTop.push_back(content->anchoredPosition().y == 0);
        }
        return atTop;
    };
    scrollAll();
    d.swipe(true);
    d.settle();
    // From logical 2 to 3 the pager rests on the shared middle page, so all five go back, the one
    // shown included.
    EXPECT_EQ(tops(), std::vector<bool>(5, true));

    // Puts the pager one page before the end without a swipe. The scrolling follows it, so the
    // offsets are in place when the swipe begins.
    d.detail->InitialPage(6);
    scrollAll();
    d.swipe(true);  // onto the last page
    d.settle();
    ASSERT_EQ(d.detail->realpage, 7);
    // Logical page 7 is physical page 4, the last entry and the only one still scrolled.
    EXPECT_EQ(tops(), (std::vector<bool>{true, true, true, true, false}));

    d.detail->InitialPage(1);
    scrollAll();
    d.swipe(false);  // onto the first page
    d.settle();
    ASSERT_EQ(d.detail->realpage, 0);
    // The mirror case: logical page 0 is physical page 0, so the first entry stays scrolled.
    EXPECT_EQ(tops(), (std::vector<bool>{false, true, true, true, true}));
}

TEST(WordDetail, TheCloseButtonClosesTheWindowAsEveryCoverDoes) {
    Detail d;
    auto* cover = d.window->getComponent<CoverScript>();
    // Has to stop the test on failure, as the button is taken by index below.
    ASSERT_EQ(cover->closeWindowButtons.size(), 1U);
    // Lets the opening fade finish, so that the later 0 can only come from closing.
    d.f.app.advance(0.5);
    EXPECT_FLOAT_EQ(cover->CG->alpha, 1);
    d.f.tap(&cover->closeWindowButtons[0]->object());
    // Closing is flagged at once by the tap, while the fade still needs the 0.3 s that follow.
    EXPECT_TRUE(cover->isClosing());
    d.f.app.advance(0.3);
    EXPECT_FLOAT_EQ(cover->CG->alpha, 0);
}

// ---- The text-reveal label ----

/// The text the reader sees: the runs that are not made clear.
std::string visible(const std::string& markup) {
    std::string out;
    for (const auto& run : engine::RichText::parse(markup, {})) {
        // A run without an alpha of its own counts as visible; only an explicit 0 hides it.
        if (!run.style.alpha || *run.style.alpha > 0) {
            out += run.text;
        }
    }
    return out;
}

// A marked-up text, how many letters to show and the plain text that should then be seen.
struct RevealCase {
    const char* markup;
    int letters;
    const char* seen;
};

// Gives failure messages a readable parameter, such as "abc @2".
std::ostream& operator<<(std::ostream& os, const RevealCase& c) {
    return os << c.markup << " @" << c.letters;
}

class Reveal : public ::testing::TestWithParam<RevealCase> {};

TEST_P(Reveal, ShowsOnlyTheFirstLettersWhateverTheMarkup) {
    const RevealCase c = GetParam();
    const std::string shown = TextRevealLabel::firstLetters(c.markup, c.letters);
    EXPECT_EQ(visible(shown), c.seen);
    // The hidden letters keep their places.
    std::string all;
    // Joins all runs, clear ones included. Hidden letters have to stay in the text, or the lines
    // would shift as it types out.
    for (const auto& run : engine::RichText::parse(shown, {})) {
        all += run.text;
    }
    // No case hides anything in its own markup, so visible() gives the full text here.
    EXPECT_EQ(all, visible(c.markup));
}

// A count past the end shows everything, Chinese characters count as one letter each rather than
// by bytes, and colour tags count for nothing. In "a<b>c" the brackets are plain text, so the
// second letter is "<".
INSTANTIATE_TEST_SUITE_P(TextRevealLabel, Reveal,
                         ::testing::Values(RevealCase{"abc", 0, ""}, RevealCase{"abc", 2, "ab"},
                                           RevealCase{"abc", 3, "abc"}, RevealCase{"abc", 9, "abc"},
                                           RevealCase{"蘋果樹", 2, "蘋果"},
                                           RevealCase{"<color=#FF0000>蘋果</color>x", 1, "蘋"},
                                           RevealCase{"<color=#FF0000>蘋果</color>xy", 3, "蘋果x"},
                                           RevealCase{"a<b>c", 2, "a<"}));

TEST(TextRevealLabel, CountsLettersNotMarkup) {
    // Four phonetic signs, the line break and two characters make 7; the font tags add nothing.
    EXPECT_EQ(TextRevealLabel::letterCount("<font=kk_font>ˈæpḷ</font>\n蘋果"), 7);
    EXPECT_EQ(TextRevealLabel::letterCount(""), 0);
}

/// A label with the reveal and a group, shown after a 0.5 s delay, typing 10 letters a second.
struct RevealFixture {
    // The tree is built detached and attached last, so the label comes to life with its delay,
    // speed and group already set.
    RevealFixture() {
        auto tree = Object::createDetached("Hint");
        engine::RectTransform::of(*tree).setSizeDelta({600, 100});
        label = tree->addComponent<engine::Label>();
        label->setText("abcdefghij");
        reveal = tree->addComponent<TextRevealLabel>();
        reveal->startdelaytime = 0.5f;
        reveal->lettersPerSecond = 10;
        reveal->CG = tree->addComponent<engine::CanvasGroup>();
        o = Object::attach(std::move(tree), f.canvas);
    }
    WordFixture f;
    Object* o = nullptr;
    engine::Label* label = nullptr;
    TextRevealLabel* reveal = nullptr;
};

TEST(TextRevealLabel, AppearsAfterItsDelayThenTypesItsTextOut) {
    RevealFixture r;
    // Both are clear before a single frame has run, so the text cannot flash up ahead of its
    // delay.
    EXPECT_FLOAT_EQ(r.label->alpha(), 0);
    EXPECT_FLOAT_EQ(r.reveal->CG->alpha, 0);
    r.f.app.advance(0.4);
    EXPECT_FLOAT_EQ(r.label->alpha(), 0);
    EXPECT_EQ(r.reveal->revealed(), 0);
    r.f.app.advance(0.2);  // 0.6 s
    EXPECT_FLOAT_EQ(r.label->alpha(), 1);
    // 0.1 s past the delay at 10 letters a second is one letter, with one either way for frame
    // timing.
    EXPECT_NEAR(r.reveal->revealed(), 1, 1);
    EXPECT_GT(r.reveal->CG->alpha, 0);
    // Now 1.7 s in: 1.2 s of typing would be 12 letters, so the count has to stop at the text's
    // 10.
    r.f.app.advance(1.1);
    EXPECT_EQ(r.reveal->revealed(), 10);
    // The finished text equals the original, with no hiding markup left in it.
    EXPECT_EQ(r.label->text(), "abcdefghij");
    EXPECT_FLOAT_EQ(r.reveal->CG->alpha, 1);
}

TEST(TextRevealLabel, HidingStopsItAndShowingAgainStartsOver) {
    RevealFixture r;
    r.f.app.advance(0.8);
    ASSERT_GT(r.reveal->revealed(), 0);
    // No frame runs between hiding and the checks, so both alphas have to drop at once.
    r.o->setActive(false);
    EXPECT_FLOAT_EQ(r.label->alpha(), 0);
    EXPECT_FLOAT_EQ(r.reveal->CG->alpha, 0);
    r.o->setActive(true);
    EXPECT_EQ(r.reveal->revealed(), 0);
    // Still inside the 0.5 s delay, which has to run afresh on each showing.
    r.f.app.advance(0.3);
    EXPECT_FLOAT_EQ(r.label->alpha(), 0);
    r.f.app.advance(1.5);
    // 1.8 s after showing again, 1.3 s of typing covers the ten letters. It also shows that the
    // full text survived being hidden halfway.
    EXPECT_EQ(r.label->text(), "abcdefghij");
}

}  // namespace
