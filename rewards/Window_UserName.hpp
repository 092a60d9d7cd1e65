#pragma once
// The player-name window: a text field with the stored name, a save button that stands greyed
// while the name is blank, and a hint that slides in each time the window shows. Saving a new
// name stores it; on a page that shows rankings it also redraws the learner's rows and tells the
// server at once, elsewhere the server learns it at the next ranking upload.

#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"
#include "engine/ui/InputField.hpp"

class HalfWindowScript;

class Window_UserName : public engine::Component {
public:
    /// The hint's height before the window first shows, and where each showing starts it.
    static constexpr float HintRestY = 300;
    static constexpr float HintStartY = 320;
    static constexpr double HintSlideDelay = 0.5;
    static constexpr double HintSlideSeconds = 0.5;
    /// The field takes the keyboard once the sheet has risen.
    static constexpr float FocusDelay = 0.9f;

    engine::Handle<engine::InputField> nameInput;
    engine::Handle<engine::Object> saveButton;
    engine::Handle<engine::Object> saveButton_Grey;
    engine::Handle<engine::Object> hintTrans;

    /// Whether a name may be saved: anything but white space, full-width spaces included.
    static bool CanSave(std::string_view text);
    void Save();

protected:
    void awake() override;
    void onEnable() override;

private:
    void ShowSaveButton(const std::string& text);
    void FocusInput();
    /// Redraws the learner's rows on the ranking page shown, if any; whether there was one.
    bool RefreshShownRanking();

    engine::Handle<HalfWindowScript> halfWindow_;
};
