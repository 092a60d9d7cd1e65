// The how-to-use page: the game's ways explained in a few short paragraphs.

#include <memory>
#include <string>

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "resources/screens/InfoParts.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Page_HowToUse.hpp"

namespace {

namespace theme = screens::theme;
using namespace info_parts;

constexpr float PictureSize = 240;

struct Topic {
    const char* name;
    const char* heading;
    const char* text;
};

constexpr Topic kTopics[] = {
    {"Learn", "學單字",
     "在首頁選一本單字書，再選一課。每課有三個步驟：先看單字表，再做測驗，最後複習答錯的單字。"},
    {"Stars", "星星", "每課從三顆星開始，答錯一題少一顆。星星越多，得到的金幣越多。"},
    {"Battle", "戰鬥", "在冒險島嶼上答對單字題來累積能量，用能量派出英雄，打倒敵方的塔就獲勝。"},
    {"Words", "我的單字",
     "點單字旁的標記可以收藏單字；答錯過和該複習的單字，也會自動整理在我的單字裡。"},
    {"Missions", "任務與獎勵", "每天完成任務可以領取獎勵，上完課或打贏戰鬥後還有機會抽獎。"},
};

std::unique_ptr<engine::Object> buildHowToUse() {
    InfoPage page = infoPage("PagePrefab_HowToUse", "使用說明");
    auto* howToUse = page.root->addComponent<Page_HowToUse>();
    howToUse->closeButtons.emplace_back(page.back);
    pictureRow(page.column, "Assistant", "assistant_happy", PictureSize);
    for (const Topic& topic : kTopics) {
        engine::Object* c = card(page.column, topic.name);
        paragraph(c, "Heading", topic.heading, theme::FontHeading, theme::MainColor1);
        paragraph(c, "Text", topic.text);
    }
    return std::move(page.root);
}

}  // namespace

void register_PagePrefab_HowToUse() {
    engine::ResourceCatalog::registerBuilder("PagePrefab_HowToUse", buildHowToUse);
}
