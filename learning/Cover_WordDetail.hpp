#pragma once
// The word-detail window: a pager of study tips that shows many logical pages on five physical
// ones, jumping back to the middle page after each move so that a neighbour always waits on
// both sides.

#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/PagedScrollView.hpp"
#include "engine/ui/RectTransform.hpp"

class Cover_WordDetail : public engine::Component {
public:
    /// The window's key and resource.
    static constexpr const char* Key = "worddetail";
    static constexpr const char* Resource = "CoverPrefab_WordDetail";
    /// The logical page the window opens on.
    static constexpr int FirstPage = 2;
    static constexpr double FirstPageDelay = 0.01;

    engine::Handle<engine::PagedScrollView> hss;
    /// Its children are the physical pages.
    engine::Handle<engine::RectTransform> ContentRect;
    /// The text content of each physical page, which a move sends back to its top.
    std::vector<engine::Handle<engine::RectTransform>> VerticalRectTrans;
    /// The text label of each physical page.
    std::vector<engine::Handle<engine::Label>> EnglishTexts;
    /// The texts of the logical pages.
    std::vector<std::string> english;
    int realpage = 0;
    int realpage_prev = 0;
    int hss_currentpage_prev = 0;
    int gotopage_temp = 0;
    /// Off while the window moves the view itself, so that its own moves count no page.
    bool isChangeBySwipe = true;
    /// Blocks taps while a page change runs.
    engine::Handle<engine::Object> CoverGO;

    /// Shows logical page topage at once.
    void InitialPage(int topage);
    /// A move began: the neighbours get the texts of the neighbouring logical pages.
    void StartScrollCallBack();
    /// A move ended: the view jumps to the physical page of the new logical page.
    void EndScrollCallBack(int pageNo);

    /// The physical page that shows logical page r.
    int physicalPageOf(int r) const;
    int physicalPageCount() const;

protected:
    void awake() override;
    void start() override;

private:
    void onPageChanged(int page);
    /// The current physical page and its neighbours show the current logical page.
    void showEndOfMove();
    void showText(int physicalPage, int logicalPage);
    /// Jumps the content and the view to a physical page without counting a page change.
    void jumpTo(int physicalPage);
};
