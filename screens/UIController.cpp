/*
 * Turns page and window names into resources and loads them under the layers of the main screen.
 * openPage raises the blocker, adds a black overlay and hands over to the fade or the round mask;
 * both append the new page to prevPageGO and take the old one from its front, so between
 * transitions the queue holds the current page. Windows collect in prevWindowGO, which
 * CloseAllWindow empties during a page change. The static entry points reach the controller
 * through me, which awake sets, and return early while it is empty.
 */
#include "screens/UIController.hpp"

#include <utility>

#include "data/DataBaseScript.hpp"
#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "engine/Log.hpp"
#include "engine/Platform.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/ShortNotice.hpp"
#include "screens/StartCoverScript.hpp"

namespace {

constexpr const char* HubPageKey = "index";
constexpr std::string_view CoverPrefix = "Cover";
constexpr float MarginSide = 60;
constexpr float MarginTopCutOut = 140;
constexpr float MarginTop = 60;
constexpr float MarginDownCutOut = 60;
constexpr float MarginDownFull = 30;
constexpr float MarginDown = 0;

void setActive(const engine::Handle<engine::Object>& object, bool active) {
    if (object) {
        object->setActive(active);
    }
}

}  // namespace

void UIController::awake() {
    me = this;
    // The data layer knows no screens; its notices reach the learner through this hook.
    DataBaseScript::SetNoticeHook(&ShortNotice::show);
    setActive(BlockGO, false);
    setActive(WORLD, false);
    SetMargins();
    FillTables();
    // Classes 1 and 2 get their own mask duration; any other class keeps the initial value of
    // time_roundmask.
    if (GameManager::TheDevice == 1) {
        time_roundmask = RoundMaskSecondsTablet;
    } else if (GameManager::TheDevice == 2) {
        time_roundmask = RoundMaskSecondsPhone;
    }
}

void UIController::SetMargins() {
    SideDistance_iPhoneX = SideDistance_iPhoneTall = SideDistance_iPad = MarginSide;
    TopDistance_iPhoneTall = TopDistance_iPad = MarginTop;
    DownDistance_iPhoneTall = DownDistance_iPad = MarginDown;
    // A screen whose safe area is the whole height has no cut-out to keep clear of.
    const bool noCutOut =
        engine::Platform::safeArea().height == static_cast<float>(engine::Platform::screenHeight());
    TopDistance_iPhoneX = noCutOut ? MarginTop : MarginTopCutOut;
    DownDistance_iPhoneX = noCutOut ? MarginDownFull : MarginDownCutOut;
}

// The keys are the names that callers pass to openPage and OpenWindow, so "store" leads to
// "PagePrefab_Store". The start of a window's resource name matters too, because OpenWindow
// chooses the layer by it.
void UIController::FillTables() {
    const std::pair<const char*, const char*> pages[] = {
        {"index", "Index"},           {"store", "Store"},
        {"mission", "Mission"},       {"rank", "Rank"},
        {"upgrade", "Upgrade"},       {"courselist", "CourseList"},
        {"wordlist", "WordList"},     {"onelesson", "OneLesson"},
        {"gamemenu", "GameMenu"},     {"GAME", "GAME"},
        {"passcourse", "PassCourse"}, {"story", "Story"},
        {"credits", "Credits"},       {"news", "News"},
        {"howtouse", "HowToUse"},     {"lottery", "Lottery"},
        {"myword", "MyWord"},         {"getcard", "GetCard"},
        {"tictactoe", "TicTacToe"},   {"tugofwar", "TugOfWar"},
        {"events", "Events"}};
    for (const auto& [key, name] : pages) {
        pagePrefabMapping[key] = std::string("PagePrefab_") + name;
    }
    windowPrefabMapping = {
        {"settings", "WindowPrefab_Settings"},     {"events_info", "WindowPrefab_Events"},
        {"others", "WindowPrefab_Others"},         {"worddetail", "CoverPrefab_WordDetail"},
        {"needtopass", "WindowPrefab_NeedToPass"}, {"username", "WindowPrefab_UserName"},
        {"learnsteps", "WindowPrefab_LearnSteps"}, {"encourage", "WindowPrefab_Encourage"},
        {"lessontype", "WindowPrefab_LessonType"}, {"games", "WindowPrefab_Games"},
        {"widget", "WindowPrefab_Widget"},         {"upload", "WindowPrefab_Upload"},
        {"download", "WindowPrefab_Download"}};
    for (const char* name : {"BackGround_Desert", "BackGround_WoodHouse", "BackGround_WinterHouse",
                             "BackGround_Library", "BackGround_SkyPlatform", "BackGround_Sunset",
                             "BackGround_LanguageBridge", "BackGround_UnderTheSea"}) {
        bgPrefabMapping.emplace(name, name);
    }
}

void UIController::start() {
    // The hub comes up without a transition: the start cover hides the screen meanwhile.
    loadUnder(pageResource(HubPageKey), PAGE_TRANS.get(), [this](engine::Object* page) {
        // This first entry is the page that the first openPage will take from the front as the one
        // to leave.
        prevPageGO.emplace_back(page);
        if (SCS) {
            SCS->FadeSelf();
        }
    });
}

// An unknown key gives an empty string, which openPage and loadUnder take as nothing to open.
std::string UIController::pageResource(std::string_view page) const {
    auto it = pagePrefabMapping.find(page);
    return it == pagePrefabMapping.end() ? std::string() : it->second;
}

std::string UIController::windowResource(std::string_view window) const {
    auto it = windowPrefabMapping.find(window);
    return it == windowPrefabMapping.end() ? std::string() : it->second;
}

// Returns true once a load has been started, not when it has finished. With an empty name or a
// resource missing from the catalogue it returns false and ready is not called; ready also stays
// uncalled when the load delivers no instance, so callers can use the pointer unchecked.
bool UIController::loadUnder(const std::string& resource, engine::Object* layer,
                             std::function<void(engine::Object*)> ready) {
    if (resource.empty()) {
        return false;
    }
    if (!engine::ResourceCatalog::has(resource)) {
        engine::Log::error("screen not built yet: " + resource);
        return false;
    }
    engine::ResourceCatalog::instantiateAsync(
        resource, layer,
        [ready = std::move(ready)](engine::Object* instance) {
            if (instance != nullptr) {
                ready(instance);
            }
        },
        this);
    return true;
}

void UIController::openPage(std::string_view page, engine::Object* /*closePageGO*/, int type) {
    if (!me) {
        return;
    }
    UIController& self = *me;
    const std::string resource = self.pageResource(page);
    if (resource.empty()) {
        return;
    }
    // Checked here although loadUnder checks it again: after this point the blocker goes up, and
    // it comes down only at the end of a transition, which a missing page would not reach.
    if (!engine::ResourceCatalog::has(resource)) {
        engine::Log::error("screen not built yet: " + resource);
        return;
    }
    GameManager::SaveRecorod("Open Page", page);
    self.nowPage = std::string(page);
    setActive(self.BlockGO, true);

    engine::Object* overlay =
        engine::ResourceCatalog::instantiate(self.ImagePrefab_Black, self.BLACK_TRANS.get());
    // An empty handle is allowed: the fade then swaps the pages without going through black, and
    // the round mask skips the dimming.
    self.Image_Black_CG =
        overlay != nullptr ? overlay->getComponent<engine::CanvasGroup>() : nullptr;
    if (self.Image_Black_CG) {
        self.Image_Black_CG->alpha = 0;
    }
    // Any type other than TransitionRoundMask gets the fade.
    if (type == TransitionRoundMask) {
        self.openPageRoundMask(resource);
    } else {
        self.openPageFade(resource);
    }
}

void UIController::openPageFade(const std::string& resource) {
    // The steps below keep their own handle, because the next openPage puts its overlay into the
    // member.
    engine::Handle<engine::CanvasGroup> overlay = Image_Black_CG;
    ObjectInSceenInfo::getTweener(FadeLoadDelay)->onComplete(this, [this, overlay, resource] {
        // The page loads only while this controller lives, so what follows may use it.
        loadUnder(resource, PAGE_TRANS.get(), [this, overlay](engine::Object* page) {
            // With page A open the queue becomes A, B; showPage later takes A from the front and
            // leaves B as the current page. B stays hidden until then, so it does not appear
            // before the screen is black.
            prevPageGO.emplace_back(page);
            page->setActive(false);
            page->setSiblingIndex(1);
            engine::Handle<engine::Object> incoming = page;
            // Normally runs when the overlay has become opaque, so the closing windows and the
            // exchange of pages are not seen. The old page is only hidden here; its release waits
            // for finish, after the fade.
            auto showPage = [this, overlay, incoming] {
                CloseAllWindow();
                setActive(incoming, true);
                engine::Handle<engine::Object> leaving = prevPageGO.front();
                prevPageGO.pop_front();
                setActive(leaving, false);
                // Both ways out of showPage end here, with or without a fade, so the blocker comes
                // off and the old page is released in either case.
                auto finish = [this, overlay, leaving] {
                    hideBlocker();
                    if (leaving) {
                        engine::ResourceCatalog::release(leaving.get());
                    }
                    if (overlay) {
                        engine::Object::destroy(&overlay->object());
                    }
                };
                auto* image = overlay ? overlay->object().getComponent<engine::Image>() : nullptr;
                if (image == nullptr) {
                    finish();
                    return;
                }
                // Fades the image's own alpha while the group stays at 1, the reverse of the way
                // in, where the group's alpha rose from 0.
                engine::UiTweens::fade(image, 0, FadeFromBlackSeconds)
                    ->setDelay(FadeFromBlackDelay)
                    .onComplete(this, finish);
            };
            if (!overlay) {
                showPage();
                return;
            }
            overlay->alpha = 0;
            engine::UiTweens::fade(overlay.get(), 1, FadeToBlackSeconds)
                ->onComplete(this, showPage);
        });
    });
}

// Two sequences run side by side: the overlay dims, flashes and destroys itself, while the mask
// closes, hides the loading and opens again. Only the mask's sequence loads the page and lifts the
// blocker; the overlay is decoration and may be absent.
void UIController::openPageRoundMask(const std::string& resource) {
    if (engine::CanvasGroup* group = Image_Black_CG.get()) {
        engine::Tweens::kill(group);
        engine::UiTweens::fade(group, MaskOverlayDimAlpha, MaskOverlayDimSeconds)
            ->setDelay(MaskOverlayDimDelay)
            .onComplete(group, [group] {
                // The getter returns a constant instead of the current alpha, so this stage starts
                // from MaskOverlayFlashAlpha whatever the dimming left, and falls to 0.
                engine::Tweens::to([] { return MaskOverlayFlashAlpha; },
                                   [group](float a) { group->alpha = a; }, 0,
                                   MaskOverlayFlashSeconds, group)
                    ->setDelay(MaskOverlayFlashDelay)
                    .onComplete(group, [group] { engine::Object::destroy(&group->object()); });
            });
    }

    engine::Tweens::kill(MaskTrans.get());
    setActive(MaskFinalGO, false);
    // The open scale is set before the mask is shown, so a mask left at another size by an earlier
    // run does not appear that way.
    setMaskScale(MaskOpenScale);
    engine::Tweens::timer(0)->onComplete(this, [this, resource] {
        if (!MaskTrans) {
            return;
        }
        setActive(MaskGO, true);
        engine::Tweens::scaleTo(MaskTrans.get(), {MaskClosedScale, MaskClosedScale, 1},
                                time_roundmask)
            ->setDelay(MaskShrinkDelay)
            .onComplete(this, [this, resource] {
                setActive(MaskFinalGO, true);
                ObjectInSceenInfo::getTweener(MaskClosedHold)->onComplete(this, [this, resource] {
                    // The windows close and the page loads behind the closed mask. Its reopening
                    // starts in the load's callback, so a slow load simply keeps the mask closed
                    // for longer.
                    CloseAllWindow();
                    loadUnder(resource, PAGE_TRANS.get(), [this](engine::Object* page) {
                        prevPageGO.emplace_back(page);
                        engine::Handle<engine::Object> leaving = prevPageGO.front();
                        prevPageGO.pop_front();
                        // Unlike in the fade, the old page can be released right away, because the
                        // closed mask hides the change.
                        if (leaving) {
                            engine::ResourceCatalog::release(leaving.get());
                        }
                        // Without a mask there is no reopening to wait for, so the blocker comes
                        // off here.
                        if (!MaskTrans) {
                            hideBlocker();
                            return;
                        }
                        // MaskFinalGO goes when the growth starts, but MaskGO and the blocker stay
                        // until it has ended, so input is held back for the whole reopening.
                        engine::Tweens::scaleTo(MaskTrans.get(), {MaskOpenScale, MaskOpenScale, 5},
                                                time_roundmask + MaskGrowExtra)
                            ->setDelay(MaskGrowDelay)
                            .onStart(this, [this] { setActive(MaskFinalGO, false); })
                            .onComplete(this, [this] {
                                setActive(MaskGO, false);
                                hideBlocker();
                            });
                    });
                });
            });
    });
}

void UIController::setMaskScale(float scale, float z) {
    if (MaskTrans) {
        MaskTrans->setLocalScale({scale, scale, z});
    }
}

void UIController::hideBlocker() {
    setActive(BlockGO, false);
}

void UIController::OpenWindow(std::string_view window) {
    if (!me) {
        engine::Log::debug("no main screen for the window " + std::string(window));
        return;
    }
    UIController& self = *me;
    const std::string resource = self.windowResource(window);
    if (resource.empty()) {
        return;
    }
    // "CoverPrefab_WordDetail" starts with the prefix and goes to the cover layer;
    // "WindowPrefab_Settings" goes to the window layer.
    engine::Object* layer = std::string_view(resource).starts_with(CoverPrefix)
                                ? self.COVER_TRANS.get()
                                : self.WINDOW_TRANS.get();
    // The window loads only while the controller lives.
    self.loadUnder(resource, layer, [controller = &self](engine::Object* instance) {
        // A window joins the queue only when its instance has arrived, so CloseAllWindow deals
        // with those loaded by then.
        controller->prevWindowGO.emplace_back(instance);
    });
}

void UIController::CloseAllWindow() {
    if (!me) {
        return;
    }
    auto& queue = me->prevWindowGO;
    while (!queue.empty()) {
        // A window may have destroyed itself already; its entry stays until now.
        engine::Handle<engine::Object> window = queue.front();
        // The entry leaves the queue before its window is released, so the loop moves on even when
        // the handle is empty.
        queue.pop_front();
        if (window) {
            engine::ResourceCatalog::release(window.get());
        }
    }
}

void UIController::Vibrate(std::string_view /*type*/) {}

void UIController::OpenNoInternetSign() {
    if (!me || !me->NoInternetSign_GO || !me->NoInternetSign_CG) {
        engine::Log::debug("no main screen for the no-internet sign");
        return;
    }
    engine::Handle<engine::Object> sign = me->NoInternetSign_GO;
    engine::Handle<engine::CanvasGroup> group = me->NoInternetSign_CG;
    // A repeated call restarts the sign from transparent instead of running two fades at once. The
    // full course is a fade in, a hold of SignHoldSeconds and a fade out, after which the object
    // is switched off. The steps use copied handles, so they do not need me again.
    engine::Tweens::kill(group.get());
    group->alpha = 0;
    sign->setActive(true);
    engine::UiTweens::fade(group.get(), 1, SignFadeSeconds)->onComplete([sign, group] {
        engine::UiTweens::fade(group.get(), 0, SignFadeSeconds)
            ->setDelay(SignHoldSeconds)
            .onComplete([sign] { setActive(sign, false); });
    });
}
