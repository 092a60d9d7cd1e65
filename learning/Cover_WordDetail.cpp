/*
 * Follows the reader's place in a long list of texts (realpage) while the view itself moves among
 * a few physical pages. A move runs in three steps: StartScrollCallBack fills the neighbours,
 * onPageChanged steps realpage and picks the physical page to land on, and EndScrollCallBack jumps
 * there and refreshes the texts. The jump goes unseen because the page landed on gets the text the
 * reader has just moved to. hss_currentpage_prev must match the view's page between moves, since
 * the direction of a step is worked out from it.
 */
#include "learning/Cover_WordDetail.hpp"

#include "engine/Log.hpp"
#include "engine/Tweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

void Cover_WordDetail::awake() {
    screen_parts::requireParts(*this, "Cover_WordDetail",
                               {{"hss", hss},
                                {"ContentRect", ContentRect},
                                {"VerticalRectTrans", VerticalRectTrans},
                                {"EnglishTexts", EnglishTexts},
                                {"CoverGO", CoverGO}});
}

void Cover_WordDetail::start() {
    if (CoverGO) {
        CoverGO->setActive(false);
    }
    // Until the timer fires, the pages show the text of the initial realpage; InitialPage then
    // moves to FirstPage.
    showEndOfMove();
    PressFeedback::TimerOn(&object(), FirstPageDelay)->onComplete(this, [this] {
        InitialPage(FirstPage);
    });
    if (hss) {
        hss->onMoveStart.add(this, [this] { StartScrollCallBack(); });
        hss->onPageChanged.add(this, [this](int page) { onPageChanged(page); });
        hss->onMoveEnd.add(this, [this](int page) { EndScrollCallBack(page); });
    }
}

int Cover_WordDetail::physicalPageCount() const {
    return ContentRect ? ContentRect->object().childCount() : 0;
}

// The first two and last two logical pages have physical pages of their own and the rest share the
// middle one. With ten texts, 0 and 1 map to 0 and 1, 2 to 7 map to 2, and 8 and 9 map to 3 and 4.
int Cover_WordDetail::physicalPageOf(int r) const {
    const int n = static_cast<int>(english.size());
    if (r == 0) {
        return 0;
    }
    if (r == 1) {
        return 1;
    }
    if (r == n - 2) {
        return 3;
    }
    if (r == n - 1) {
        return 4;
    }
    return 2;
}

void Cover_WordDetail::jumpTo(int physicalPage) {
    const int pages = physicalPageCount();
    if (ContentRect && pages > 0) {
        const float width = ContentRect->rect().width / static_cast<float>(pages);
        // The content slides left by whole pages: 5000 units wide with five pages, physical page 2
        // puts it at x = -2000.
        ContentRect->setAnchoredPosition(
            {-width * static_cast<float>(physicalPage), ContentRect->anchoredPosition().y});
    }
    if (hss) {
        isChangeBySwipe = false;
        hss->setCurrentPage(physicalPage);
        isChangeBySwipe = true;
    }
    // The next move is counted from here; without this a move back from an end page would
    // count the wrong way.
    hss_currentpage_prev = physicalPage;
    gotopage_temp = physicalPage;
}

void Cover_WordDetail::InitialPage(int topage) {
    realpage = topage;
    jumpTo(physicalPageOf(topage));
    // Runs after jumpTo because it fills the pages around the view's current one.
    showEndOfMove();
}

void Cover_WordDetail::onPageChanged(int page) {
    if (!isChangeBySwipe) {
        return;
    }
    if (CoverGO) {
        CoverGO->setActive(true);
    }
    // Only the direction counts, so a change moves realpage by exactly one. From logical 4 on
    // physical 2, a change to physical 3 gives logical 5, and with ten texts the landing page is 2
    // again.
    realpage += page > hss_currentpage_prev ? 1 : -1;
    gotopage_temp = physicalPageOf(realpage);
    engine::Log::debug("real: " + std::to_string(realpage) +
                       "   |goto:" + std::to_string(gotopage_temp));
    if (ContentRect) {
        engine::Tweens::kill(ContentRect.get());
    }
}

void Cover_WordDetail::StartScrollCallBack() {
    engine::Log::debug("start");
    // Pairs the view's current page with realpage, so it has to run before onPageChanged steps
    // realpage; otherwise the texts would be one page off.
    const int current = hss ? hss->currentPage() : 0;
    showText(current, realpage);
    if (realpage > 0) {
        showText(current - 1, realpage - 1);
    }
    if (realpage < static_cast<int>(english.size()) - 1) {
        showText(current + 1, realpage + 1);
    }
}

void Cover_WordDetail::EndScrollCallBack(int /*pageNo*/) {
    engine::Log::debug("end");
    const int pages = static_cast<int>(VerticalRectTrans.size());
    const int last = static_cast<int>(english.size()) - 1;
    for (int k = 0; k < pages; ++k) {
        // The end page being read keeps its scroll; the others go back to the top.
        const bool keep = (realpage == last && k == pages - 1) || (realpage == 0 && k == 0);
        if (auto& content = VerticalRectTrans[static_cast<size_t>(k)]; content && !keep) {
            content->setAnchoredPosition({content->anchoredPosition().x, 0});
        }
    }
    // If the move ended without a page change, gotopage_temp still holds the last landing page and
    // the view settles back there.
    jumpTo(gotopage_temp);
    showEndOfMove();
    realpage_prev = realpage;
    if (CoverGO) {
        CoverGO->setActive(false);
    }
}

void Cover_WordDetail::showEndOfMove() {
    const int current = hss ? hss->currentPage() : 0;
    // All three pages get the same text; the neighbours receive their own when the next move
    // starts.
    for (int k = current - 1; k <= current + 1; ++k) {
        showText(k, realpage);
    }
}

void Cover_WordDetail::showText(int physicalPage, int logicalPage) {
    // Callers pass neighbours without checking them, such as physical page -1 beside page 0, and
    // rely on this test to drop them.
    if (physicalPage < 0 || physicalPage >= static_cast<int>(EnglishTexts.size()) ||
        logicalPage < 0 || logicalPage >= static_cast<int>(english.size())) {
        return;
    }
    if (auto& text = EnglishTexts[static_cast<size_t>(physicalPage)]) {
        text->setText(english[static_cast<size_t>(logicalPage)]);
    }
}
