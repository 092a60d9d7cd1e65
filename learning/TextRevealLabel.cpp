#include "learning/TextRevealLabel.hpp"

#include <cmath>

#include "engine/BoundCallback.hpp"
#include "engine/Object.hpp"
#include "engine/Tweens.hpp"
#include "engine/text/RichText.hpp"
#include "engine/ui/UiTweens.hpp"

namespace {

/// Hides everything after it; closing tags inside the hidden part leave it hidden, since the
/// tag stays open to the end.
constexpr const char* kHideRest = "<alpha=#00>";

/// Where the markup's next tag ends when a well-formed tag starts at pos, else npos. The
/// parser decides what is a tag: parsing the piece alone gives no text when it is one.
size_t tagEnd(const std::string& markup, size_t pos) {
    if (markup[pos] != '<') {
        return std::string::npos;
    }
    const size_t close = markup.find('>', pos);
    if (close == std::string::npos) {
        return std::string::npos;
    }
    const auto runs = engine::RichText::parse(markup.substr(pos, close - pos + 1), {});
    return runs.empty() ? close + 1 : std::string::npos;
}

/// The byte length of the UTF-8 character that starts with this byte.
size_t charLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead >> 5U) == 0x6) {
        return 2;
    }
    if ((lead >> 4U) == 0xE) {
        return 3;
    }
    return (lead >> 3U) == 0x1E ? 4 : 1;
}

/// The byte offset after the first `letters` letters of the markup (tags skipped), or npos
/// when it has no more letters than that.
size_t afterLetters(const std::string& markup, int letters) {
    size_t pos = 0;
    int seen = 0;
    while (pos < markup.size()) {
        if (const size_t end = tagEnd(markup, pos); end != std::string::npos) {
            pos = end;
            continue;
        }
        if (seen == letters) {
            return pos;
        }
        ++seen;
        pos += charLength(static_cast<unsigned char>(markup[pos]));
    }
    return std::string::npos;
}

}  // namespace

int TextRevealLabel::letterCount(const std::string& markup) {
    int letters = 0;
    size_t pos = 0;
    while (pos < markup.size()) {
        if (const size_t end = tagEnd(markup, pos); end != std::string::npos) {
            pos = end;
            continue;
        }
        ++letters;
        pos += charLength(static_cast<unsigned char>(markup[pos]));
    }
    return letters;
}

std::string TextRevealLabel::firstLetters(const std::string& markup, int letters) {
    const size_t cut = afterLetters(markup, letters);
    if (cut == std::string::npos) {
        return markup;
    }
    return markup.substr(0, cut) + kHideRest + markup.substr(cut);
}

void TextRevealLabel::awake() {
    label_ = object().getComponent<engine::Label>();
    if (label_) {
        text_ = label_->text();
    }
}

void TextRevealLabel::onEnable() {
    if (!label_) {
        return;
    }
    engine::Label* label = label_.get();
    label->setAlpha(0);
    show(0);
    const int letters = letterCount(text_);
    const double typing = lettersPerSecond > 0 ? letters / lettersPerSecond : 0;
    engine::Tweens::to(
        [] { return 0.0f; },
        engine::boundTo(this, [this](float shown) { show(static_cast<int>(std::floor(shown))); }),
        static_cast<float>(letters), typing, label)
        ->setEase(engine::Ease::Linear)
        .setDelay(startdelaytime)
        .onStart(this, [this] {
            if (label_) {
                label_->setEnabled(true);
                label_->setAlpha(1);
            }
        });
    if (CG) {
        CG->alpha = 0;
        engine::UiTweens::fade(CG.get(), 1, GroupFadeSeconds)->setDelay(GroupFadeDelay);
    }
}

void TextRevealLabel::onDisable() {
    if (label_) {
        engine::Tweens::kill(label_.get());
        label_->setAlpha(0);
    }
    if (CG) {
        engine::Tweens::kill(CG.get());
        CG->alpha = 0;
    }
}

void TextRevealLabel::show(int letters) {
    revealed_ = letters;
    if (label_) {
        label_->setText(firstLetters(text_, letters));
    }
}
