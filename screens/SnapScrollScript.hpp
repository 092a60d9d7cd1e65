#pragma once
// A hub carousel: follows its content while it moves, tells which page is in the middle, and when
// the finger lifts throws the content to a page chosen from the speed of the last movement,
// overshooting a little and settling back.

#include <string>
#include <vector>

#include "data/Data_Level.hpp"
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace engine {
class Label;
class RectTransform;
class ScrollRect;
}  // namespace engine
class ButtonScript_Island;

class SnapScrollScript : public engine::Component, public engine::PointerReceiver {
public:
    /// Where a release sends the content.
    struct SnapPlan {
        int currentPage = 0;  // the page nearest the middle at the release
        int movePageNum = 0;  // pages to move; positive toward lower pages
        int targetPage = 0;
        float scrollposition = 0;  // content x of the target page
        float scrolltime = 0;
        float backDis = 0;  // overshoot beyond the target, against the sign of the page move
        float backTime = 0;
    };
    /// The snap for a content at contentX that moved by delta in the last fixed step; the content
    /// holds childCount children, two of them besides the pages.
    static SnapPlan PlanSnap(float contentX, float delta, float itemwidth, int childCount);
    /// The page whose x is nearest to contentX, halves to the even page.
    static int NearestPage(float contentX, float itemwidth);

    engine::Handle<engine::RectTransform> contentRectTrans;
    engine::Handle<engine::ScrollRect> scrollRect;
    std::vector<engine::Handle<ButtonScript_Island>> buttonScripts_island;
    float itemwidth = 225;
    int currentPage = 0;
    int tempCurrentPage = 0;
    float thedelta = 0;
    float contentRectTrans_prevX = 0;
    float middleX = 0;
    int movePageNum = 0;
    float tempmovePageNum = 0;
    float scrollposition = 0;
    float scrolltime = 0;
    float backDis = 0;
    float backTime = 0;
    bool isMoving = false;
    bool isInit = false;
    bool isBook = false;
    int lastSelected = 0;
    std::vector<std::string> titles;
    engine::Handle<engine::Label> TitleText;  // may be empty

    /// Prepares the carousel before its view is shown.
    void Init(const std::vector<Data_Level>& levels, int lastSelected, bool isBook);
    /// Moves the content to page over time seconds, tracking it; the page change is applied at
    /// the end.
    void goToPage(int page, float time);
    /// Applies a change of the page in the middle.
    void changeDo(int page);
    /// Throws the content to the page chosen from the last movement.
    void StopScrollingDO();

    // A drag reaches only the receivers that take its beginning, which counts as its first step.
    unsigned pointerEvents() const override { return Down | Up | BeginDrag | Drag | EndDrag; }
    void onPointerDown(engine::PointerEvent& event) override;
    void onPointerUp(engine::PointerEvent& event) override;
    void onBeginDrag(engine::PointerEvent& event) override { onDrag(event); }
    void onDrag(engine::PointerEvent& event) override;
    void onEndDrag(engine::PointerEvent& event) override;

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void fixedUpdate() override;
    void onDestroy() override;

private:
    /// Where the pointer stood along the carousel, and in which frame.
    struct PointerSample {
        double time = 0;
        float x = 0;
    };

    float contentX() const;
    float pointerX(const engine::PointerEvent& event) const;
    void samplePointer(const engine::PointerEvent& event);
    /// The release speed as the movement of one fixed step.
    float releaseDelta() const;
    /// The tracked part of a move ends on the target page: the label names it.
    void arriveAt(int page);
    void setItemsOn(bool on);
    void stopContent();

    // The pointer's last two moves in different frames: a mouse may report a slow drag in a few
    // moves far apart, and its speed is their distance over the time between them.
    PointerSample previousMove_;
    PointerSample lastMove_;
};
