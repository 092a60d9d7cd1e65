/*
 * Fills in the row that matches a grant and fades the window in and out around it. OpenGotInfo()
 * prepares the row and activates the object, which leads to onEnable() and the fade-in; a close
 * button runs close(), which fades out and then deactivates the object. The closing_ flag links
 * the two paths, so that repeated taps are ignored and a new grant can interrupt a fade-out.
 */
#include "screens/Window_GotInfo.hpp"

#include "data/Constants.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

using engine::Tweens;
using engine::UiTweens;

namespace {

constexpr double kFadeSeconds = 0.1;

/// The format with {0} replaced by the amount.
std::string formatAmount(std::string format, int val) {
    const std::string slot = "{0}";
    // The format must contain the slot, as both constants do, because replace() throws on the npos
    // that a failed find() returns. An amount of 50 puts "50" where {0} stood.
    format.replace(format.find(slot), slot.size(), std::to_string(val));
    return format;
}

}  // namespace

void Window_GotInfo::awake() {
    screen_parts::requireParts(*this, "Window_GotInfo",
                               {{"Content", Content},
                                {"CG", CG},
                                {"Gold_GO", Gold_GO},
                                {"Gold_Text", Gold_Text},
                                {"Diamond_GO", Diamond_GO},
                                {"Diamond_Text", Diamond_Text}});
}

void Window_GotInfo::start() {
    for (auto& button : closeWindowButton) {
        if (button) {
            button->onClick.add(this, [this] { close(); });
        }
    }
}

void Window_GotInfo::onEnable() {
    closing_ = false;
    UiTweens::fade(CG.get(), 1, kFadeSeconds);
}

void Window_GotInfo::close() {
    if (closing_) {
        return;  // a second tap while the notice fades out
    }
    closing_ = true;
    // The object stays active until the fade ends, since turning it off at once would hide the
    // notice without a fade.
    UiTweens::fade(CG.get(), 0, kFadeSeconds)->onComplete(this, [this] {
        closing_ = false;
        object().setActive(false);
    });
}

void Window_GotInfo::OpenGotInfo(const std::string& type, int val) {
    if (Content) {
        // Hiding the rows first keeps an earlier grant's row from showing beside the new one.
        for (auto& row : Content->children()) {
            row->setActive(false);
        }
    }
    if (type == Constants::IGC_gold && Gold_GO && Gold_Text) {
        Gold_Text->setText(formatAmount(GoldFormat, val));
        Gold_GO->setActive(true);
    } else if (type == Constants::IGC_diamond && Diamond_GO && Diamond_Text) {
        Diamond_Text->setText(formatAmount(DiamondFormat, val));
        Diamond_GO->setActive(true);
    }
    if (closing_ && CG) {
        // A grant shown while the last notice fades out brings the window back.
        Tweens::kill(CG.get());
        // Called directly because the object is still active during a fade-out, so the
        // setActive(true) below would not trigger it.
        onEnable();
    }
    object().setActive(true);
}

void Window_GotInfo::onDestroy() {
    if (CG) {
        Tweens::kill(CG.get());
    }
}
