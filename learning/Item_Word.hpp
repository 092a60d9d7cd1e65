#pragma once
// One row of every word list: the word, its KK notation, part of speech and meanings, the
// speaker, the collection mark, the detail button and the sign of a word answered wrong.

#include <string>

#include "data/Data_EnglishContent.hpp"
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"

namespace engine {
class ListViewRow;
class RecyclingListView;
}  // namespace engine
class Button_Sound;
class Check_Multiple_Script;

class Item_Word : public engine::Component {
public:
    /// The row template's resource name.
    static constexpr const char* Template = "ItemPrefab_Word";

    engine::Handle<engine::Object> parentTrans;
    engine::Handle<engine::Object> wrongSignGO;
    engine::Handle<Check_Multiple_Script> check_Multiple_Script;
    engine::Handle<engine::Label> englishTextUGUI;
    engine::Handle<engine::Label> chineseTextUGUI;
    engine::Handle<engine::VerticalLayoutGroup> Top_VerticalLG;
    engine::Handle<Button_Sound> button_Sound;
    engine::Handle<engine::Button> WordDetailButton;
    std::string english_color = "#000000";

    /// The list view's one-time set-up of a row object; a row needs none.
    void Init() {}
    /// Fills the row with a word; itemIndex is the row's list index, handed to the speaker.
    void SetItemData(const WordRef& itemData, int itemIndex);

    /// A list view's row of words[index], made from the template, set up on its first use and
    /// filled; none for an index outside the list or a missing word.
    static engine::ListViewRow* RowFor(engine::RecyclingListView& listView, const WordList& words,
                                       int index);

protected:
    void awake() override;
    void start() override;
};
