/*
 * Fades a cover in when it is enabled and out when closed. Both fades drive the same alpha, so
 * each first ends the one before it.
 */
#include "battle/Cover_GameWordList.hpp"

#include "engine/Object.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/RequiredParts.hpp"

void Cover_GameWordList::awake() {
    if (!screen_parts::requireParts(*this, "Cover_GameWordList",
                                    {{"closeButtons", closeButtons}, {"CG", CG}})) {
        return;
    }
    CG->alpha = 0;
    for (const auto& button : closeButtons) {
        button->onClick.add(this, [this] { Close(); });
    }
}

void Cover_GameWordList::onEnable() {
    engine::Tweens::kill(CG.get());
    // Starts from clear again, even when the cover was hidden halfway through a fade.
    CG->alpha = 0;
    engine::UiTweens::fade(CG.get(), 1, FadeSeconds)->setDelay(FadeInDelay);
}

void Cover_GameWordList::Close() {
    engine::Tweens::kill(CG.get());
    // The object stays active until the fade ends, since hiding it at once would cut the fade off.
    engine::UiTweens::fade(CG.get(), 0, FadeSeconds)->onComplete(this, [this] {
        object().setActive(false);
    });
}

void Cover_GameWordList::onDestroy() {
    if (CG) {
        engine::Tweens::kill(CG.get());
    }
}
