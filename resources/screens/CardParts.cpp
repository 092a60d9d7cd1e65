#include "resources/screens/CardParts.hpp"

#include <string>

#include "battle/CardDraw.hpp"
#include "battle/CardSelectionScript.hpp"
#include "battle/Card_Big_All_Script.hpp"
#include "battle/Card_UI_Script.hpp"
#include "battle/GameMenuRules.hpp"
#include "battle/Page_GameMenu.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "screens/ToggleScript.hpp"

namespace card_build {

namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;
using namespace screen_build;

constexpr float BarGap = 20;
constexpr float HeadingHeight = 70;
constexpr Vec2 EntrySize{240, 280};
constexpr float EntrySpacing = 20;
constexpr float RowGap = 30;
constexpr float IconSize = 210;
constexpr float IconY = 10;
constexpr float BadgeSize = 76;
constexpr float MarkSize = 60;
constexpr Vec2 NoneEntrySize{480, 160};
constexpr float NoneIconSize = 120;

// The smallest text of the menu: 14 px at the default window.
constexpr float SmallText = 40;

constexpr engine::Color BackColour = theme::rgb(0, 121, 107);
// The count badge: grey with none owned, teal with some; white numbers read on both.
constexpr engine::Color NoneOwnedColour = theme::rgb(84, 98, 106);
constexpr engine::Color OwnedColour = theme::rgb(0, 121, 107);

/// A toggle entry of the group with its press feedback, group, chosen mark and badge.
Card_UI_Script* entry(Object* o, engine::ToggleGroup* choices) {
    shape(o, theme::Surface, Shape::RoundedRectangle);
    auto* ui = o->addComponent<Card_UI_Script>();
    auto* toggle = o->addComponent<engine::Toggle>();
    toggle->setGroup(choices);
    auto* press = o->addComponent<ToggleScript>();
    press->toggle = toggle;
    press->scaleTrans = o;
    ui->toggle = toggle;
    ui->toggleScript = press;
    ui->CG = group(o);
    ui->color1 = NoneOwnedColour;
    ui->color2 = OwnedColour;

    const Vec2 corner{EntrySize.x / 2 - MarkSize / 2 - 8, EntrySize.y / 2 - BadgeSize / 2 - 8};
    Object* badge = element(o, "numImage", {0.5f, 0.5f}, {0.5f, 0.5f}, {BadgeSize, BadgeSize},
                            {corner.x, corner.y});
    auto* disc = shape(badge, OwnedColour, Shape::Ellipse);
    disc->raycastTarget = false;
    ui->numImage = disc;
    ui->numText = label(fill(badge, "numText"), "0", SmallText, theme::TextOnColor);
    return ui;
}

/// The chosen mark in the entry's lower right corner, shown by the toggle while it is on.
void chosenMark(Object* o, Card_UI_Script* ui, Vec2 size) {
    Object* mark = element(o, "selectedGO", {0.5f, 0.5f}, {0.5f, 0.5f}, {MarkSize, MarkSize},
                           {size.x / 2 - MarkSize / 2 - 8, -size.y / 2 + MarkSize / 2 + 8});
    ui->toggle->graphic = picture(mark, "sign_right");
    ui->selectedGO = mark;
}

}  // namespace

Card_Big_All_Script* bigCard(Object* o) {
    auto* script = o->addComponent<Card_Big_All_Script>();
    for (int id = 0; id < CardDraw::Types * CardDraw::LevelsPerType; ++id) {
        Object* card = fill(o, "Card" + std::to_string(id));
        picture(card, "card_" + std::to_string(id));
        card->setActive(false);
        script->Cards.emplace_back(card);
    }
    return script;
}

void myCardCover(Object* parent, Page_GameMenu* page) {
    Object* root = fill(parent, "Cover_MyCard");
    shape(root, theme::Background);
    auto* choice = root->addComponent<CardSelectionScript>();
    auto* group = root->addComponent<engine::ToggleGroup>();

    Object* bar = toolBar(root);
    page->closeCoverButton_MyCard =
        toolBarButton(bar, "closeCoverButton_MyCard", "返回", BackColour, 0);
    toolBarTitle(bar, "Title", "我的卡片");

    const float rowPitch = HeadingHeight + EntrySize.y + RowGap;
    float y = -topMargin() - ToolBarHeight - BarGap;
    for (int type = 0; type < CardDraw::Types; ++type) {
        label(element(root, "Heading" + std::to_string(type), {0.5f, 1}, {0.5f, 1},
                      {3 * EntrySize.x + 2 * EntrySpacing, HeadingHeight},
                      {0, y - HeadingHeight / 2}),
              game_menu::CardName(type), SmallText, theme::TextSecondary, engine::HAlign::Left);
        for (int level = 0; level < CardDraw::LevelsPerType; ++level) {
            const int id = type * CardDraw::LevelsPerType + level;
            Object* o =
                element(root, "Card_UI" + std::to_string(id), {0.5f, 1}, {0.5f, 1}, EntrySize,
                        {static_cast<float>(level - 1) * (EntrySize.x + EntrySpacing),
                         y - HeadingHeight - EntrySize.y / 2});
            Card_UI_Script* ui = entry(o, group);
            Object* icon = element(o, "iconImage", {0.5f, 0.5f}, {0.5f, 0.5f}, {IconSize, IconSize},
                                   {0, IconY});
            ui->iconImage = picture(icon, "card_" + std::to_string(id));
            icon->setSiblingIndex(0);
            chosenMark(o, ui, EntrySize);
            choice->card_UI_Scripts.emplace_back(ui);
        }
        y -= rowPitch;
    }

    Object* none = element(root, "NotUseCard", {0.5f, 1}, {0.5f, 1}, NoneEntrySize,
                           {0, y - NoneEntrySize.y / 2});
    Card_UI_Script* ui = entry(none, group);
    ui->numImage->object().setActive(false);  // no count for no card
    Object* icon = element(none, "iconImage", {0, 0.5f}, {0, 0.5f}, {NoneIconSize, NoneIconSize},
                           {NoneIconSize / 2 + theme::Padding, 0});
    ui->iconImage = picture(icon, "card_none");
    label(element(none, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 80}), game_menu::CardName(-1),
          theme::FontHeading, theme::Text);
    chosenMark(none, ui, NoneEntrySize);
    choice->not_use_card_UI_Script = ui;

    page->Cover_MyCard = root;
    root->setActive(false);  // shown only from the card area, with its choice then
}

}  // namespace card_build
