#pragma once
// The recycling list view with the game's refresh: every shown row is refreshed now, and the
// list is laid out again on each of the next five frames (rows change height as their text
// settles), refreshed once more on the third.

#include "engine/ui/RecyclingListView.hpp"

class LoopListView : public engine::RecyclingListView {
public:
    static constexpr int RelayoutFrames = 5;
    static constexpr int RefreshAgainAt = 2;

    /// Frames of re-layout still to run.
    int resetPOS = 0;

    void setUp(int count, RowProvider provider);
    void TovoRefreshAllShownItem();

protected:
    void update() override;

private:
    bool setUp_ = false;
};
