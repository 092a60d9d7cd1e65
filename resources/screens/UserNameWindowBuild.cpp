// The player-name window: a bottom sheet with its title and close button at the top, the hint
// that slides down into place, the name field, and the save button over the grey twin that
// stands in for it while the field is blank.

#include "resources/screens/UserNameWindowBuild.hpp"

#include <limits>
#include <memory>
#include <utility>

#include "engine/BoundCallback.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "rewards/Window_UserName.hpp"
#include "screens/HalfWindowScript.hpp"

namespace screen_build {
namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;

constexpr float kSheetHeight = 1000;
constexpr float kTitleY = -110;
constexpr float kHintY = -265;
constexpr float kFieldY = -440;
constexpr float kSaveY = -640;
constexpr Vec2 kCloseSize{180, 90};
constexpr Vec2 kFieldSize{-2 * 80, 140};
constexpr Vec2 kHintSize{-2 * 80, 150};
constexpr Vec2 kSaveSize{520, 140};
constexpr float kFieldInset = 36;
/// Names stay short enough for a ranking row.
constexpr int kNameLimit = 12;

// Each reads at 4.5 to 1 or more on the white sheet or under its label.
constexpr engine::Color kGrey = theme::rgb(108, 117, 122);
constexpr engine::Color kGreyButton = theme::rgb(200, 206, 209);
constexpr engine::Color kGreyInk = theme::rgb(70, 78, 82);
constexpr engine::Color kPlaceholderInk = theme::rgb(98, 108, 114);

engine::InputField* nameField(Object* column) {
    Object* o = element(column, "nameInput", {0, 1}, {1, 1},
                        {kFieldSize.x - 2 * sideMargin(), kFieldSize.y}, {0, kFieldY});
    shape(o, theme::Background, Shape::RoundedRectangle);
    auto* field = o->addComponent<engine::InputField>();
    field->setCharacterLimit(kNameLimit);
    Object* textArea = element(o, "Text", {0, 0}, {1, 1}, {-2 * kFieldInset, 0});
    auto* text = label(textArea, "", theme::FontHeading, theme::Text, engine::HAlign::Left);
    text->setWrap(false);
    // What the learner types shows as typed, the composition of an input method included.
    text->setEscapeTags(true);
    field->showText =
        engine::boundTo(text, [text](const std::string& shown) { text->setText(shown); });
    Object* placeholder = element(o, "Placeholder", {0, 0}, {1, 1}, {-2 * kFieldInset, 0});
    label(placeholder, "輸入你的名字", theme::FontBody, kPlaceholderInk, engine::HAlign::Left);
    field->placeholder = placeholder;
    return field;
}

}  // namespace

Object* userNameWindow(Object* parent) {
    // Built apart and hidden, so that it wakes with all its parts set, under any parent.
    auto tree = Object::createDetached("Window_EnterUserNameWindow");
    Object* root = tree.get();
    engine::RectTransform::of(*root).stretchToParent();
    // The sheet spans the window's whole width, so that it hides whole whatever the page shows
    // behind it; its close button keeps inside the side margins, and the rest keeps to a column
    // of reading width at its middle.
    HalfWindowScript* sheetWindow =
        bottomSheet(root, kSheetHeight, 0, std::numeric_limits<float>::max());
    // The window belongs to its page and is shown again by setting it active.
    sheetWindow->isDestroy = false;
    Object* sheet = sheetWindow->HalfWindowTrans.get();
    auto* window = root->addComponent<Window_UserName>();

    sheetWindow->closeWindowButtons.emplace_back(flatButton(
        sheet, "CloseButton", "取消", kGrey, {1, 1}, {1, 1}, kCloseSize,
        {-kCloseSize.x / 2 - theme::Padding - sideMargin(), -kCloseSize.y / 2 - theme::Padding}));
    Object* column = fill(sheet, "Column");
    keepReadingWidth(column);
    label(element(column, "Title", {0, 1}, {1, 1},
                  {-2 * (kCloseSize.x + 2 * theme::Padding + sideMargin()), 100}, {0, kTitleY}),
          "玩家名稱", theme::FontTitle, theme::Text);

    Object* hintPlace = element(column, "HintPlace", {0, 1}, {1, 1},
                                {kHintSize.x - 2 * sideMargin(), kHintSize.y}, {0, kHintY});
    Object* hint = fill(hintPlace, "hintTrans");
    auto* hintText = label(hint, "名字會顯示在排行榜上", theme::FontBody, theme::TextSecondary);
    // One line, so that it stays clear of the title while it slides down from above.
    hintText->setWrap(false);
    hintText->setAutoSize(true, theme::FontSmall);
    window->hintTrans = hint;

    window->nameInput = nameField(column);

    Object* save = element(column, "saveButton", {0.5f, 1}, {0.5f, 1}, kSaveSize, {0, kSaveY});
    makeFlatButton(save, theme::MainColor1, "儲存", theme::FontHeading);
    window->saveButton = save;
    Object* grey = element(column, "saveButton_Grey", {0.5f, 1}, {0.5f, 1}, kSaveSize, {0, kSaveY});
    shape(grey, kGreyButton, Shape::RoundedRectangle);
    label(fill(grey, "Text"), "儲存", theme::FontHeading, kGreyInk);
    grey->setActive(false);
    window->saveButton_Grey = grey;

    root->setActive(false);
    Object::attach(std::move(tree), parent);
    return root;
}

}  // namespace screen_build
