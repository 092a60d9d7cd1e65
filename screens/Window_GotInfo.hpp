#pragma once
// The notice of what was granted (gold or diamonds), a window that a page holds hidden.

#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"

class Window_GotInfo : public engine::Component {
public:
    static constexpr const char* GoldFormat = "您獲得{0}金幣";
    static constexpr const char* DiamondFormat = "您獲得{0}顆鑽石";

    engine::Handle<engine::Object> Content;  // parent of the notice rows
    std::vector<engine::Handle<engine::Button>> closeWindowButton;
    engine::Handle<engine::CanvasGroup> CG;
    engine::Handle<engine::Object> Gold_GO;
    engine::Handle<engine::Label> Gold_Text;
    engine::Handle<engine::Object> Diamond_GO;
    engine::Handle<engine::Label> Diamond_Text;

    /// Shows the notice of a grant: type "gold" or "diamond", val the amount; any other type
    /// shows the window with no row.
    void OpenGotInfo(const std::string& type, int val);

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void close();

    bool closing_ = false;
};
