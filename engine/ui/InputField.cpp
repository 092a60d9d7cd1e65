/*
 * Holds the text as UTF-8 but limits it by code points, and routes keyboard input to the one field
 * that has focus. Unfinished input-method text stays in composition_, which is displayed after the
 * text but does not join it. Text changes store the new value, refresh the display and then
 * notify, so listeners find the field already up to date.
 */
#include "engine/ui/InputField.hpp"

#include "engine/Object.hpp"
#include "engine/text/Utf8.hpp"

namespace engine {
namespace {

// Covers line breaks and tabs, so received text stays on one line.
bool isControl(char32_t c) {
    return c < 0x20 || c == 0x7F;
}

/// The text's code points with the control characters left out.
std::u32string printable(std::string_view utf8) {
    std::u32string kept;
    for (char32_t c : decodeUtf8(utf8)) {
        if (!isControl(c)) {
            kept.push_back(c);
        }
    }
    return kept;
}

std::string encode(const std::u32string& codepoints) {
    std::string out;
    for (char32_t c : codepoints) {
        appendUtf8(out, c);
    }
    return out;
}

}  // namespace

void InputField::setText(std::string_view text) {
    set(text, true);
}

void InputField::setTextWithoutNotify(std::string_view text) {
    set(text, false);
}

void InputField::set(std::string_view text, bool notify) {
    // Cutting code points rather than bytes cannot split a character's encoding: a limit of 2 on
    // "héllo" keeps "hé", which is three bytes. The view may point into text_ itself, as it does
    // from setCharacterLimit, so it is decoded before text_ changes.
    std::u32string codepoints = decodeUtf8(text);
    if (characterLimit_ > 0 && codepoints.size() > static_cast<size_t>(characterLimit_)) {
        codepoints.resize(static_cast<size_t>(characterLimit_));
    }
    std::string next = encode(codepoints);
    // Setting the same text again sends nothing, so a listener that writes the value back does not
    // loop.
    if (next == text_) {
        return;
    }
    text_ = std::move(next);
    refreshDisplay();
    if (notify) {
        changed();
    }
}

void InputField::setCharacterLimit(int limit) {
    // Zero or less means no limit. Setting the current text again cuts it to the new limit and
    // notifies only if something was lost.
    characterLimit_ = limit > 0 ? limit : 0;
    set(text_, true);
}

void InputField::activate() {
    if (!isInteractable() || isFocused()) {
        return;
    }
    // The previous field's end-edit listeners run before this one takes the focus.
    if (InputField* previous = focused(); previous != nullptr) {
        previous->deactivate();
    }
    focused_ = this;
    composition_.clear();
    refreshDisplay();
}

void InputField::deactivate() {
    if (!isFocused()) {
        return;
    }
    // Focus is released before the listeners run, so a nested deactivate returns at once and a
    // listener may activate a field again.
    focused_.reset();
    composition_.clear();
    refreshDisplay();
    // A copy, so the listeners' argument stays unchanged if one of them sets the text.
    const std::string ended = text_;
    onEndEdit.invoke(ended);
}

void InputField::receiveText(std::string_view utf8) {
    if (InputField* field = focused(); field != nullptr) {
        field->composition_.clear();
        field->append(utf8);
    }
}

void InputField::receiveComposition(std::string_view utf8) {
    if (InputField* field = focused(); field != nullptr) {
        // Each composition replaces the one before, and an empty one removes it. The character
        // limit is not applied to it.
        field->composition_ = encode(printable(utf8));
        field->refreshDisplay();
    }
}

void InputField::receiveKey(Key key) {
    InputField* field = focused();
    // During a composition the keys are left alone; Backspace would otherwise remove finished
    // text, and Enter would end the edit.
    if (field == nullptr || !field->composition_.empty()) {
        return;
    }
    switch (key) {
        case Key::Backspace:
            field->removeLast();
            break;
        case Key::Enter:
            field->deactivate();
            break;
    }
}

void InputField::append(std::string_view utf8) {
    std::u32string codepoints = decodeUtf8(text_);
    for (char32_t c : printable(utf8)) {
        // Takes as much as fits: with a limit of 5 and "abcd" present, receiving "xy" adds only
        // the x.
        if (characterLimit_ > 0 && codepoints.size() >= static_cast<size_t>(characterLimit_)) {
            break;
        }
        codepoints.push_back(c);
    }
    std::string next = encode(codepoints);
    if (next == text_) {
        refreshDisplay();  // a composition may have ended without adding anything
        return;
    }
    text_ = std::move(next);
    refreshDisplay();
    changed();
}

void InputField::removeLast() {
    if (text_.empty()) {
        return;
    }
    // Back over the continuation bytes (10xxxxxx) to the first byte of the last character.
    size_t end = text_.size() - 1;
    // For "aé", bytes 61 C3 A9, end starts at A9, steps back to C3, and the erase leaves "a". This
    // removes one code point, so a separate combining accent goes before its letter.
    while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0U) == 0x80U) {
        --end;
    }
    text_.erase(end);
    refreshDisplay();
    changed();
}

void InputField::changed() {
    const std::string now = text_;
    onValueChanged.invoke(now);
}

void InputField::refreshDisplay() {
    if (showText) {
        showText(text_ + composition_);
    }
    if (Object* shown = placeholder.get(); shown != nullptr) {
        // A composition counts as content, so the placeholder hides before the first character is
        // committed.
        shown->setActive(text_.empty() && composition_.empty());
    }
}

void InputField::onPointerClick(PointerEvent& /*event*/) {
    activate();
}

void InputField::start() {
    refreshDisplay();
}

// A disabled field must not keep the focus, or typed text would still go to it.
void InputField::onDisable() {
    deactivate();
}

}  // namespace engine
