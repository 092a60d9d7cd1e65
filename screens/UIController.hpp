#pragma once
// The manager of the main screen: one page at a time and windows stacked over it, both named by
// short keys; the two page transitions, the tap blocker, the busy cover, the no-internet sign, the
// device margins, the theme colours and the references of the battle world.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace engine {
class Canvas;
class CanvasGroup;
}  // namespace engine
class BattleCamera;
class LoadingCoverScript;
class StartCoverScript;

class UIController : public engine::Component {
public:
    /// Page transitions that callers pass to openPage.
    static constexpr int TransitionRoundMask = 0;
    static constexpr int TransitionFadeBlack = 4;

    // Fade through black.
    static constexpr float FadeLoadDelay = 0.415f;
    static constexpr float FadeToBlackSeconds = 0.4f;
    static constexpr float FadeFromBlackDelay = 0.2f;
    static constexpr float FadeFromBlackSeconds = 0.2f;
    // Round mask.
    static constexpr float MaskOpenScale = 3.5f;
    static constexpr float MaskClosedScale = 0.005f;
    static constexpr float MaskShrinkDelay = 0.3f;
    static constexpr float MaskClosedHold = 0.05f;
    static constexpr float MaskGrowDelay = 0.5f;
    static constexpr float MaskGrowExtra = 0.05f;
    static constexpr float MaskOverlayDimDelay = 0.2f;
    static constexpr float MaskOverlayDimSeconds = 0.3f;
    static constexpr float MaskOverlayDimAlpha = 0.2f;
    static constexpr float MaskOverlayFlashDelay = 0.4f;
    static constexpr float MaskOverlayFlashAlpha = 0.5f;
    static constexpr float MaskOverlayFlashSeconds = 0.6f;
    static constexpr float RoundMaskSecondsDefault = 0.35f;
    static constexpr float RoundMaskSecondsPhone = 0.3f;
    static constexpr float RoundMaskSecondsTablet = 0.28f;
    // No-internet sign.
    static constexpr float SignFadeSeconds = 0.25f;
    static constexpr float SignHoldSeconds = 1.0f;

    /// The main screen's manager, set when it is created.
    static inline engine::Handle<UIController> me;

    // Layers, set in the main screen.
    engine::Handle<engine::Object> PAGE_TRANS;
    engine::Handle<engine::Object> WINDOW_TRANS;
    engine::Handle<engine::Object> COVER_TRANS;
    engine::Handle<engine::Object> BLACK_TRANS;

    // Transition objects, set in the main screen.
    engine::Handle<engine::Object> BlockGO;
    /// Resource name of the black overlay copied for every page change.
    std::string ImagePrefab_Black = "ImagePrefab_Black";
    engine::Handle<engine::Object> MaskGO;
    engine::Handle<engine::Object> MaskTrans;
    engine::Handle<engine::Object> MaskFinalGO;
    engine::Handle<StartCoverScript> SCS;
    /// The group alpha of the overlay created last.
    engine::Handle<engine::CanvasGroup> Image_Black_CG;

    float time_roundmask = RoundMaskSecondsDefault;
    std::string nowPage;
    /// Where to go back to; pages write and read it themselves.
    static inline std::string prevPage;
    std::deque<engine::Handle<engine::Object>> prevPageGO;
    std::deque<engine::Handle<engine::Object>> prevWindowGO;

    std::map<std::string, std::string, std::less<>> bgPrefabMapping;
    /// The background key of each island id.
    std::vector<std::string> bg_Names;

    // Device margin candidates, in reference units, and the chosen ones.
    float SideDistance_iPhoneX = 0, SideDistance_iPhoneTall = 0, SideDistance_iPad = 0;
    float TopDistance_iPhoneX = 0, TopDistance_iPhoneTall = 0, TopDistance_iPad = 0;
    float DownDistance_iPhoneX = 0, DownDistance_iPhoneTall = 0, DownDistance_iPad = 0;
    float SideDistance = 0;
    float TopDistance = 0;
    float DownDistance = 0;
    static constexpr float DefaultLargerSize = 2436;
    float TheLargerSize = DefaultLargerSize;

    engine::Color MainColor1, MainColor2, MainColor3, MainColor4;

    // The battle world, set in the main screen.
    engine::Handle<engine::Object> WORLD;
    engine::Handle<engine::Object> cameraTrans;
    /// The touch-driven camera, which also carries its touch input switch.
    engine::Handle<BattleCamera> touchCamera;
    engine::Handle<engine::Object> SoldierParent, HitBloodParent, HitEffectParent, SoulParent;
    /// Resource names of the damage number and the heal sign.
    std::string hitBloodGO, healBloodGO;
    /// Resource names of the hits' effects; element 1 is a super power's hit.
    std::vector<std::string> SP_hitGO;
    /// Resource names of the souls of a fallen hero and a fallen enemy.
    std::string Soul_Me, Soul_Enemy;
    /// Resource names of the super powers' effects.
    std::string SP_Missile, SP_Bomb, SP_Series, SP_Heal;
    engine::Handle<engine::Canvas> CANVAS;

    engine::Handle<LoadingCoverScript> loadingScript;
    engine::Handle<engine::Object> NoInternetSign_GO;
    engine::Handle<engine::CanvasGroup> NoInternetSign_CG;

    /// Replaces the shown page by the page of that key, through black (4) or the round mask (0).
    /// The leaving page is always the oldest in the page queue, so closePageGO is not used.
    static void openPage(std::string_view page, engine::Object* closePageGO, int type);
    /// Opens the window of that key over the shown page.
    static void OpenWindow(std::string_view window);
    /// Releases every window opened by key, oldest first.
    static void CloseAllWindow();
    /// The haptic hook; desktops have no vibration.
    static void Vibrate(std::string_view type);
    /// Shows the no-internet sign for a moment; safe to call when no main screen exists.
    static void OpenNoInternetSign();

    /// The resource of a key, empty when the table has no row.
    std::string pageResource(std::string_view page) const;
    std::string windowResource(std::string_view window) const;

protected:
    void awake() override;
    void start() override;

private:
    void SetMargins();
    void FillTables();
    void openPageFade(const std::string& resource);
    void openPageRoundMask(const std::string& resource);
    /// Loads a page or window resource under a layer, handing the instance on when ready if this
    /// controller still lives; an unbuilt resource is logged and skipped.
    bool loadUnder(const std::string& resource, engine::Object* layer,
                   std::function<void(engine::Object*)> ready);
    void setMaskScale(float scale, float z = 1);
    void hideBlocker();

    std::map<std::string, std::string, std::less<>> pagePrefabMapping;
    std::map<std::string, std::string, std::less<>> windowPrefabMapping;
};
