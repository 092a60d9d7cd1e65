/*
 * Runs the pop-up and the shine of an upgrade row from its three buttons. start puts both in their
 * resting state and connects the clicks; each later click stops the tween running on its part
 * before starting another, so two never compete for the same value.
 */
#include "battle/Item_Upgrade.hpp"

#include "data/ExtensionMethods.hpp"
#include "data/SoundManager.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/RequiredParts.hpp"

using engine::Tweens;
using engine::UiTweens;

void Item_Upgrade::awake() {
    screen_parts::requireParts(*this, "Item_Upgrade",
                               {{"openButton_Info", openButton_Info},
                                {"closeButton_Info", closeButton_Info},
                                {"InfoGO", InfoGO},
                                {"InfoCG", InfoCG},
                                {"upgradeButton", upgradeButton},
                                {"ShineTrans", ShineTrans},
                                {"LockGO", LockGO}});
}

void Item_Upgrade::start() {
    // The pop-up runs its own start once before it is first opened.
    InfoGO->setActive(true);
    InfoGO->setActive(false);
    InfoCG->alpha = 0;
    ExtensionMethods::SetLocalPositionY(*ShineTrans, ShineRestY);
    openButton_Info->onClick.add(this, [this] { OpenInfo(); });
    closeButton_Info->onClick.add(this, [this] { CloseInfo(); });
    upgradeButton->onClick.add(this, [this] { Shine(); });
}

void Item_Upgrade::Lock() {
    LockGO->setActive(true);
}

void Item_Upgrade::OpenInfo() {
    // A fade left over from CloseInfo would deactivate InfoGO at its end, closing the pop-up just
    // opened.
    Tweens::kill(InfoCG.get());
    InfoCG->alpha = 0;
    InfoGO->setActive(true);
    UiTweens::fade(InfoCG.get(), 1, InfoFadeSeconds)->onComplete(this, [this] {
        openButton_Info->object().setActive(false);
    });
}

// The open button returns at once, although OpenInfo hides it only when its fade is done. The fade
// starts from the present alpha, so closing halfway through opening does not jump.
void Item_Upgrade::CloseInfo() {
    openButton_Info->object().setActive(true);
    Tweens::kill(InfoCG.get());
    UiTweens::fade(InfoCG.get(), 0, InfoFadeSeconds)->onComplete(this, [this] {
        InfoGO->setActive(false);
    });
}

void Item_Upgrade::Shine() {
    Tweens::kill(ShineTrans.get());
    if (SoundManager::me) {
        SoundManager::me->PlaySoundEffect("correct02");
    }
    // A click during a sweep starts it again from ShineRestY.
    ExtensionMethods::SetLocalPositionY(*ShineTrans, ShineRestY);
    Tweens::moveLocalY(ShineTrans.get(), ShineEndY, ShineSweepSeconds)->onComplete(this, [this] {
        ExtensionMethods::SetLocalPositionY(*ShineTrans, ShineRestY);
    });
}

// The handles are tested first because the parts may be gone before this component.
void Item_Upgrade::onDestroy() {
    if (ShineTrans) {
        Tweens::kill(ShineTrans.get());
    }
    if (InfoCG) {
        Tweens::kill(InfoCG.get());
    }
}
