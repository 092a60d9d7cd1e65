// The prize reel on a night-blue backdrop: the title, the reel with its gold prize frame and the
// strip of prize cells clipped to the reel's window, the enlarged winning cell with coins or
// diamonds around it, the currency bar that comes in at the end and the way back to the hub.

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Mask.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Item_Lottery_Script.hpp"
#include "rewards/LotteryRules.hpp"
#include "rewards/Page_Lottery.hpp"
#include "screens/MoneyScript.hpp"

namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;
using namespace screen_build;

/// Enough that once stopped, the strip still fills the right half of the widest reel.
constexpr int CellCount = 76;
/// The cell that stands in the frame before the strip moves: the winning cell comes to the
/// frame when the strip has moved StopCells cells.
constexpr int FirstFramedCell =
    LotteryRules::WinningCell - static_cast<int>(Page_Lottery::StopCells);

constexpr float CellSize = 290;
constexpr float PictureSize = 170;
constexpr float AmountRaise = 35;
constexpr float ReelHeight = 420;
/// The reel's border round the window onto the strip.
constexpr float ReelInset = 30;
constexpr Vec2 PrizeFrame{330, 350};
constexpr float TitleY = 0.74f;
constexpr Vec2 TitleSize{560, 140};
constexpr float TitleIconSize = 120;
constexpr float ParticleRing = 250;
constexpr float ParticleSize = 64;
constexpr int ParticleCount = 10;
constexpr Vec2 CloseSize{360, 130};
constexpr float CloseY = 220;

constexpr engine::Color Backdrop = theme::DarkBackground;
constexpr engine::Color FrameGold = theme::MainColor3;
constexpr engine::Color CloseColour = theme::rgb(0, 121, 107);
// Both read at 4.5 to 1 or more on the white cell.
constexpr engine::Color GoldText = theme::rgb(191, 54, 12);
constexpr engine::Color DiamondText = theme::rgb(21, 101, 192);

/// The look of each prize kind, in the order of the prize table: the gold kinds by their coin
/// and bag, the diamond kinds by how many diamonds stand in the cell.
struct KindLook {
    const char* picture;
    int pictures;
    engine::Color ink;
};
constexpr KindLook KindLooks[] = {{"coin", 1, GoldText},
                                  {"gold_pile", 1, GoldText},
                                  {"diamond", 1, DiamondText},
                                  {"diamond", 2, DiamondText},
                                  {"diamond", 3, DiamondText}};

Object* centred(Object* parent, const std::string& name, Vec2 size, Vec2 position = {0, 0}) {
    return element(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
}

/// The pictures of a look side by side, smaller as there are more, a little raised when the
/// amount stands below them.
void kindPictures(Object* look, const KindLook& kind, float y) {
    const float size = kind.pictures == 1 ? PictureSize : PictureSize * 0.6f;
    const float step = size * 0.8f;
    const float first = -step * static_cast<float>(kind.pictures - 1) / 2;
    for (int i = 0; i < kind.pictures; ++i) {
        // The middle one of three stands a little higher, as in a pile.
        const float lift = kind.pictures == 3 && i == 1 ? size * 0.3f : 0;
        picture(centred(look, "Picture" + std::to_string(i), {size, size},
                        {first + step * static_cast<float>(i), y + lift}),
                kind.picture);
    }
}

/// A white tile with one look per prize kind. The strip's cells show the prize by its pictures
/// alone, as they run past the reel's edges; the enlarged cell adds the amount.
Item_Lottery_Script* prizeCell(Object* parent, const std::string& name, Vec2 position,
                               bool withAmount) {
    Object* cell = centred(parent, name, {CellSize, CellSize}, position);
    shape(cell, theme::Surface, Shape::RoundedRectangle);
    auto* script = cell->addComponent<Item_Lottery_Script>();
    for (int kind = 0; kind < LotteryRules::DefaultTypeNum; ++kind) {
        const KindLook& look = KindLooks[kind];
        Object* o = fill(cell, "Type" + std::to_string(kind));
        kindPictures(o, look, withAmount ? AmountRaise : 0);
        if (withAmount) {
            const auto prize = LotteryRules::PrizeOf(kind);
            label(centred(o, "Amount", {CellSize - 2 * theme::Padding, 70}, {0, -85}),
                  "+" + std::to_string(prize ? prize->amount : 0), theme::FontHeading, look.ink);
        }
        o->setActive(kind == 0);
        script->Type.emplace_back(o);
    }
    return script;
}

/// Pictures in a ring around the centre, hidden until a grant plays them.
Object* ring(Object* parent, const std::string& name, const char* first, const char* second) {
    Object* holder = centred(parent, name, {0, 0});
    for (int i = 0; i < ParticleCount; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) /
                        static_cast<float>(ParticleCount);
        const float r = ParticleRing * (i % 2 == 0 ? 1.0f : 1.2f);
        picture(centred(holder, "Piece", {ParticleSize, ParticleSize},
                        {r * std::cos(a), r * std::sin(a)}),
                i % 2 == 0 ? first : second);
    }
    return holder;
}

void buildReel(Object* root, Page_Lottery* page) {
    // Across the page inside its margins: a wider window shows more of the strip.
    Object* reel = element(root, "Lottery", {0, 0.5f}, {1, 0.5f}, {-2 * sideMargin(), ReelHeight});
    page->lotteryCG = group(reel);
    shape(reel, theme::DarkSurface, Shape::RoundedRectangle);
    // Behind the strip, so the framed cell shows a gold border round it.
    shape(centred(reel, "PrizeFrame", PrizeFrame), FrameGold, Shape::RoundedRectangle);

    Object* window = element(reel, "Window", {0, 0}, {1, 1}, {-2 * ReelInset, -2 * ReelInset});
    window->addComponent<engine::RectMask>()->showMaskGraphic = false;
    Object* strip = centred(window, "All", {0, 0});
    Object* cells = centred(strip, "LotteryItemsParent", {0, 0});
    for (int i = 0; i < CellCount; ++i) {
        const float x = static_cast<float>(i - FirstFramedCell) * page->Space;
        prizeCell(cells, "Item" + std::to_string(i), {x, 0}, false);
    }
    page->All = strip;
    page->LotteryItemsParent = cells;
}

void buildPrize(Object* root, Page_Lottery* page) {
    Object* holder = centred(root, "Prize", {CellSize, CellSize});
    page->ParticleGO_Gold = ring(holder, "ParticleGO_Gold", "coin", "sparkle");
    page->ParticleGO_Diamond = ring(holder, "ParticleGO_Diamond", "diamond", "sparkle");
    Item_Lottery_Script* big = prizeCell(holder, "item_Lottery_Script_Big", {0, 0}, true);
    page->item_Lottery_Script_Big = big;
    page->item_Lottery_BigCG = group(&big->object(), 0);
}

void buildTitle(Object* root) {
    Object* title = element(root, "Title", {0.5f, TitleY}, {0.5f, TitleY}, TitleSize);
    picture(element(title, "Icon", {0, 0.5f}, {0, 0.5f}, {TitleIconSize, TitleIconSize},
                    {TitleIconSize / 2, 0}),
            "prize_reel");
    label(element(title, "Text", {0, 0}, {1, 1}, {-2 * TitleIconSize, 0}), "幸運抽獎",
          theme::FontTitle, theme::TextOnColor);
}

std::unique_ptr<Object> buildLottery() {
    auto root = Object::createDetached("PagePrefab_Lottery");
    engine::RectTransform::of(*root).stretchToParent();
    shape(root.get(), Backdrop);
    auto* page = root->addComponent<Page_Lottery>();

    // The currency bar comes in once the prize is known, and plays the grant over the prize.
    MoneyScript* money = currencyBar(root.get());
    page->moneyScript = money;
    page->moneyCG = group(&money->object(), 0);
    buildTitle(root.get());
    buildReel(root.get(), page);
    buildPrize(root.get(), page);
    money->Particle_Gold = page->ParticleGO_Gold;
    money->Particle_Diamond = page->ParticleGO_Diamond;

    engine::Button* close =
        flatButton(root.get(), "CloseButton", "離開", CloseColour, {0.5f, 0}, {0.5f, 0}, CloseSize,
                   {0, downMargin() + CloseY}, theme::FontHeading);
    page->closeButtons.emplace_back(close);
    return root;
}

}  // namespace

void register_PagePrefab_Lottery() {
    engine::ResourceCatalog::registerBuilder("PagePrefab_Lottery", buildLottery);
}
