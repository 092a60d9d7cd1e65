/*
 * Shows one page at a time and changes it while the cover is opaque: a toggle switched on calls
 * Switch, which fades the cover in, lets ShowOnly swap the pages and fades it out again. Toggles
 * and GOs correspond by index, and start shows page 0 before it listens to the toggles.
 */
#include "screens/TG_Script.hpp"

#include "engine/Tweens.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/RequiredParts.hpp"

using engine::UiTweens;

void TG_Script::awake() {
    screen_parts::requireParts(
        *this, "TG_Script",
        {{"Toggles", Toggles}, {"GOs", GOs}, {"CoverCG", CoverCG}, {"CoverGO", CoverGO}});
}

void TG_Script::start() {
    CoverGO->setActive(false);
    CoverCG->alpha = 0;
    ShowOnly(0);
    for (size_t j = 0; j < Toggles.size(); ++j) {
        Toggles[j]->onValueChanged.add(this, [this, j](bool on) {
            if (on) {
                Switch(j);
            }
        });
    }
}

void TG_Script::ShowOnly(size_t page) {
    for (size_t i = 0; i < GOs.size(); ++i) {
        GOs[i]->setActive(i == page);
    }
}

void TG_Script::Switch(size_t page) {
    engine::CanvasGroup* cover = CoverCG.get();
    // A switch during a running one starts over from a clear cover, with the new page as its goal.
    engine::Tweens::kill(cover);
    cover->alpha = 0;
    CoverGO->setActive(true);
    UiTweens::fade(cover, 1, CoverInSeconds)->onComplete(this, [this, cover, page] {
        ShowOnly(page);
        UiTweens::fade(cover, 0, CoverOutSeconds)->onComplete(this, [this] {
            CoverGO->setActive(false);
        });
    });
}

void TG_Script::onDestroy() {
    if (CoverCG) {
        engine::Tweens::kill(CoverCG.get());
    }
}
