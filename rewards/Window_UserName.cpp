/*
 * Fills the field from the stored name on every enable, then lets each edit choose which of the
 * two save buttons is active. Save trims the text, closes the window and stores the name only if
 * it differs from the stored one. The listeners are added once in awake, while onEnable restarts
 * the hint and the focus timer.
 */
#include "rewards/Window_UserName.hpp"

#include "data/DBManager.hpp"
#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "data/TextTrim.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "rewards/Page_Events.hpp"
#include "rewards/Page_Rank.hpp"
#include "screens/HalfWindowScript.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

using engine::Tweens;

namespace {

std::string storedName() {
    return DBManager::instance ? DBManager::instance->GetMyData("name") : std::string();
}

}  // namespace

bool Window_UserName::CanSave(std::string_view text) {
    return !trimmedUnicode(text).empty();
}

void Window_UserName::awake() {
    halfWindow_ = object().getComponent<HalfWindowScript>();
    engine::Button* save = saveButton ? saveButton->getComponent<engine::Button>() : nullptr;
    // With a part missing nothing is subscribed, so neither typing nor tapping reaches the
    // handlers.
    if (!screen_parts::requireParts(*this, "Window_UserName",
                                    {{"nameInput", nameInput},
                                     {"saveButton", engine::Handle<engine::Button>(save)},
                                     {"saveButton_Grey", saveButton_Grey},
                                     {"hintTrans", hintTrans},
                                     {"HalfWindowScript", halfWindow_}})) {
        return;
    }
    PressFeedback::MoveLocalYAtOnce(hintTrans.get(), HintRestY);
    nameInput->onValueChanged.add(this, [this](const std::string& text) { ShowSaveButton(text); });
    save->onClick.add(this, [this] { Save(); });
}

void Window_UserName::onEnable() {
    // A slide left from an earlier showing must end first, or it would pull against the new one
    // that starts again from 320.
    Tweens::kill(hintTrans.get());
    PressFeedback::MoveLocalYAtOnce(hintTrans.get(), HintStartY);
    Tweens::moveLocalY(hintTrans.get(), 0, HintSlideSeconds)
        ->setDelay(HintSlideDelay)
        .setEase(engine::Ease::OutBack);
    // This setter does not call the listener added in awake, so the buttons are matched to the
    // text by hand afterwards.
    nameInput->setTextWithoutNotify(storedName());
    ShowSaveButton(nameInput->text());
    ObjectInSceenInfo::getTweener(FocusDelay)->onComplete(this, [this] { FocusInput(); });
}

void Window_UserName::FocusInput() {
    // Closed again before the timer ran out: the keyboard must not come up for a hidden field.
    if (!object().activeInHierarchy()) {
        return;
    }
    nameInput->activate();
}

void Window_UserName::ShowSaveButton(const std::string& text) {
    const bool can = CanSave(text);
    saveButton->setActive(can);
    saveButton_Grey->setActive(!can);
}

void Window_UserName::Save() {
    const std::string text(trimmedUnicode(nameInput->text()));
    // The active save button already implies a usable name, but Save is public and checks for
    // itself.
    if (text.empty()) {
        return;
    }
    halfWindow_->CloseWindow();
    // The trimmed text is compared, so with "abc" stored, " abc " closes the window without a
    // write or an upload.
    if (text == storedName() || !DBManager::instance) {
        return;
    }
    // Stored before the redraw and the upload, so that the user data gathered below is read after
    // the change.
    DBManager::instance->SetMyData("name", text);
    // Only where the learner's rows are shown is the server told at once; its reply says nothing
    // the window needs.
    if (RefreshShownRanking()) {
        GameManager::UploadData(*this, DBManager::instance->GetUserdata(true));
    }
}

bool Window_UserName::RefreshShownRanking() {
    // The ranking page is asked first; if both pages exist, the events page is not redrawn.
    if (Page_Rank::me) {
        Page_Rank::me->RefreshByUpdateName();
        return true;
    }
    if (Page_Events::me) {
        Page_Events::me->RefreshByUpdateName();
        return true;
    }
    return false;
}
