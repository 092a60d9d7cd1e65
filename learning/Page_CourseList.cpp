/*
 * Fills the course page of the selected book and plays back the result of the lesson just
 * finished. start() asks for the book's record before reading the passed count, sets up the two
 * button blocks with it, and then scrolls by way of the shared button list. The pass statics act
 * as a message from the finished lesson: start() shows them as a window or as feedback on a
 * button, then clears them. Scrolling, feedback and the cover's fade run on timers after start()
 * has returned, so their callbacks check or are tied to the objects they use.
 */
#include "learning/Page_CourseList.hpp"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "data/Constants.hpp"
#include "data/DataBaseScript.hpp"
#include "data/Data_Level.hpp"
#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "engine/Log.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"
#include "learning/Item_CourseListBlock.hpp"
#include "learning/Window_PassInfo.hpp"
#include "learning/courseButtonScript.hpp"
#include "screens/Page_Index.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/ScreenParts.hpp"
#include "screens/UIController.hpp"

namespace {

using screen_parts::setShown;

constexpr int FirstBlockEnd = 4;
constexpr int ThreeStars = 3;

/// The button of a 0-based index in the open page, or empty.
engine::Handle<courseButtonScript> buttonAt(int i) {
    const auto& list = Page_CourseList::courseButtonScriptList;
    // An index outside the list is normal input here: with no course passed, start() asks for -1
    // and gets an empty handle.
    if (i < 0 || i >= static_cast<int>(list.size())) {
        return nullptr;
    }
    return list[static_cast<size_t>(i)];
}

}  // namespace

void Page_CourseList::awake() {
    screen_parts::requireParts(*this, "Page_CourseList",
                               {{"titleUGUI", titleUGUI},
                                {"closeButtons", closeButtons},
                                {"openPageButton_WordList", openPageButton_WordList},
                                {"courseListBlockVUp", courseListBlockVUp},
                                {"courseListBlockVDown", courseListBlockVDown},
                                {"loadingCoverCG", loadingCoverCG},
                                {"ScrollContent_RectTrans", ScrollContent_RectTrans},
                                {"Window_PassInfo_Script", Window_PassInfo_Script},
                                {"Pass_New_GO", Pass_New_GO},
                                {"Pass_Old_GO", Pass_Old_GO}});
}

// Without a book, or with a learner's list, it returns before anything is filled or bound, and the
// pass statics keep their values.
void Page_CourseList::start() {
    const std::optional<Data_Level>& book = Page_Index::selectedBookLevel;
    // A learner's list has no course grid.
    if (!book || Constants::IsSpecialBook(book->id)) {
        return;
    }
    GameManager::SaveRecorod("CourseList: " + book->name, "");
    // Comes before course_passed is read below, so that the blocks are set up from the count as it
    // stands after this call.
    if (DataBaseScript::me) {
        DataBaseScript::me->SelectLevelRecord(book->id, book->total_courses, true);
    }
    if (titleUGUI) {
        titleUGUI->setText(book->name);
    }

    const int courses = book->total_courses;
    const int passed = Data_Level::course_passed;
    // The two blocks together cover the courses without a gap: for a book of 20, this one takes 1
    // to 4 and the next one 5 to 20.
    if (courseListBlockVUp) {
        courseListBlockVUp->Init(1, FirstBlockEnd, passed);
    }
    if (courseListBlockVDown) {
        courseListBlockVDown->Init(FirstBlockEnd + 1, courses, passed);
    }
    FitGridToWidth();
    FadeCover();

    engine::Object* self = &object();
    for (const auto& close : closeButtons) {
        close->onClick.add(this, [self] {
            UIController::openPage(Constants::index, self, UIController::TransitionFadeBlack);
        });
    }
    openPageButton_WordList->onClick.add(this, [self] {
        UIController::openPage(Constants::wordlist, self, UIController::TransitionFadeBlack);
    });

    const int buttons = static_cast<int>(courseButtonScriptList.size());
    // The passed count can run past the last button, so the target is capped: 61 passed with 60
    // buttons gives min(60, 59), which is the last index.
    ScrollTo(std::min(passed - 1, buttons - 1), courses);

    if (last_passed_course >= 0) {
        // A newly unlocked course numbered one past the last has no button to highlight, since the
        // whole book is passed; the information window opens instead. Any other value names a
        // course in the grid, which gets the animation and a scroll of its own.
        if (is_new_passed && last_passed_course == courses + 1) {
            engine::Log::debug("ShowAllPassedInfo");
            if (Window_PassInfo_Script) {
                Window_PassInfo_Script->OpenInfo(book->id, true);
            }
        } else {
            engine::Log::debug("ShowPassAnimation");
            ShowPassAnimation();
            ScrollTo(last_passed_course - 1, courses);
        }
        // Cleared once used, as the statics outlive the page and would replay the feedback at the
        // next opening. ShowPassAnimation reads both, so the reset has to come after it.
        last_passed_course = -1;
        is_new_passed = false;
    }
    CheckEncourage();
}

void Page_CourseList::FitGridToWidth() {
    engine::Object* content =
        ScrollContent_RectTrans ? &ScrollContent_RectTrans->object() : nullptr;
    engine::Object* view = content != nullptr ? content->parent() : nullptr;
    if (view == nullptr || !courseListBlockVUp) {
        return;
    }
    // A window narrower than the class's screens would cut the last column off. The view is
    // scaled as a whole, grid and scroll together, so the scroll offsets keep their meaning.
    auto& viewRect = engine::RectTransform::of(*view);
    const engine::Rect shown = viewRect.rect();
    const float row = courseListBlockVUp->RowWidth();
    // Nothing to do when the row fits. A view without width is left alone as well, because the
    // scale is used as a divisor below.
    if (row <= shown.width || shown.width <= 0) {
        return;
    }
    const float scale = shown.width / row;
    // The content stays where it was in the larger view, at the top.
    const engine::Vec2 contentAt = ScrollContent_RectTrans->anchoredPosition();
    // Enlarging the view by the inverse of the scale keeps its size on screen. For a row of 800 in
    // a view 600 wide the scale is 0.75: the view becomes 800 wide and, scaled, still covers 600.
    viewRect.setSize({shown.width / scale, shown.height / scale});
    view->setLocalScale({scale, scale, 1});
    ScrollContent_RectTrans->setAnchoredPosition(contentAt);
}

// Holds the cover for 0.75 s, fades it out in 0.25 s and then destroys its object, so that it no
// longer lies over the grid.
void Page_CourseList::FadeCover() {
    if (!loadingCoverCG) {
        return;
    }
    engine::CanvasGroup* cover = loadingCoverCG.get();
    engine::Tweens::kill(cover);
    cover->alpha = 1;
    // The fade belongs to the cover, so it ends with it.
    engine::UiTweens::fade(cover, 1, 0)->onComplete([cover = loadingCoverCG] {
        if (!cover) {
            return;
        }
        engine::UiTweens::fade(cover.get(), 0, CoverFadeSeconds)
            ->setDelay(CoverHoldSeconds)
            .onComplete([cover] {
                if (cover) {
                    engine::Object::destroy(&cover->object());
                }
            });
    });
}

void Page_CourseList::ScrollTo(int t, int courses) {
    float offset = ScrollOffset;
    // With 60 courses the limit is 44, so a target of 50 becomes 44 and the last 16 buttons fill
    // the view. A book of fewer than 16 courses gives a negative target, which the callback treats
    // as no scroll.
    if (t > courses - ButtonsInView) {
        if (GameManager::TheDevice == ObjectInSceenInfo::iPhoneX) {
            offset = ScrollOffsetLongPhone;
        }
        t = courses - ButtonsInView;
    }
    // After the delay the grid has been laid out, so the button's position is known.
    ObjectInSceenInfo::getTweener(ScrollDelay)->onComplete(this, [this, t, offset] {
        engine::RectTransform* content = ScrollContent_RectTrans.get();
        if (content == nullptr) {
            return;
        }
        engine::Tweens::kill(content);
        engine::Tweens::kill(&content->object());
        const engine::Handle<courseButtonScript> target = buttonAt(t);
        // The first 16 buttons are visible without scrolling, so the content stays where it is.
        if (t < ButtonsInView || !target) {
            return;
        }
        // Positions in the grid run downwards as negative numbers. A button at -1500 gives 1500 -
        // 240 = 1260, or 1320 with the long phone's offset of 180.
        const float y = -target->object().localPosition().y - offset;
        content->setAnchoredPosition({content->anchoredPosition().x, y});
    });
}

// Takes the course from last_passed_course, so it must run before start() resets it. The callbacks
// carry copies of the handles they need and are tied to the target button, not to the page.
void Page_CourseList::ShowPassAnimation() {
    const engine::Handle<courseButtonScript> target = buttonAt(last_passed_course - 1);
    if (!target) {
        return;
    }
    // Shows one feedback object over the button and hides the other.
    // Called back only while the button lives.
    const auto showOver = [target](const engine::Handle<engine::Object>& shown,
                                   const engine::Handle<engine::Object>& hidden) {
        if (shown) {
            shown->setPosition(target->object().position());
            // The grid sizes the buttons by device class; the feedback covers its button.
            const engine::Rect button = engine::RectTransform::of(target->object()).rect();
            engine::RectTransform::of(*shown).setSize({button.width, button.height});
        }
        setShown(shown, true);
        setShown(hidden, false);
    };
    // For a new course the button's animation starts at once and the feedback object follows after
    // 0.25 s. For a replayed one both wait 0.1 s and start together.
    if (is_new_passed) {
        target->Pass_NewAnimation();
        ObjectInSceenInfo::getTweener(NewPassDelay)
            ->onComplete(target.get(), [showOver, shown = Pass_New_GO, hidden = Pass_Old_GO] {
                showOver(shown, hidden);
            });
    } else {
        ObjectInSceenInfo::getTweener(OldPassDelay)
            ->onComplete(target.get(),
                         [showOver, target, shown = Pass_Old_GO, hidden = Pass_New_GO] {
                             target->Pass_OldAnimation();
                             showOver(shown, hidden);
                         });
    }
}

void Page_CourseList::CheckEncourage() {
    if (GameManager::hasShowEncourage) {
        return;
    }
    // Counts the scores equal to three: {3, 2, 3} gives 2 and earns the encouragement, {3, 2, 2}
    // gives 1 and does not.
    const auto threeStars =
        std::count(Data_Level::scores.begin(), Data_Level::scores.end(), ThreeStars);
    if (threeStars < EncourageThreeStarCourses) {
        return;
    }
    // Raised in memory before the window opens, so the encouragement is not repeated in this run
    // even when there is no database to save it to.
    GameManager::hasShowEncourage = true;
    UIController::OpenWindow(Constants::encourage);
    if (DataBaseScript::me) {
        DataBaseScript::me->SaveUserValue(Constants::User_hasShowEncourage, "1");
    }
}

void Page_CourseList::onDestroy() {
    if (loadingCoverCG) {
        engine::Tweens::kill(loadingCoverCG.get());
    }
    // Only this page's buttons: a page opened in its place may have filled the list already.
    const engine::Object* self = &object();
    // The list is static and outlives the page, so the page takes its own buttons out, along with
    // handles that are already empty.
    std::erase_if(courseButtonScriptList, [self](const engine::Handle<courseButtonScript>& b) {
        return !b || b->object().isDescendantOf(self);
    });
}
