/*
 * Keeps the page buttons in step with the scroll view. A button press just asks the view to turn,
 * and the view's onPageChanged event then runs ShowButtonsFor, so presses and swipes share one
 * path. start sets the first-page state by hand, before any page event has come.
 */
#include "learning/Window_HowToLearn.hpp"

#include <type_traits>

#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

namespace {

template <class T>
void setActive(const engine::Handle<T>& part, bool active) {
    if (part) {
        // An Object is switched directly, a component through its object; if constexpr drops the
        // other branch, so T needs just the call it uses.
        if constexpr (std::is_same_v<T, engine::Object>) {
            part->setActive(active);
        } else {
            part->object().setActive(active);
        }
    }
}

}  // namespace

void Window_HowToLearn::awake() {
    screen_parts::requireParts(*this, "Window_HowToLearn",
                               {{"Button_NextPage", Button_NextPage},
                                {"Button_PrevPage", Button_PrevPage},
                                {"Button_PrevPage_Grey_GO", Button_PrevPage_Grey_GO},
                                {"Button_Done", Button_Done},
                                {"horizontalSS", horizontalSS}});
}

void Window_HowToLearn::start() {
    setActive(Button_Done, false);
    PlayIllustration();
    setActive(Button_PrevPage, false);
    setActive(Button_PrevPage_Grey_GO, true);
    // Without the scroll view no listener is bound and the window stays in its first-page state.
    if (!horizontalSS) {
        return;
    }
    if (Button_NextPage) {
        Button_NextPage->onClick.add(this, [this] {
            if (horizontalSS) {
                horizontalSS->nextPage();
            }
        });
    }
    if (Button_PrevPage) {
        Button_PrevPage->onClick.add(this, [this] {
            if (horizontalSS) {
                horizontalSS->previousPage();
            }
        });
    }
    horizontalSS->onPageChanged.add(this, [this](int page) {
        ShowButtonsFor(page);
        // Back on the first page, its illustration starts from empty bars again.
        if (page <= 0) {
            PlayIllustration();
        }
    });
}

void Window_HowToLearn::PlayIllustration() {
    if (animation_01) {
        animation_01->PlayAnimation();
    }
}

void Window_HowToLearn::ShowButtonsFor(int page) {
    const bool first = page <= 0;
    // With totalPage 3, page 0 shows the grey previous and next, page 1 previous and next, page 2
    // previous and done.
    const bool last = page >= totalPage - 1;
    setActive(Button_PrevPage, !first);
    setActive(Button_PrevPage_Grey_GO, first);
    setActive(Button_NextPage, !last);
    setActive(Button_Done, last);
}
