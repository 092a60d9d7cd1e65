#pragma once
// The news page: one item per entry of the last news reply, in the reply's order, each showing
// its title and its rich-text content. Its music starts shortly after it opens; closing it goes
// back to the hub.

#include <string>
#include <vector>

#include "data/JsonText.hpp"
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

namespace engine {
class Button;
}  // namespace engine

class Page_News : public engine::Component {
public:
    static constexpr float MusicDelaySeconds = 0.5f;
    static constexpr const char* Music = "music_others";
    static constexpr float MusicOutSeconds = 1;

    /// The last news reply read, whatever its status ("status", and "news": items with "title"
    /// and "content"); null again once the page is gone.
    static inline JsonText::Json json_data;

    std::vector<engine::Handle<engine::Button>> closeButtons;
    /// The parent of the items.
    engine::Handle<engine::Object> contentTrans;
    /// The item resource, with children "Title" and "content" that hold a label each.
    std::string newsPrefab;

    /// The items made for the news, in order.
    const std::vector<engine::Handle<engine::Object>>& items() const { return items_; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void ShowNews();

    std::vector<engine::Handle<engine::Object>> items_;
};
