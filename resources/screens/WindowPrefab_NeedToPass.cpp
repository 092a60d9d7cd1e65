// The notice for a locked course: the earlier courses must be passed first.

#include "engine/ResourceCatalog.hpp"
#include "resources/screens/NoticeSheetBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"

void register_WindowPrefab_NeedToPass() {
    engine::ResourceCatalog::registerBuilder("WindowPrefab_NeedToPass", [] {
        return screen_build::noticeSheet({"WindowPrefab_NeedToPass", "lock", "這一課還沒解鎖",
                                          "請先通過前面的課程，才能學習這一課喔！"});
    });
}
