#include "learning/ListItem12.hpp"

#include "data/GameManager.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/Theme.hpp"

namespace {

namespace theme = screens::theme;

constexpr engine::Color kWithWords = theme::rgb(24, 91, 137);
constexpr engine::Color kWithWordsDark = theme::rgb(16, 179, 190);
constexpr engine::Color kEmpty = theme::rgb(207, 223, 230);
constexpr engine::Color kEmptyDark = theme::rgb(207, 223, 230, 64.0f / 255);

// The name keeps 4.5:1 contrast on each band: white on the deep blue and on the dimmed grey of
// the dark page, near-black on the bright teal and on the light grey.
constexpr engine::Color kInkOnDeep = theme::White;
constexpr engine::Color kInkOnBright = theme::rgb(20, 33, 41);

}  // namespace

void ListItem12::awake() {
    screen_parts::requireParts(*this, "ListItem12",
                               {{"mText", mText}, {"mBG", mBG}, {"mButton", mButton}});
}

void ListItem12::Init() {
    if (bound_ || !mButton) {
        return;
    }
    bound_ = true;
    mButton->onClick.add(this, [this] { OnButtonClicked(); });
}

void ListItem12::OnButtonClicked() {
    if (mClickHandler) {
        mClickHandler(mTreeItemIndex);
    }
}

void ListItem12::SetItemData(int treeIndex, bool /*expand*/, bool hasChild) {
    mTreeItemIndex = treeIndex;
    const bool dark = GameManager::isDarkMode;
    if (mBG) {
        mBG->setColor(hasChild ? (dark ? kWithWordsDark : kWithWords)
                               : (dark ? kEmptyDark : kEmpty));
    }
    if (mText) {
        const bool brightBand = hasChild ? dark : !dark;
        mText->setColor(brightBand ? kInkOnBright : kInkOnDeep);
    }
}
