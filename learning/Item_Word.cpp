/*
 * Turns a word and the display settings in GameManager into the look of one list row. A list view
 * asks RowFor for an index; it checks the word, takes a row made from the template, runs the
 * one-time set-up and passes the word to SetItemData. That method picks padding, text and colours
 * again at each fill, because a row object can be used for another word later. The parts are
 * checked once in awake, yet each use tests its handle, so a row with a part unset still fills the
 * rest.
 */
#include "learning/Item_Word.hpp"

#include "data/GameManager.hpp"
#include "engine/ui/ListViewRow.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RecyclingListView.hpp"
#include "learning/Check_Multiple_Script.hpp"
#include "screens/Button_Sound.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/UIController.hpp"

namespace {

// Top padding of the labels and the English word's anchored Y, by font-size step: the notation
// line needs less room above the meanings than a bigger English word does.
constexpr float kPaddingWithKK[] = {103, 103, 105};
// Indexed by the same font-size step as the table above; step 1 gives 110 here against 103 with
// the notation.
constexpr float kPaddingWithoutKK[] = {105, 110, 115};
constexpr float kEnglishYWithKKSmall = -98;
constexpr float kEnglishYWithoutKKMedium = -105;

// Deeper than the feedback red, so that the word keeps 4.5:1 contrast on the white card.
constexpr const char* kWrongColour = "#C62828";
constexpr const char* kWrongColourDark = "#E76190";
constexpr const char* kNormalColour = "#000000";
// Eight hex digits carry the opacity in the last two: DD is 221 of 255, about 87 percent.
constexpr const char* kNormalColourDark = "#FFFFFFDD";

// Dark enough on the white card for 4.5:1 contrast, still lighter than the meanings under it.
constexpr const char* kNotationOpen = "<font=kk_font><color=#000000A0>";
constexpr const char* kNotationOpenDark = "<font=kk_font><color=#FFFFFFAA>";

}  // namespace

void Item_Word::awake() {
    if (!screen_parts::requireParts(*this, "Item_Word",
                                    {{"parentTrans", parentTrans},
                                     {"wrongSignGO", wrongSignGO},
                                     {"check_Multiple_Script", check_Multiple_Script},
                                     {"englishTextUGUI", englishTextUGUI},
                                     {"chineseTextUGUI", chineseTextUGUI},
                                     {"Top_VerticalLG", Top_VerticalLG},
                                     {"button_Sound", button_Sound},
                                     {"WordDetailButton", WordDetailButton}})) {
        return;
    }
    // Hidden before any data arrives: the list fills a new row before the row starts.
    if (wrongSignGO) {
        wrongSignGO->setActive(false);
    }
}

void Item_Word::start() {
    if (WordDetailButton) {
        // The detail window names no word, so the row hands it none.
        WordDetailButton->onClick.add([] { UIController::OpenWindow("worddetail"); });
    }
}

void Item_Word::SetItemData(const WordRef& itemData, int itemIndex) {
    if (!itemData) {
        return;
    }
    const int step = GameManager::fontSize;
    // Both padding tables have three entries, so a step outside 0 to 2 must not index them and
    // leaves the padding alone.
    const bool known = step >= 0 && step <= 2;
    auto setPadding = [this](float top) {
        if (Top_VerticalLG) {
            Top_VerticalLG->padding.top = top;
        }
    };
    // X is read back and written unchanged, so only the height moves.
    auto setEnglishY = [this](float y) {
        if (englishTextUGUI) {
            auto& rect = englishTextUGUI->rectTransform();
            rect.setAnchoredPosition({rect.anchoredPosition().x, y});
        }
    };

    std::string meaning;
    // A word without notation takes the other branch even when notation is switched on, so no
    // blank line appears above its meanings.
    if (GameManager::openKK && !itemData->KK().empty()) {
        if (known) {
            setPadding(kPaddingWithKK[step]);
        }
        if (step == 0) {
            setEnglishY(kEnglishYWithKKSmall);
        }
        // Both tags are closed before the line break, so the part of speech and the meanings
        // return to the label's own font and colour.
        meaning = std::string(GameManager::isDarkMode ? kNotationOpenDark : kNotationOpen) +
                  itemData->KK() + "</color></font>\n[" + itemData->parts + "] " + itemData->MC();
    } else {
        if (known) {
            setPadding(kPaddingWithoutKK[step]);
        }
        if (step == 1) {
            setEnglishY(kEnglishYWithoutKKMedium);
        }
        meaning = "[" + itemData->parts + "] " + itemData->MC();
    }
    if (chineseTextUGUI) {
        chineseTextUGUI->setText(meaning);
    }

    if (check_Multiple_Script) {
        check_Multiple_Script->Init(itemData);
    }
    if (button_Sound) {
        button_Sound->SetSound(itemData->audio, itemIndex);
    }
    // Set in both directions: a row that showed a wrong word before has to lose the sign.
    if (wrongSignGO) {
        wrongSignGO->setActive(itemData->is_wrong);
    }

    if (itemData->is_wrong) {
        english_color = GameManager::isDarkMode ? kWrongColourDark : kWrongColour;
    } else {
        english_color = GameManager::isDarkMode ? kNormalColourDark : kNormalColour;
    }
    if (englishTextUGUI) {
        // The colour tag is left open and so runs to the end of the label, which holds nothing but
        // the word.
        englishTextUGUI->setText("<color=" + english_color + ">" + itemData->word);
    }
}

// Index and word are checked before newRow, so a bad request takes no row from the list view.
engine::ListViewRow* Item_Word::RowFor(engine::RecyclingListView& listView, const WordList& words,
                                       int index) {
    if (index < 0 || index >= static_cast<int>(words.size())) {
        return nullptr;
    }
    const WordRef& word = words[static_cast<size_t>(index)];
    if (!word) {
        return nullptr;
    }
    engine::ListViewRow* row = listView.newRow(Template);
    if (row == nullptr) {
        return nullptr;
    }
    // A row object without this component is still returned, but unfilled and without its
    // userIndex set.
    auto* item = row->object().getComponent<Item_Word>();
    if (item == nullptr) {
        return row;
    }
    // The flag lives on the row, so Init runs once per row object and not once per word shown.
    if (!row->initialized) {
        item->Init();
        row->initialized = true;
    }
    row->userIndex = index;
    item->SetItemData(word, index);
    return row;
}
