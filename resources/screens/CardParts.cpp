/*
 * Builds the stack of big cards and the card-choosing cover of the game menu. myCardCover makes
 * one toggle entry per card and one for using no card, puts them all in one toggle group and hands
 * them to CardSelectionScript, the cards in id order. The card entries are created without a final
 * place; a layout callback then positions them for a tall or a wide window.
 */
#include "resources/screens/CardParts.hpp"

#include <string>
#include <vector>

#include "battle/CardDraw.hpp"
#include "battle/CardSelectionScript.hpp"
#include "battle/Card_Big_All_Script.hpp"
#include "battle/Card_UI_Script.hpp"
#include "battle/GameMenuRules.hpp"
#include "battle/Page_GameMenu.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "resources/screens/GameMenuParts.hpp"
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
// One type a row in a tall window; two types a row in a wide one, side by side.
constexpr int TypesPerWideRow = 2;
// Three cards and two gaps: 3 * 240 + 2 * 20 = 760. The 3 stands for the levels of a type and goes
// with the level - 1 in the layout below; the two have to change together.
constexpr float TypeRowWidth = 3 * EntrySize.x + 2 * EntrySpacing;
constexpr float TypesGap = 100;
constexpr float RowPitch = HeadingHeight + EntrySize.y + RowGap;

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

    // The badge is centred 82 to the right, in line with the chosen mark below it, and 94 up,
    // which leaves 140 - 94 - 38 = 8 above it.
    const Vec2 corner{EntrySize.x / 2 - MarkSize / 2 - 8, EntrySize.y / 2 - BadgeSize / 2 - 8};
    Object* badge = element(o, "numImage", {0.5f, 0.5f}, {0.5f, 0.5f}, {BadgeSize, BadgeSize},
                            {corner.x, corner.y});
    auto* disc = shape(badge, OwnedColour, Shape::Ellipse);
    // The disc lies over the toggle and must not take its taps.
    disc->raycastTarget = false;
    ui->numImage = disc;
    ui->numText = label(fill(badge, "numText"), "0", SmallText, theme::TextOnColor);
    return ui;
}

/// The chosen mark in the entry's lower right corner, shown by the toggle while it is on.
void chosenMark(Object* o, Card_UI_Script* ui, Vec2 size) {
    // Measured from the entry's centre, with a margin of 8 to both edges: in a 240 by 280 entry
    // the mark's centre is at 82, -102.
    Object* mark = element(o, "selectedGO", {0.5f, 0.5f}, {0.5f, 0.5f}, {MarkSize, MarkSize},
                           {size.x / 2 - MarkSize / 2 - 8, -size.y / 2 + MarkSize / 2 + 8});
    ui->toggle->graphic = picture(mark, "sign_right");
    ui->selectedGO = mark;
}

}  // namespace

Card_Big_All_Script* bigCard(Object* o) {
    auto* script = o->addComponent<Card_Big_All_Script>();
    // Cards is filled in id order, so a card's index in it is its id; each card starts hidden.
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
    // This local hides the group() helper of screen_build for the rest of the function; entry()
    // still calls the helper.
    auto* group = root->addComponent<engine::ToggleGroup>();

    Object* bar = toolBar(root);
    page->closeCoverButton_MyCard =
        toolBarButton(bar, "closeCoverButton_MyCard", "返回", BackColour, 0);
    toolBarTitle(bar, "Title", "我的卡片");

    // Each type's row: its heading, then its cards; where they stand is laid out below.
    std::vector<Object*> headings;
    std::vector<Object*> entries;
    for (int type = 0; type < CardDraw::Types; ++type) {
        Object* heading = element(root, "Heading" + std::to_string(type), {0.5f, 1}, {0.5f, 1},
                                  {TypeRowWidth, HeadingHeight});
        label(heading, game_menu::CardName(type), SmallText, theme::TextSecondary,
              engine::HAlign::Left);
        headings.push_back(heading);
        for (int level = 0; level < CardDraw::LevelsPerType; ++level) {
            // Ids count through a type's levels first: with three levels, type 2 at level 1 is 2 *
            // 3 + 1 = 7. entries and card_UI_Scripts are filled in this order.
            const int id = type * CardDraw::LevelsPerType + level;
            Object* o =
                element(root, "Card_UI" + std::to_string(id), {0.5f, 1}, {0.5f, 1}, EntrySize);
            entries.push_back(o);
            Card_UI_Script* ui = entry(o, group);
            Object* icon = element(o, "iconImage", {0.5f, 0.5f}, {0.5f, 0.5f}, {IconSize, IconSize},
                                   {0, IconY});
            ui->iconImage = picture(icon, "card_" + std::to_string(id));
            // entry() has already added the badge, so the icon is moved to the front of the
            // children to be drawn beneath it where they overlap.
            icon->setSiblingIndex(0);
            chosenMark(o, ui, EntrySize);
            choice->card_UI_Scripts.emplace_back(ui);
        }
    }

    Object* none = element(root, "NotUseCard", {0.5f, 1}, {0.5f, 1}, NoneEntrySize);
    Card_UI_Script* ui = entry(none, group);
    ui->numImage->object().setActive(false);  // no count for no card
    Object* icon = element(none, "iconImage", {0, 0.5f}, {0, 0.5f}, {NoneIconSize, NoneIconSize},
                           {NoneIconSize / 2 + theme::Padding, 0});
    ui->iconImage = picture(icon, "card_none");
    label(element(none, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 80}), game_menu::CardName(-1),
          theme::FontHeading, theme::Text);
    chosenMark(none, ui, NoneEntrySize);
    choice->not_use_card_UI_Script = ui;

    // Everything hangs from the root's top edge, so places further down have a more negative y.
    const float top = -topMargin() - ToolBarHeight - BarGap;
    // The lists are captured by value because they are locals of this function, and the callback
    // may run after it has returned.
    screen_build::layOutByOrientation(root, [headings, entries, none, top](bool landscape) {
        const int perRow = landscape ? TypesPerWideRow : 1;
        const float middle = static_cast<float>(perRow - 1) / 2;
        for (int type = 0; type < CardDraw::Types; ++type) {
            // In a wide window the two columns stand at -0.5 and 0.5 times 860, so at -430 and
            // 430; in a tall one middle is 0 and x stays 0.
            const float x =
                (static_cast<float>(type % perRow) - middle) * (TypeRowWidth + TypesGap);
            const float y = top - static_cast<float>(type / perRow) * RowPitch;
            engine::RectTransform::of(*headings[static_cast<size_t>(type)])
                .setAnchoredPosition({x, y - HeadingHeight / 2});
            for (int level = 0; level < CardDraw::LevelsPerType; ++level) {
                const size_t id = static_cast<size_t>(type * CardDraw::LevelsPerType + level);
                // level - 1 centres three cards on the row, at -260, 0 and 260 from x.
                engine::RectTransform::of(*entries[id])
                    .setAnchoredPosition(
                        {x + static_cast<float>(level - 1) * (EntrySize.x + EntrySpacing),
                         y - HeadingHeight - EntrySize.y / 2});
            }
        }
        // Rounds up, so a half-filled last row still counts: five types at two a row would take
        // three rows, and the entry for no card goes below them.
        const int rows = (CardDraw::Types + perRow - 1) / perRow;
        engine::RectTransform::of(*none).setAnchoredPosition(
            {0, top - static_cast<float>(rows) * RowPitch - NoneEntrySize.y / 2});
    });

    page->Cover_MyCard = root;
    root->setActive(false);  // shown only from the card area, with its choice then
}

}  // namespace card_build
