#pragma once
// The hub's "others" window: the way to the story, the news, the how-to-use page and the credits,
// and the rating link. The news is fetched first, under the busy cover, and its page opens only
// on a reply of status 1.

#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace engine {
class Button;
}  // namespace engine

class Window_Others : public engine::Component {
public:
    /// How long the music takes to fall silent as a page is chosen.
    static constexpr float MusicOutSeconds = 1;

    engine::Handle<engine::Button> Button_Story;
    /// Asks for a page the page table does not hold, so a tap only silences the music; the
    /// resource keeps it hidden.
    engine::Handle<engine::Button> Button_Theories;
    engine::Handle<engine::Button> Button_News;
    engine::Handle<engine::Button> Button_HowToUse;
    engine::Handle<engine::Button> Button_Credits;
    engine::Handle<engine::Button> Button_Rate;

protected:
    void awake() override;
    void start() override;

private:
    /// Silences the music, then opens the page of that key over a fade through black.
    void OpenPageWithMusicOut(std::string_view page);
    void RequestNews();
    void OnNews(const std::optional<std::string>& reply);
};
