/*
 * Moves a row of equally wide pages and brings it to rest on a whole page when the pointer is
 * released. The pointer handlers sample the finger, releaseDelta turns the last two samples into a
 * speed, PlanSnap turns that into a target page, and StopScrollingDO plays the plan as two tweens.
 * While isMoving is set, fixedUpdate follows the content and calls changeDo when the nearest page
 * changes. Init must supply the titles before onEnable can return to a page, and start measures
 * the page width that the arithmetic rests on.
 */
#include "screens/SnapScrollScript.hpp"

#include <algorithm>
#include <cmath>

#include "data/GameManager.hpp"
#include "data/SoundManager.hpp"
#include "engine/Object.hpp"
#include "engine/Time.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/ButtonScript_Island.hpp"
#include "screens/Page_Index.hpp"
#include "screens/RequiredParts.hpp"

namespace {

/// Eight units of movement in the last fixed step are worth one page.
constexpr float kPagesPerUnit = 0.125f;
constexpr int kMaxPageThrow = 12;
// Travel takes 0.375 s for one page, 0.75 s for two and 1.125 s from three pages on; snapping back
// to the same page takes 0.35 s.
constexpr float kSecondsPerPage = 0.375f;
constexpr float kMinScrollSeconds = 0.35f;
constexpr float kMaxScrollSeconds = 1.125f;
constexpr float kOvershootPerPage = 3;
constexpr float kMaxOvershoot = 40;
// Settling from an overshoot of 36 units takes 0.8 s; 9 units would take 0.2 s and is raised to
// the minimum of 0.375 s.
constexpr float kOvershootUnitsPerSecond = 45;
constexpr float kMinSettleSeconds = 0.375f;
constexpr float kMaxSettleSeconds = 1.75f;
/// The content holds a spacer at each end besides the pages.
constexpr int kSpacerChildren = 2;

}  // namespace

void SnapScrollScript::awake() {
    screen_parts::requireParts(
        *this, "SnapScrollScript",
        {{"contentRectTrans", contentRectTrans}, {"scrollRect", scrollRect}});
}

// The content moves left as pages advance, hence the minus sign: with a width of 100, x = -230 is
// page 2. Past the first page the result is negative, so callers must allow for that.
int SnapScrollScript::NearestPage(float contentX, float itemwidth) {
    // The default rounding mode rounds halves to the even integer.
    return -static_cast<int>(std::nearbyint(contentX / itemwidth));
}

SnapScrollScript::SnapPlan SnapScrollScript::PlanSnap(float contentX, float delta, float itemwidth,
                                                      int childCount) {
    SnapPlan plan;
    plan.currentPage = NearestPage(contentX, itemwidth);
    // A positive delta moves the content right, towards lower pages, so m is subtracted from the
    // page: a delta of -32 on page 2 gives m = -4 and target 6.
    int m = static_cast<int>(std::nearbyint(delta * kPagesPerUnit));
    m = std::clamp(m, -kMaxPageThrow, kMaxPageThrow);
    // Twelve pages and two spacers make 14 children, so the last page is 11.
    const int lastPage = childCount - kSpacerChildren - 1;
    // Cutting m keeps the target on a real page: m = 3 on page 1 becomes 1. It also brings content
    // pulled past an end back, since page -1 with m = 0 gets m = -1 and target 0.
    if (plan.currentPage - m < 0) {
        m = plan.currentPage;
    } else if (plan.currentPage - m > lastPage) {
        m = plan.currentPage - lastPage;
    }
    plan.movePageNum = m;
    plan.targetPage = plan.currentPage - m;
    plan.scrollposition = -itemwidth * static_cast<float>(plan.targetPage);
    const float pages = static_cast<float>(std::abs(m));
    plan.scrolltime = std::clamp(pages * kSecondsPerPage, kMinScrollSeconds, kMaxScrollSeconds);
    // Throws of one or two pages stop without overshoot. For m = -4 this is 12, and the caller
    // subtracts it, so the content first runs 12 units beyond the target.
    plan.backDis = std::abs(m) < 3 ? 0
                                   : std::clamp(-kOvershootPerPage * static_cast<float>(m),
                                                -kMaxOvershoot, kMaxOvershoot);
    plan.backTime = std::clamp(std::fabs(plan.backDis / kOvershootUnitsPerSecond),
                               kMinSettleSeconds, kMaxSettleSeconds);
    return plan;
}

void SnapScrollScript::start() {
    buttonScripts_island.clear();
    for (auto* item : object().getComponentsInChildren<ButtonScript_Island>(true)) {
        buttonScripts_island.emplace_back(item);
    }
    // The first item's width serves as the distance between neighbouring pages, so all items must
    // be equally wide and stand without gaps.
    if (!buttonScripts_island.empty()) {
        itemwidth = engine::RectTransform::of(buttonScripts_island.front()->object()).rect().width;
    }
}

void SnapScrollScript::onEnable() {
    if (isInit) {
        // This is the page given to Init; scrolling does not update it.
        goToPage(lastSelected, 0.1f);
    }
}

void SnapScrollScript::Init(const std::vector<Data_Level>& levels, int lastSelectedPage,
                            bool books) {
    isBook = books;
    lastSelected = lastSelectedPage;
    titles.clear();
    for (const auto& level : levels) {
        titles.push_back(level.name);
    }
    if (!isBook) {
        // Items are found at start, which may not have run yet.
        int position = 0;
        for (auto* item : object().getComponentsInChildren<ButtonScript_Island>(true)) {
            // With openedIslandIndex 2, positions 0 to 2 show no lock and 3 onwards do. changeDo
            // applies the same limit to the battle button.
            if (item->lockGO) {
                item->lockGO->setActive(GameManager::openedIslandIndex < position);
            }
            ++position;
        }
    }
    isInit = true;
}

void SnapScrollScript::goToPage(int page, float time) {
    if (!contentRectTrans) {
        return;
    }
    stopContent();
    isMoving = true;
    engine::UiTweens::anchorPosX(contentRectTrans.get(), -itemwidth * static_cast<float>(page),
                                 time)
        ->setEase(engine::Ease::OutCubic)
        .onComplete(this, [this, page] {
            isMoving = false;
            setItemsOn(true);
            // Called even if fixedUpdate has already reported this page, because Init only stores
            // the titles and the first one has to be shown from here.
            changeDo(page);
        });
}

void SnapScrollScript::changeDo(int page) {
    // Content pulled past the first page gives a negative page; title and button then stay as they
    // were.
    if (page < 0) {
        return;
    }
    if (TitleText) {
        if (SoundManager::me) {
            SoundManager::me->PlaySoundEffect("bubble_break03");
        }
        TitleText->setText(page < static_cast<int>(titles.size())
                               ? titles[static_cast<size_t>(page)]
                               : std::string());
    }
    if (!isBook && isInit && Page_Index::me) {
        Page_Index::me->OpenOrCloseGameMenuButton(GameManager::openedIslandIndex >= page);
    }
    currentPage = page;
}

void SnapScrollScript::fixedUpdate() {
    if (!isMoving || !contentRectTrans) {
        return;
    }
    const float x = contentX();
    thedelta = x - contentRectTrans_prevX;
    contentRectTrans_prevX = x;
    middleX = object().position().x;
    for (auto& item : buttonScripts_island) {
        if (item) {
            item->changeView(middleX);
        }
    }
    const int page = NearestPage(x, itemwidth);
    if (page != currentPage) {
        changeDo(page);
    }
    // changeDo returns early on a negative page without recording it. Recording it here stops the
    // call from repeating each step and lets the return to page 0 count as a change.
    currentPage = page;
}

void SnapScrollScript::onPointerDown(engine::PointerEvent& event) {
    lastMove_ = {engine::Time::time(), pointerX(event)};
    // Two equal samples mean zero speed, so a press without a drag snaps to the nearest page.
    previousMove_ = lastMove_;
    if (scrollRect) {
        scrollRect->stopMovement();
    }
    stopContent();
    setItemsOn(false);
}

void SnapScrollScript::onDrag(engine::PointerEvent& event) {
    samplePointer(event);
    isMoving = true;
    setItemsOn(false);
    if (scrollRect && scrollRect->movementType != engine::ScrollRect::MovementType::Elastic) {
        scrollRect->movementType = engine::ScrollRect::MovementType::Elastic;
    }
}

void SnapScrollScript::onPointerUp(engine::PointerEvent& /*event*/) {
    thedelta = releaseDelta();
    // Needed after a plain press too: onPointerDown switched the items off, and the end of the
    // snap switches them on again.
    StopScrollingDO();
}

void SnapScrollScript::onEndDrag(engine::PointerEvent& event) {
    // A release away from the last move is one more move; one on it says nothing new.
    if (pointerX(event) != lastMove_.x) {
        samplePointer(event);
    }
    if (scrollRect) {
        scrollRect->stopMovement();
    }
    stopContent();
    thedelta = releaseDelta();
    // If onPointerUp has already started a snap for this release, this one replaces it, as
    // StopScrollingDO first kills the content's tween.
    StopScrollingDO();
}

float SnapScrollScript::pointerX(const engine::PointerEvent& event) const {
    return object().inverseTransformPoint({event.position.x, event.position.y, 0}).x;
}

void SnapScrollScript::samplePointer(const engine::PointerEvent& event) {
    const double now = engine::Time::time();
    // Moves of one frame count as one.
    if (now > lastMove_.time) {
        previousMove_ = lastMove_;
    }
    lastMove_ = {now, pointerX(event)};
}

float SnapScrollScript::releaseDelta() const {
    // A pointer that rested after its last move has slowed down by as much.
    const double frame = 1.0 / engine::Time::targetFrameRate();
    // The longest of the three spans counts, and the frame time keeps the divisor above zero when
    // both samples are equal. With a fixed step of 0.02 s, 24 units moved in 0.02 s give 24, or
    // three pages; after a rest of 0.2 s they give 2.4, which rounds to none.
    const double span = std::max(
        {lastMove_.time - previousMove_.time, engine::Time::time() - lastMove_.time, frame});
    const double speed = (lastMove_.x - previousMove_.x) / span;
    return static_cast<float>(speed * engine::Time::fixedDeltaTime);
}

void SnapScrollScript::StopScrollingDO() {
    if (!contentRectTrans) {
        return;
    }
    const SnapPlan plan =
        PlanSnap(contentX(), thedelta, itemwidth, contentRectTrans->object().childCount());
    // The finger may have crossed into this page after the last fixed step saw it.
    if (plan.currentPage != currentPage) {
        changeDo(plan.currentPage);
    }
    currentPage = plan.currentPage;
    movePageNum = plan.movePageNum;
    tempmovePageNum = static_cast<float>(plan.movePageNum);
    scrollposition = plan.scrollposition;
    scrolltime = plan.scrolltime;
    backDis = plan.backDis;
    backTime = plan.backTime;

    stopContent();
    // The first tween ends beyond the target by the overshoot, and the second, started on its
    // completion, brings the content back to scrollposition.
    engine::UiTweens::anchorPosX(contentRectTrans.get(), scrollposition - backDis, scrolltime)
        ->setEase(engine::Ease::OutCubic)
        .onComplete(this, [this, target = plan.targetPage] {
            if (!contentRectTrans) {
                return;
            }
            arriveAt(target);
            // Cleared before the settling tween, so fixedUpdate ignores that small return movement
            // and the items can already be used during it.
            isMoving = false;
            setItemsOn(true);
            engine::UiTweens::anchorPosX(contentRectTrans.get(), scrollposition, backTime)
                ->setEase(engine::Ease::InOutSine);
        });
}

void SnapScrollScript::arriveAt(int page) {
    // The last tween step may cross into the target after the last fixed step.
    if (page != currentPage) {
        changeDo(page);
    }
}

void SnapScrollScript::onDestroy() {
    // The tween belongs to the content, so it has to be stopped separately when this component
    // goes.
    stopContent();
}

float SnapScrollScript::contentX() const {
    return contentRectTrans->anchoredPosition().x;
}

void SnapScrollScript::setItemsOn(bool on) {
    for (auto& item : buttonScripts_island) {
        if (item) {
            item->setEnabled(on);
        }
    }
}

void SnapScrollScript::stopContent() {
    if (contentRectTrans) {
        engine::Tweens::kill(contentRectTrans.get());
    }
}
