/*
 * Builds the news list once, when the page starts, from the static json_data, so the reply has to
 * be stored there before the page opens. Each object entry of its "news" array becomes an instance
 * of newsPrefab under contentTrans, and items_ keeps a handle to it. The music and the close
 * buttons are set up in the same start.
 */
#include "rewards/Page_News.hpp"

#include "data/Constants.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "data/SoundManager.hpp"
#include "engine/Log.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/UIController.hpp"

namespace {

/// The label on the item's child of that name, or on the child's own children.
engine::Label* labelBelow(engine::Object& item, const char* child) {
    engine::Object* o = item.findChild(child);
    if (o == nullptr) {
        return nullptr;
    }
    // A label on the child itself wins over those below it.
    if (auto* label = o->getComponent<engine::Label>()) {
        return label;
    }
    return o->getComponentInChildren<engine::Label>();
}

void setText(engine::Object& item, const char* child, const JsonText::Json& entry,
             const char* key) {
    const JsonText::Json* value = JsonText::member(entry, key);
    if (engine::Label* label = labelBelow(item, child)) {
        // A missing key clears the label, so that the prefab's own text does not stay in view as
        // news.
        label->setText(value != nullptr ? JsonText::toText(*value) : "");
    }
}

}  // namespace

void Page_News::awake() {
    screen_parts::requireParts(*this, "Page_News",
                               {{"closeButtons", closeButtons}, {"contentTrans", contentTrans}});
}

void Page_News::start() {
    ObjectInSceenInfo::getTweener(MusicDelaySeconds)->onComplete(this, [] {
        if (SoundManager::me) {
            SoundManager::me->StartBGM(Music);
        }
    });
    for (const auto& close : closeButtons) {
        close->onClick.add(this, [this] {
            UIController::openPage(Constants::index, &object(), UIController::TransitionFadeBlack);
            if (SoundManager::me) {
                SoundManager::me->FadeBGMvalue(0, MusicOutSeconds);
            }
        });
    }
    ShowNews();
}

void Page_News::ShowNews() {
    const JsonText::Json* news = JsonText::member(json_data, "news");
    if (news == nullptr || !news->is_array()) {
        return;
    }
    for (const JsonText::Json& entry : *news) {
        // An entry that is no object has nothing to show; the others still come.
        if (!entry.is_object()) {
            continue;
        }
        engine::Object* item = engine::ResourceCatalog::instantiate(newsPrefab, contentTrans.get());
        if (item == nullptr) {
            engine::Log::error("Page_News: no news item resource \"" + newsPrefab + "\"");
            // Every entry uses the same prefab, so the others would fail in the same way; stopping
            // here logs the error once.
            return;
        }
        setText(*item, "Title", entry, "title");
        setText(*item, "content", entry, "content");
        items_.emplace_back(item);
    }
}

void Page_News::onDestroy() {
    // The reply is static and would outlive the page, so it is dropped here.
    json_data = nullptr;
}
