// The ranking row: a dark card with the place at its left, a medal beside it for the first three
// places, the name, and the value at its right; the learner's own row is marked by a bright
// stripe at its left edge and shows its name in the own-row cyan, which reads on the dark card.

#include <memory>
#include <string>

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/ListViewRow.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Item_Rank.hpp"

namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;
using namespace screen_build;

constexpr float kRowHeight = 170;
constexpr Vec2 kCardInset{0, 14};
constexpr float kRankWidth = 120;
constexpr float kMedalSide = 90;
constexpr float kNameLeft = kRankWidth + kMedalSide + 30;
constexpr float kNumWidth = 200;
constexpr float kStripeWidth = 14;
constexpr float kTextInset = 24;
// 14 px or more at the default window.
constexpr float kRankFont = 48;
constexpr float kNameFont = 40;
constexpr float kSmallestName = 38;

constexpr engine::Color kCard = theme::DarkSurface;
constexpr engine::Color kOwnStripe = theme::rgb(0x11, 0xD2, 0xDB);
constexpr engine::Color kInk = theme::White;

std::unique_ptr<Object> buildRankRow() {
    auto root = Object::createDetached(Item_Rank::Template);
    auto& rect = engine::RectTransform::of(*root);
    rect.setAnchors({0, 1}, {1, 1});
    rect.setPivot({0.5f, 1});
    rect.setSizeDelta({0, kRowHeight});
    root->addComponent<engine::ListViewRow>();
    auto* item = root->addComponent<Item_Rank>();

    Object* card = element(root.get(), "Card", {0, 0}, {1, 1}, {-2 * kCardInset.x, -kCardInset.y});
    shape(card, kCard, Shape::RoundedRectangle)->raycastTarget = false;

    Object* stripe =
        element(card, "meSignGO", {0, 0}, {0, 1}, {kStripeWidth, 0}, {kStripeWidth / 2, 0});
    shape(stripe, kOwnStripe, Shape::RoundedRectangle, theme::CornerRadiusSmall)->raycastTarget =
        false;
    stripe->setActive(false);
    item->meSignGO = stripe;

    item->rankText = label(element(card, "rankText", {0, 0}, {0, 1}, {kRankWidth, 0},
                                   {kTextInset + kRankWidth / 2, 0}),
                           "1", kRankFont, kInk);
    item->rankText->setAutoSize(true, kSmallestName);
    for (int place = 1; place <= 3; ++place) {
        Object* medal =
            element(card, "RankImage" + std::to_string(place), {0, 0.5f}, {0, 0.5f},
                    {kMedalSide, kMedalSide}, {kTextInset + kRankWidth + kMedalSide / 2, 0});
        picture(medal, "medal_" + std::to_string(place));
        medal->setActive(false);
        item->RankImageGOs.emplace_back(medal);
    }

    auto* name = label(element(card, "nameText", {0, 0}, {1, 1},
                               {-kNameLeft - kNumWidth - 2 * kTextInset, -kCardInset.y},
                               {(kNameLeft - kNumWidth) / 2, 0}),
                       "", kNameFont, kInk, engine::HAlign::Left);
    name->setAutoSize(true, kSmallestName);
    item->nameText = name;

    auto* num = label(
        element(card, "numText", {1, 0}, {1, 1}, {kNumWidth, 0}, {-kTextInset - kNumWidth / 2, 0}),
        "0", kRankFont, kInk, engine::HAlign::Right);
    num->setAutoSize(true, kSmallestName);
    item->numText = num;
    return root;
}

}  // namespace

void register_ItemPrefab_Rank() {
    engine::ResourceCatalog::registerBuilder(Item_Rank::Template, buildRankRow);
}
