// The card-draw page on a night-blue backdrop: the title, the number of cards to open, the box
// with the cards left on its badge and the shine behind it, the card that comes out of it, the
// final row of all the drawn cards, the hint before the first tap and the button back to the
// missions. In a wide window the texts stand in the left third, beside the box.

#include <algorithm>
#include <memory>
#include <string>

#include "battle/Card_Big_All_Script.hpp"
#include "battle/Page_GetCard.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "resources/screens/CardParts.hpp"
#include "resources/screens/GameMenuParts.hpp"
#include "resources/screens/ScreenBuild.hpp"

namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;
using namespace screen_build;

constexpr int FinalSlots = 5;
constexpr int BoxFrames = 4;

constexpr float TitleHeight = 120;
constexpr float NumberY = -300;
constexpr float BoxSize = 480;
constexpr float BoxBadge = 120;
constexpr float ShineSize = 1000;
constexpr float CardHolderY = 400;
constexpr float CardSize = 440;
constexpr float RowY = -140;
constexpr float SlotSize = 140;
constexpr float SlotSpacing = 12;
constexpr float HintY = 560;
constexpr Vec2 CloseSize{360, 130};
constexpr float CloseY = 260;
// The box's column is as high as the box flying to its end and the card coming out of it; a wide
// window shows the column as large as its height allows, up to a limit.
constexpr float ColumnHeight = 2 * (Page_GetCard::BoxEndY + BoxSize / 2) + 40;
constexpr float MostColumnScale = 1.25f;
constexpr float WideTextsRight = 1.0f / 3;

constexpr engine::Color Backdrop = theme::DarkBackground;
constexpr engine::Color Gold = theme::MainColor3;
constexpr engine::Color BadgeColour = theme::MainColor2;
constexpr engine::Color CloseColour = theme::rgb(0, 121, 107);

Object* centred(Object* parent, const std::string& name, Vec2 size, Vec2 position = {0, 0}) {
    return element(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
}

/// The texts' places: across the page when it is tall, over its left third when it is wide.
struct TextPlaces {
    Object* title;
    Object* number;
    Object* hint;
};

void placeTexts(const TextPlaces& texts, bool landscape) {
    const float right = landscape ? WideTextsRight : 1;
    const auto across = [right](Object* o, float y) {
        const auto& rect = engine::RectTransform::of(*o);
        game_menu_build::place(o, {{0, y}, {right, y}, rect.sizeDelta(), rect.anchoredPosition()});
    };
    across(texts.title, 1);
    across(texts.number, 1);
    across(texts.hint, 0);
}

/// The box's column over the whole page, in a wide window as large as the page's height allows.
void scaleBoxColumn(Object* column, bool landscape) {
    const float high = engine::RectTransform::of(*column).rect().height;
    const float scale = landscape && high > 0 ? std::min(MostColumnScale, high / ColumnHeight) : 1;
    column->setLocalScale({scale, scale, 1});
}

void buildHeader(Object* root, Page_GetCard* page) {
    label(element(root, "Title", {0, 1}, {1, 1}, {-2 * sideMargin(), TitleHeight},
                  {0, -topMargin() - TitleHeight / 2 - theme::Padding}),
          "打開卡片盒", theme::FontTitle, theme::TextOnColor);
    Object* number = element(root, "NumParent", {0, 1}, {1, 1}, {-2 * sideMargin(), 220},
                             {0, -topMargin() + NumberY});
    label(element(number, "Caption", {0, 1}, {1, 1}, {0, 70}, {0, -35}), "這次獲得",
          theme::FontHeading, theme::DarkText);
    page->CardNumText.emplace_back(
        label(element(number, "CardNumText", {0, 0}, {1, 0}, {0, 140}, {0, 70}), "",
              theme::FontTitle * 1.4f, Gold));
    page->NumParent = number;
}

void buildBox(Object* root, Page_GetCard* page) {
    Object* shine =
        centred(root, "ShineImage", {ShineSize, ShineSize}, {0, Page_GetCard::BoxStartY});
    page->ShineImage = picture(shine, "glow");

    Object* all = centred(root, "AllBoxesTrans", {BoxSize, BoxSize}, {0, Page_GetCard::BoxStartY});
    Object* box = centred(all, "BoxesTrans", {BoxSize, BoxSize});
    for (int frame = 0; frame < BoxFrames; ++frame) {
        Object* o = fill(box, "Box" + std::to_string(frame));
        picture(o, "card_box_" + std::to_string(frame));
        page->Boxes.emplace_back(o);
    }
    page->AllBoxesTrans = all;
    page->BoxesTrans = box;

    // Low on the box's side, where the card coming out of its top leaves it in sight.
    Object* num = centred(all, "numGO", {BoxBadge, BoxBadge},
                          {BoxSize / 2 - BoxBadge / 2, -BoxSize / 2 + BoxBadge});
    shape(num, BadgeColour, Shape::Ellipse);
    page->num_text = label(fill(num, "num_text"), "", theme::FontTitle, theme::TextOnColor);
    page->numGO = num;
}

void buildCards(Object* root, Page_GetCard* page) {
    Object* holder = centred(root, "CardHolder", {CardSize, CardSize}, {0, CardHolderY});
    Object* card = centred(holder, "CardTrans", {CardSize, CardSize});
    page->card_Big_All_Script = card_build::bigCard(card);
    page->CardTrans = card;

    Object* row = element(root, "FinalAllCards", {0, 0.5f}, {1, 0.5f},
                          {-2 * sideMargin(), SlotSize}, {0, RowY});
    auto* layout = row->addComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = SlotSpacing;
    layout->childAlignment = engine::ChildAlignment::MiddleCenter;
    for (int i = 0; i < FinalSlots; ++i) {
        Object* slot =
            element(row, "AllCardsGO" + std::to_string(i), {0, 0}, {0, 0}, {SlotSize, SlotSize});
        Object* inner = centred(slot, "AllCardsTrans", {SlotSize, SlotSize});
        page->AllCardsCG.emplace_back(group(inner, 0));
        page->AllCardsScript.emplace_back(card_build::bigCard(inner));
        page->AllCardsGO.emplace_back(slot);
        page->AllCardsTrans.emplace_back(inner);
    }
    page->FinalAllCards = row;
}

std::unique_ptr<Object> buildGetCard() {
    auto root = Object::createDetached("PagePrefab_GetCard");
    engine::RectTransform::of(*root).stretchToParent();
    shape(root.get(), Backdrop);
    auto* page = root->addComponent<Page_GetCard>();

    // The tap target that opens the next card fills the page and holds all but the close
    // button, which comes over it at the end.
    Object* stage = fill(root.get(), "NextCartdButton");
    shape(stage, theme::Clear);
    page->NextCartdButton = stage->addComponent<engine::Button>();
    buildHeader(stage, page);
    Object* column = fill(stage, "BoxColumn");
    buildBox(column, page);
    buildCards(column, page);
    Object* hint = element(stage, "StartHintGO", {0, 0}, {1, 0}, {-2 * sideMargin(), 100},
                           {0, downMargin() + HintY});
    label(hint, "點一下，打開卡片！", theme::FontHeading, theme::TextOnColor);
    page->StartHintGO = hint;

    engine::Button* close =
        flatButton(root.get(), "CloseButton", "完成", CloseColour, {0.5f, 0}, {0.5f, 0}, CloseSize,
                   {0, downMargin() + CloseY}, theme::FontHeading);
    page->closeButtons.emplace_back(close);
    page->closeButtonCG = group(&close->object(), 0);

    const TextPlaces texts{stage->findChild("Title"), page->NumParent.get(), hint};
    screen_build::layOutByOrientation(root.get(), [texts, column](bool landscape) {
        placeTexts(texts, landscape);
        scaleBoxColumn(column, landscape);
    });
    return root;
}

}  // namespace

void register_PagePrefab_GetCard() {
    engine::ResourceCatalog::registerBuilder("PagePrefab_GetCard", buildGetCard);
}
