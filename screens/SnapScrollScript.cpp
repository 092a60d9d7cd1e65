#include "screens/SnapScrollScript.hpp"

#include <algorithm>
#include <cmath>

#include "data/GameManager.hpp"
#include "data/SoundManager.hpp"
#include "engine/Object.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/ButtonScript_Island.hpp"
#include "screens/Page_Index.hpp"

namespace {

/// Eight units of movement in the last fixed step are worth one page.
constexpr float kPagesPerUnit = 0.125f;
constexpr int kMaxPageThrow = 12;
constexpr float kSecondsPerPage = 0.375f;
constexpr float kMinScrollSeconds = 0.35f;
constexpr float kMaxScrollSeconds = 1.125f;
constexpr float kOvershootPerPage = 3;
constexpr float kMaxOvershoot = 40;
constexpr float kOvershootUnitsPerSecond = 45;
constexpr float kMinSettleSeconds = 0.375f;
constexpr float kMaxSettleSeconds = 1.75f;
/// The content holds a spacer at each end besides the pages.
constexpr int kSpacerChildren = 2;

}  // namespace

int SnapScrollScript::NearestPage(float contentX, float itemwidth) {
    // The default rounding mode rounds halves to the even integer.
    return -static_cast<int>(std::nearbyint(contentX / itemwidth));
}

SnapScrollScript::SnapPlan SnapScrollScript::PlanSnap(float contentX, float delta, float itemwidth,
                                                      int childCount) {
    SnapPlan plan;
    plan.currentPage = NearestPage(contentX, itemwidth);
    int m = static_cast<int>(std::nearbyint(delta * kPagesPerUnit));
    m = std::clamp(m, -kMaxPageThrow, kMaxPageThrow);
    const int lastPage = childCount - kSpacerChildren - 1;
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
    if (!buttonScripts_island.empty()) {
        itemwidth = engine::RectTransform::of(buttonScripts_island.front()->object()).rect().width;
    }
}

void SnapScrollScript::onEnable() {
    if (isInit) {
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
        .onComplete([self = engine::Handle<SnapScrollScript>(this), page] {
            if (!self) {
                return;
            }
            self->isMoving = false;
            self->setItemsOn(true);
            self->changeDo(page);
        });
}

void SnapScrollScript::changeDo(int page) {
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
    currentPage = page;
}

void SnapScrollScript::onPointerDown(engine::PointerEvent& /*event*/) {
    if (scrollRect) {
        scrollRect->stopMovement();
    }
    stopContent();
    setItemsOn(false);
}

void SnapScrollScript::onDrag(engine::PointerEvent& /*event*/) {
    isMoving = true;
    setItemsOn(false);
    if (scrollRect && scrollRect->movementType != engine::ScrollRect::MovementType::Elastic) {
        scrollRect->movementType = engine::ScrollRect::MovementType::Elastic;
    }
}

void SnapScrollScript::onPointerUp(engine::PointerEvent& /*event*/) {
    StopScrollingDO();
}

void SnapScrollScript::onEndDrag(engine::PointerEvent& /*event*/) {
    if (scrollRect) {
        scrollRect->stopMovement();
    }
    stopContent();
    StopScrollingDO();
}

void SnapScrollScript::StopScrollingDO() {
    if (!contentRectTrans) {
        return;
    }
    const SnapPlan plan =
        PlanSnap(contentX(), thedelta, itemwidth, contentRectTrans->object().childCount());
    currentPage = plan.currentPage;
    movePageNum = plan.movePageNum;
    tempmovePageNum = static_cast<float>(plan.movePageNum);
    scrollposition = plan.scrollposition;
    scrolltime = plan.scrolltime;
    backDis = plan.backDis;
    backTime = plan.backTime;

    stopContent();
    engine::UiTweens::anchorPosX(contentRectTrans.get(), scrollposition - backDis, scrolltime)
        ->setEase(engine::Ease::OutCubic)
        .onComplete([self = engine::Handle<SnapScrollScript>(this)] {
            if (!self || !self->contentRectTrans) {
                return;
            }
            self->isMoving = false;
            self->setItemsOn(true);
            engine::UiTweens::anchorPosX(self->contentRectTrans.get(), self->scrollposition,
                                         self->backTime)
                ->setEase(engine::Ease::InOutSine);
        });
}

void SnapScrollScript::onDestroy() {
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
