#pragma once
// What the information pages and side windows share: a page with its tool bar over a scrolling
// column of wrapped paragraphs, and a centred sheet no taller than the screen allows, with its
// title and close button.

#include <memory>
#include <string>

#include "engine/Object.hpp"
#include "screens/Theme.hpp"

namespace engine {
class Button;
class Label;
}  // namespace engine
class HalfWindowScript;

namespace info_parts {

// At 14 px or more on the default window.
inline constexpr float BodyFont = 40;
inline constexpr engine::Vec2 ActionSize{560, 130};

/// A page of the background colour with a tool bar: the back button at its left and the title.
struct InfoPage {
    std::unique_ptr<engine::Object> root;
    engine::Button* back = nullptr;
    /// The scrolling column under the tool bar, centred at no more than the reading width; its
    /// children are laid out top to bottom at the heights they ask for.
    engine::Object* column = nullptr;
};
InfoPage infoPage(const std::string& resource, const std::string& title);

/// A column under parent whose children are stacked at the heights they ask for (paragraphs and
/// button rows ask by themselves, other rows through rowHeight), filling its width; inside a
/// scroll view that fills the parent when scrolling.
engine::Object* stackedColumn(engine::Object* parent, bool scrolling, float spacing);

/// A wrapped paragraph in the column, as tall as its text.
engine::Label* paragraph(engine::Object* column, const std::string& name, const std::string& text,
                         float size = BodyFont, engine::Color colour = screens::theme::Text);
/// Gives a row of the column a fixed height; the column sizes its children by what they ask for.
void rowHeight(engine::Object* row, float height);
/// Makes o a white card whose children are stacked inside its padding at the heights they ask
/// for; the card asks for their sum.
void makeCard(engine::Object* o);
/// A new card in the column.
engine::Object* card(engine::Object* column, const std::string& name);
/// A row of the column with a picture centred in it.
void pictureRow(engine::Object* column, const std::string& name, const std::string& pictureName,
                float size);
/// A row of the column holding one centred flat button.
engine::Button* actionRow(engine::Object* column, const std::string& name, const std::string& text,
                          engine::Color colour);

/// A pop-up window: a centred sheet inside the side margins, of the height given or the screen's
/// less its margins, whichever is less, with the title at its top and a close button at its
/// top right (one of the sheet's close buttons). The sheet's column holds the rest.
struct InfoSheet {
    HalfWindowScript* window = nullptr;
    engine::Object* sheet = nullptr;
    engine::Object* closeButton = nullptr;
    engine::Object* column = nullptr;
};
InfoSheet infoSheet(engine::Object* root, float height, const std::string& title);

}  // namespace info_parts
