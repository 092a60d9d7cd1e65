// The hub's widgets window: about the word widget, which a phone puts on its home screen; the
// desktop has no home-screen widgets, and the notice says so.

#include "engine/ResourceCatalog.hpp"
#include "resources/screens/NoticeSheetBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"

void register_WindowPrefab_Widget() {
    engine::ResourceCatalog::registerBuilder("WindowPrefab_Widget", [] {
        return screen_build::noticeSheet(
            {"WindowPrefab_Widget", "logo", "單字小工具",
             "在手機上，單字小工具每天把一個新單字放在桌面上。電腦版沒有桌面小工具。"});
    });
}
