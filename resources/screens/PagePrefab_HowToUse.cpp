// The how-to-use page: the game's ways explained in a few short paragraphs; the battle's card
// shows energy being gained and filling up, in small looping illustrations.

#include <memory>
#include <string>

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "resources/screens/InfoParts.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Page_HowToUse.hpp"
#include "screens/ui_energyNumber.hpp"
#include "screens/ui_energySpeed.hpp"
#include "screens/ui_energySpeed2.hpp"

namespace {

namespace theme = screens::theme;
using namespace info_parts;

constexpr float PictureSize = 240;
constexpr float EnergyIconSize = 80;
// Measured from centre to centre, so icons 80 wide stand 16 apart and the five together span 4 *
// 96 + 80 = 464.
constexpr float EnergyIconSpacing = 96;
constexpr int EnergyIcons = 5;
constexpr float BarRowHeight = 44;
/// The gap between two bars, as a share of the card's inner width.
constexpr float BarGap = 0.02f;
constexpr engine::Color BarTrack = theme::Divider;
constexpr engine::Color BarFilling = theme::MainColor1;
constexpr engine::Color BarFull = theme::MainColor3;

// The name does two jobs: it names the topic's card object, and buildHowToUse compares it to
// decide which card gets the illustrations. The heading and text are only shown.
struct Topic {
    const char* name;
    const char* heading;
    const char* text;
};

// The cards are built in this order. Renaming "Battle" here without changing the comparison in
// buildHowToUse would drop the energy rows from its card.
constexpr Topic kTopics[] = {
    {"Learn", "學單字",
     "在首頁選一本單字書，再選一課。每課有三個步驟：先看單字表，再做測驗，最後複習答錯的單字。"},
    {"Stars", "星星", "每課從三顆星開始，答錯一題少一顆。星星越多，得到的金幣越多。"},
    {"Battle", "戰鬥", "在冒險島嶼上答對單字題來累積能量，用能量派出英雄，打倒敵方的塔就獲勝。"},
    {"Words", "我的單字",
     "點單字旁的標記可以收藏單字；答錯過和該複習的單字，也會自動整理在我的單字裡。"},
    {"Missions", "任務與獎勵", "每天完成任務可以領取獎勵，上完課或打贏戰鬥後還有機會抽獎。"},
};

using screen_build::element;
using screen_build::picture;

/// A row of energy icons counting up and round again.
void energyCount(engine::Object* column) {
    engine::Object* row = element(column, "ui_energyNumber", {0, 1}, {1, 1});
    rowHeight(row, EnergyIconSize);
    auto* script = row->addComponent<ui_energyNumber>();
    for (int i = 0; i < EnergyIcons; ++i) {
        // Offsets from the row's middle: with five icons, i = 0 to 4 gives -192, -96, 0, 96 and
        // 192, which keeps the row centred for any count.
        const float x = EnergyIconSpacing * (static_cast<float>(i) - (EnergyIcons - 1) / 2.0f);
        engine::Object* icon = element(row, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f},
                                       {EnergyIconSize, EnergyIconSize}, {x, 0});
        picture(icon, "fx_energy");
        script->GOs.emplace_back(icon);
    }
}

/// A row of bars side by side, each a track with a bar that fills it from the left.
template <class Illustration>
void energyBars(engine::Object* column, const std::string& name, int count) {
    engine::Object* row = element(column, name, {0, 1}, {1, 1});
    rowHeight(row, BarRowHeight);
    auto* script = row->addComponent<Illustration>();
    script->c1 = BarFilling;
    script->c2 = BarFull;
    // What the gaps leave, split evenly: two bars get (1 - 0.02) / 2 = 0.49 each, four get (1 -
    // 0.06) / 4 = 0.235. The last bar therefore ends at the row's right edge.
    const float share = (1 - BarGap * static_cast<float>(count - 1)) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float left = static_cast<float>(i) * (share + BarGap);
        engine::Object* track = element(row, "Track", {left, 0}, {left + share, 1});
        picture(track, "bar", BarTrack);
        engine::Object* bar = screen_build::fill(track, "Bar");
        // With the pivot on the left edge, scaling the bar along x leaves that edge in place.
        engine::RectTransform::of(*bar).setPivot({0, 0.5f});
        // Both lists grow in the same pass, so one index means the same bar in trans and in
        // images.
        script->trans.emplace_back(bar);
        script->images.emplace_back(picture(bar, "bar", BarFilling));
    }
}

std::unique_ptr<engine::Object> buildHowToUse() {
    InfoPage page = infoPage("PagePrefab_HowToUse", "使用說明");
    auto* howToUse = page.root->addComponent<Page_HowToUse>();
    howToUse->closeButtons.emplace_back(page.back);
    pictureRow(page.column, "Assistant", "assistant_happy", PictureSize);
    for (const Topic& topic : kTopics) {
        engine::Object* c = card(page.column, topic.name);
        paragraph(c, "Heading", topic.heading, theme::FontHeading, theme::MainColor1);
        paragraph(c, "Text", topic.text);
        // The conversion to std::string makes this compare the characters; two const char pointers
        // would compare addresses.
        if (std::string(topic.name) == "Battle") {
            energyCount(c);
            energyBars<ui_energySpeed>(c, "ui_energySpeed", 2);
            energyBars<ui_energySpeed2>(c, "ui_energySpeed2", 4);
        }
    }
    // A member of a local is not moved implicitly on return, and a unique_ptr cannot be copied.
    return std::move(page.root);
}

}  // namespace

void register_PagePrefab_HowToUse() {
    engine::ResourceCatalog::registerBuilder("PagePrefab_HowToUse", buildHowToUse);
}
