// The backup upload window: what a backup keeps and how many uploads are left, the upload button
// and its grey stand-in, and the success and failure views, hidden.

#include <memory>
#include <string>

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "resources/screens/InfoParts.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Window_Upload.hpp"
#include "screens/HalfWindowScript.hpp"

namespace {

namespace theme = screens::theme;
using engine::Object;
using namespace info_parts;

constexpr float SheetHeight = 680;

// Goes through paragraph() for the layout and text, then returns the object that owns the label
// instead of the label itself, so the caller can switch the whole view on and off.
Object* hiddenView(Object* column, const std::string& name, const std::string& text) {
    Object* view = &paragraph(column, name, text)->object();
    view->setActive(false);
    return view;
}

// The returned pointer owns the whole tree; the window component lives on the root and is given
// the parts built beneath it.
std::unique_ptr<Object> buildUpload() {
    auto root = Object::createDetached("WindowPrefab_Upload");
    engine::RectTransform::of(*root).stretchToParent();
    const InfoSheet sheet = infoSheet(root.get(), SheetHeight, "上傳備份");
    auto* window = root->addComponent<Window_Upload>();
    // front() needs infoSheet() to have already put a close button in the list; on an empty list
    // the call is undefined.
    window->CloseButton = sheet.window->closeWindowButtons.front();
    Object* column = sheet.column;
    // The remaining count is joined into the string once, as the window is built, so a later
    // change to remain_count does not alter this text by itself.
    window->InfoGO =
        &paragraph(column, "InfoGO",
                   "把收藏的單字與學習紀錄備份起來，換手機時就能下載回來。剩餘上傳次數：" +
                       std::to_string(Window_Upload::remain_count))
             ->object();
    window->SuccessGO = hiddenView(column, "SuccessGO", "上傳完成！請記下你的備份密碼。");
    window->FailGO = hiddenView(column, "FailGO", "上傳失敗，請檢查網路後再試一次。");
    window->UploadButton = actionRow(column, "UploadButton", "上傳", theme::MainColor1);
    Object* grey =
        screen_build::element(column, "UploadButton_Grey", {0, 1}, {1, 1}, {0, ActionSize.y});
    rowHeight(grey, ActionSize.y);
    grey->setActive(false);
    window->UploadButton_Grey = grey;
    // Hangs from the sheet rather than the column, so it spans the sheet instead of being one of
    // the column's rows.
    window->notifyTrans = screen_build::fill(sheet.sheet, "notifyTrans");
    return root;
}

}  // namespace

void register_WindowPrefab_Upload() {
    engine::ResourceCatalog::registerBuilder("WindowPrefab_Upload", buildUpload);
}
