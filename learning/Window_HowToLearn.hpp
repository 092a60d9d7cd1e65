#pragma once
// The how-to-learn window shown before the first lesson: three pages in a snap view, stepped
// through with the next and previous buttons, the done button on the last page.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/PagedScrollView.hpp"
#include "learning/ui_level1_instruction_01.hpp"

class Window_HowToLearn : public engine::Component {
public:
    engine::Handle<engine::Button> Button_NextPage;
    engine::Handle<engine::Button> Button_PrevPage;
    engine::Handle<engine::Object> Button_PrevPage_Grey_GO;
    engine::Handle<engine::Button> Button_Done;
    engine::Handle<engine::PagedScrollView> horizontalSS;
    int totalPage = 3;
    /// The looping illustration of the first page; optional.
    engine::Handle<ui_level1_instruction_01> animation_01;

protected:
    void awake() override;
    void start() override;

private:
    /// The buttons of the page shown, whether it was reached by a button or a swipe.
    void ShowButtonsFor(int page);
    void PlayIllustration();
};
