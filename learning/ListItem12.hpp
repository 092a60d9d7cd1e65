#pragma once
// The header row of a course in the word list, and the same look pinned to the list's top: the
// course's name on a band coloured by whether the course has words.

#include <functional>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"

class ListItem12 : public engine::Component {
public:
    using ClickHandler = std::function<void(int)>;

    engine::Handle<engine::Label> mText;
    engine::Handle<engine::Image> mBG;
    engine::Handle<engine::Button> mButton;

    /// The course shown (0-based); -1 until set.
    int TreeItemIndex() const { return mTreeItemIndex; }

    /// Binds the row's button; a tap hands the course to the handler, when one is set.
    void Init();
    void SetClickCallBack(ClickHandler handler) { mClickHandler = std::move(handler); }
    /// Records the course and colours the band; a course without words is greyed.
    void SetItemData(int treeIndex, bool expand, bool hasChild);

protected:
    void awake() override;

private:
    void OnButtonClicked();

    int mTreeItemIndex = -1;
    ClickHandler mClickHandler;
    bool bound_ = false;
};
