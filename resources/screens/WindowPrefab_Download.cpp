// The backup download window: what a download brings back, the password field with the message
// that asks for a password, the download button, and the success and failure views, hidden.

#include <memory>
#include <string>

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "resources/screens/InfoParts.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Window_Download.hpp"
#include "screens/HalfWindowScript.hpp"

namespace {

namespace theme = screens::theme;
using engine::Object;
using namespace info_parts;
using namespace screen_build;

constexpr float SheetHeight = 940;
constexpr float FieldHeight = 120;
constexpr float MessageHeight = 70;
// Reads at 4.5 to 1 or more on the light field.
constexpr engine::Color PlaceholderInk = theme::rgb(96, 105, 110);

Object* hiddenView(Object* column, const std::string& name, const std::string& text) {
    Object* view = &paragraph(column, name, text)->object();
    view->setActive(false);
    return view;
}

/// The password field: a light box whose label shows what is typed, and a hint while it is empty.
engine::InputField* passwordField(Object* column) {
    Object* o = element(column, "Input_Password", {0, 1}, {1, 1}, {0, FieldHeight});
    rowHeight(o, FieldHeight);
    shape(o, theme::Background, engine::Image::Shape::RoundedRectangle);
    auto* field = o->addComponent<engine::InputField>();
    Object* textArea = element(o, "Text", {0, 0}, {1, 1}, {-4 * theme::Padding, 0});
    engine::Label* typed = label(textArea, "", BodyFont, theme::Text, engine::HAlign::Left);
    typed->setEscapeTags(true);  // the learner's own text
    field->showText = [typed = engine::Handle<engine::Label>(typed)](const std::string& text) {
        if (typed) {
            typed->setText(text);
        }
    };
    Object* hint = element(o, "Placeholder", {0, 0}, {1, 1}, {-4 * theme::Padding, 0});
    label(hint, "請輸入備份密碼", BodyFont, PlaceholderInk, engine::HAlign::Left);
    field->placeholder = hint;
    return field;
}

std::unique_ptr<Object> buildDownload() {
    auto root = Object::createDetached("WindowPrefab_Download");
    engine::RectTransform::of(*root).stretchToParent();
    const InfoSheet sheet = infoSheet(root.get(), SheetHeight, "下載備份");
    auto* window = root->addComponent<Window_Download>();
    window->CloseButton = sheet.window->closeWindowButtons.front();
    Object* column = sheet.column;
    window->InfoGO = &paragraph(column, "InfoGO",
                                "輸入上傳備份時得到的密碼，就能把收藏的單字與學習紀錄下載回來。")
                          ->object();
    window->Input_Password = passwordField(column);
    Object* message = element(column, "noPasswordMessage", {0, 1}, {1, 1}, {0, MessageHeight});
    rowHeight(message, MessageHeight);
    label(message, "請先輸入密碼", BodyFont, theme::Wrong);
    window->noPasswordMessageCG = group(message, 0);
    window->SuccessGO = hiddenView(column, "SuccessGO", "下載完成！你的單字已經回來了。");
    window->FailGO = hiddenView(column, "FailGO", "下載失敗，請確認密碼與網路後再試一次。");
    window->DownloadButton = actionRow(column, "DownloadButton", "下載", theme::MainColor1);
    engine::Button* reload = actionRow(column, "ReloadButton", "重新整理", theme::MainColor1);
    reload->object().parent()->setActive(false);  // it has no effect, so it is not offered
    window->ReloadButton = reload;
    window->notifyTrans = fill(sheet.sheet, "notifyTrans");
    return root;
}

}  // namespace

void register_WindowPrefab_Download() {
    engine::ResourceCatalog::registerBuilder("WindowPrefab_Download", buildDownload);
}
