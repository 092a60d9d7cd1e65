#pragma once
// One row of the missions page: the mission's text and progress, its look by status, the ad of
// the ad mission and the claim of the reward.

#include <string>
#include <vector>

#include "data/Data_Mission.hpp"
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace engine

class Item_Mission : public engine::Component {
public:
    /// The alpha of every group of a row whose reward was collected today.
    static constexpr float DoneAlpha = 0.6f;
    static constexpr int GoldReward = 200;
    static constexpr int DiamondReward = 20;
    static constexpr int FewCards = 3;
    static constexpr int ManyCards = 5;
    /// The days mission 11 counts, as its text names them.
    static constexpr int UseDays = 5;

    /// The mission shown, set by Init.
    int id = 0;

    std::vector<engine::Handle<engine::CanvasGroup>> CG;
    engine::Handle<engine::Object> LockGO;
    engine::Handle<engine::Object> DoneGO;
    engine::Handle<engine::Button> PlayButton;
    engine::Handle<engine::Button> GetButton;
    engine::Handle<engine::Label> descriptionText;
    engine::Handle<engine::Image> iconBG;
    engine::Handle<engine::Image> iconImg;
    engine::Handle<engine::Label> Text_Gold;
    engine::Handle<engine::Label> Text_Diamond;
    engine::Handle<engine::Label> Text_Special;
    /// At least 4: 0 the gold amount, 1 the diamond and card amounts, 3 the done look's ink.
    std::vector<engine::Color> color;
    std::vector<engine::Handle<engine::Object>> bgGOs;
    engine::Handle<engine::Image> goldImage;
    engine::Handle<engine::Image> diamondImage;
    /// Pictures of the reward images: 0 normal, 1 done.
    std::vector<std::string> goldSP;
    std::vector<std::string> diamondSP;
    // Parts of the row resource that stay as they are built.
    engine::Handle<engine::Object> shadowGO;
    engine::Handle<engine::Object> GoldGO;
    engine::Handle<engine::Object> DiamondGO;
    engine::Handle<engine::Object> SpecialGO;

    /// The row text of a mission record in a status; empty for the daily gift, whose text is
    /// the resource's.
    static std::string Description(const Data_Mission& record, int status);

    /// Shows mission id from its record: the text and the look of its status.
    void Init(int id);
    /// The look of a status; other values change nothing.
    void SetStatus(int status);

protected:
    void awake() override;
    void start() override;

private:
    void WatchAd();
    void Claim();
    /// Grants the gold or diamonds of the row's mission through the page's currency display.
    void GrantCurrency();
    /// Draws the cards of missions 9 to 11 on the card page.
    void OpenCardPage();
};
