// The word row of every word list: a card with the English word and, on its right, the speaker,
// the collection mark and the detail button; under them the notation and meanings take the card's
// whole width, so that a narrow window still has room for them at a readable size.

#include <memory>

#include "data/GameManager.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/ListViewRow.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "learning/Check_Multiple_Script.hpp"
#include "learning/Item_Word.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "resources/screens/WordParts.hpp"
#include "screens/Button3Script.hpp"
#include "screens/Button_Sound.hpp"
#include "screens/fontSizeHandler.hpp"

namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;
using namespace screen_build;

// A fixed height: the meanings shrink to fit rather than grow the row, so the list's rows stay
// equal and the auto-play's follower can count in rows. It holds the word line, the notation and
// three lines of meanings at the smallest readable size.
constexpr float kRowHeight = 340;
constexpr Vec2 kCardInset{32, 12};
constexpr float kTextLeft = 40;
// The buttons' band across the top right, beside the English word.
constexpr float kButtonsWidth = 340;
constexpr float kButtonsY = -62;
// The English word stands on this line (its bottom edge, from the card's top); the meanings
// start under it at the group's top padding, which the row sets per font size.
constexpr float kEnglishBaseline = -98;
constexpr float kEnglishHeight = 76;
constexpr float kMeaningsTopPadding = 105;
constexpr float kMeaningsBottom = 14;
// 14 px at the default window, the smallest that keeps the notation's vowels and the meanings'
// strokes apart.
constexpr float kSmallestText = 40;
constexpr float kMeaningsSize = 40;
constexpr Vec2 kWrongSignSize{10, -56};
constexpr float kWrongSignX = 18;

constexpr float kSpeakerSide = 104;
constexpr float kMarkSide = 84;
constexpr float kDetailSide = 80;
constexpr float kDetailX = -66;
constexpr float kMarkX = -170;
constexpr float kSpeakerX = -280;
constexpr float kDetailPress = 0.9f;
// Darker than the theme's violet, so that its white label reads.
constexpr engine::Color kDetailColour = theme::rgb(94, 78, 184);

fontSizeHandler* sizedBySetting(Object* o, float size) {
    auto* handler = o->addComponent<fontSizeHandler>();
    handler->size_iPhoneX = size;
    handler->size_iPhoneTall = size;
    handler->size_iPad = size;
    return handler;
}

engine::Button* detailButton(Object* card) {
    Object* o = element(card, "WordDetailButton", {1, 1}, {1, 1}, {kDetailSide, kDetailSide},
                        {kDetailX, kButtonsY});
    auto* image = shape(o, kDetailColour, Shape::Ellipse);
    auto* feedback = o->addComponent<Button3Script>();
    feedback->BaseImage_Image = image;
    feedback->color_normal = kDetailColour;
    feedback->scale = kDetailPress;
    auto* button = o->addComponent<engine::Button>();
    picture(fill(o, "Icon"), "detail");
    return button;
}

std::unique_ptr<Object> buildRow() {
    const bool dark = GameManager::isDarkMode;
    auto root = Object::createDetached(Item_Word::Template);
    auto& rect = engine::RectTransform::of(*root);
    rect.setAnchors({0, 1}, {1, 1});
    rect.setPivot({0.5f, 1});
    rect.setSizeDelta({0, kRowHeight});
    root->addComponent<engine::ListViewRow>();
    auto* item = root->addComponent<Item_Word>();
    item->parentTrans = root.get();

    Object* card = element(root.get(), "Card", {0, 0}, {1, 1}, {-2 * kCardInset.x, -kCardInset.y});
    shape(card, dark ? theme::DarkSurface : theme::Surface, Shape::RoundedRectangle);

    // A bar down the card's left edge.
    Object* wrong = element(card, "WrongSign", {0, 0}, {0, 1}, kWrongSignSize, {kWrongSignX, 0});
    shape(wrong, dark ? theme::WrongDark : theme::Wrong, Shape::RoundedRectangle,
          kWrongSignSize.x / 2);
    item->wrongSignGO = wrong;

    Object* top = element(card, "Top", {0, 0}, {1, 1}, {-2 * kTextLeft, 0});
    auto* layout = top->addComponent<engine::VerticalLayoutGroup>();
    layout->padding.top = kMeaningsTopPadding;
    layout->childControlWidth = true;
    item->Top_VerticalLG = layout;

    Object* english = Object::create("English", top);
    auto& englishRect = engine::RectTransform::of(*english);
    englishRect.setAnchors({0, 1}, {1, 1});
    englishRect.setPivot({0.5f, 0});
    const float besideButtons = kButtonsWidth - kTextLeft;
    englishRect.setSizeDelta({-besideButtons, kEnglishHeight});
    englishRect.setAnchoredPosition({-besideButtons / 2, kEnglishBaseline});
    english->addComponent<engine::LayoutElement>()->ignoreLayout = true;
    auto* englishLabel =
        label(english, "", theme::FontHeading, dark ? theme::DarkText : theme::Text,
              engine::HAlign::Left, engine::VAlign::Bottom);
    englishLabel->setWrap(false);
    englishLabel->setAutoSize(true, kSmallestText);
    sizedBySetting(english, theme::FontHeading);
    item->englishTextUGUI = englishLabel;

    const float cardHeight = kRowHeight - kCardInset.y;
    Object* meanings = element(top, "Chinese", {0, 1}, {0, 1},
                               {0, cardHeight - kMeaningsTopPadding - kMeaningsBottom});
    auto* meaningLabel =
        label(meanings, "", kMeaningsSize, dark ? theme::DarkTextSecondary : theme::TextSecondary,
              engine::HAlign::Left, engine::VAlign::Top);
    meaningLabel->setAutoSize(true, kSmallestText);
    sizedBySetting(meanings, kMeaningsSize);
    item->chineseTextUGUI = meaningLabel;

    item->button_Sound =
        word_parts::speaker(card, "Button_Sound", {1, 1}, {kSpeakerX, kButtonsY}, kSpeakerSide);
    item->check_Multiple_Script =
        word_parts::mark(card, "Check_Multiple", {1, 1}, {kMarkX, kButtonsY}, kMarkSide);
    item->WordDetailButton = detailButton(card);
    return root;
}

}  // namespace

void register_ItemPrefab_Word() {
    engine::ResourceCatalog::registerBuilder(Item_Word::Template, buildRow);
}
