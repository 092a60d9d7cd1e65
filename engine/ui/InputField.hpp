#pragma once
// A one-line text field: a tap focuses it, and the focused field takes the keyboard's text,
// including the composition of an input method (pinyin or zhuyin being turned into characters).
//
// The window loop feeds the focused field through the static functions below: committed text,
// the composition in progress, and the editing keys. Editing happens at the end of the text.

#include <functional>
#include <string>
#include <string_view>

#include "engine/Handle.hpp"
#include "engine/ui/Listeners.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

class Object;

class InputField : public Selectable, public PointerReceiver {
public:
    enum class Key {
        /// Deletes the last character (not while composing: the input method owns it then).
        Backspace,
        /// Ends the edit (not while composing: the input method commits with it).
        Enter,
    };

    /// Shows what the field holds: its text followed by the composition in progress. The text
    /// is the learner's own; a rich-text display should show it with tags escaped.
    std::function<void(const std::string&)> showText;
    /// Shown (active) while the field holds nothing, not even a composition; optional.
    Handle<Object> placeholder;

    /// Runs after every change of the text, typed or set by code, with the new text.
    Listeners<const std::string&> onValueChanged;
    /// Runs when the field loses focus (Enter, deactivate, another field focused, the field
    /// switched off), with the text.
    Listeners<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    /// Cut to the character limit; runs the listeners when the text changed.
    void setText(std::string_view text);
    void setTextWithoutNotify(std::string_view text);
    /// The most characters (code points, so a Chinese character counts one) the text may hold;
    /// 0 for no limit. A lower limit cuts the current text.
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int limit);
    /// The text the input method is composing, not yet part of the text.
    const std::string& composition() const { return composition_; }

    bool isFocused() const { return focused() == this; }
    /// Focuses the field when it is interactable; the field focused before ends its edit.
    void activate();
    /// Ends the edit when the field has focus: drops any composition, runs onEndEdit.
    void deactivate();

    /// The field that takes the keyboard, or null: text input is on while there is one.
    static InputField* focused() { return focused_.get(); }
    /// Committed text (UTF-8) for the focused field; it ends any composition. Control
    /// characters are dropped, and what goes past the limit.
    static void receiveText(std::string_view utf8);
    /// The composition in progress (empty when it ended or was cancelled).
    static void receiveComposition(std::string_view utf8);
    static void receiveKey(Key key);

    unsigned pointerEvents() const override { return Click | Down | Up; }
    void onPointerClick(PointerEvent& event) override;

protected:
    void start() override;
    void onDisable() override;

private:
    void set(std::string_view text, bool notify);
    void append(std::string_view utf8);
    void removeLast();
    void changed();
    void refreshDisplay();

    std::string text_;
    std::string composition_;
    int characterLimit_ = 0;

    static inline Handle<InputField> focused_;
};

}  // namespace engine
