// The story page: a tool bar with the way back; the picture story, two pages of three boards
// (a picture and a line each) with the next-page button; and the dialogue below it, with the
// speaker's picture, the speech bubble and its two pointers, the tap signs and the skip button.

#include <memory>
#include <string>
#include <vector>

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Page_Story.hpp"
#include "rewards/StoryBoard.hpp"
#include "rewards/Talk_Script.hpp"

namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;
using namespace screen_build;

constexpr float BoardPicture = 240;
constexpr float BodyFont = 40;
constexpr float SpeakerSize = 200;
constexpr float PointerSize = 56;
constexpr Vec2 NextPageSize{300, 110};
constexpr Vec2 SkipSize{200, 100};

// Each reads at 4.5 to 1 or more on white.
constexpr engine::Color HeroColour = theme::rgb(38, 50, 56);
constexpr engine::Color GuideColour = theme::rgb(81, 45, 168);
constexpr engine::Color BoardColour = theme::rgb(255, 255, 255);
constexpr engine::Color NextColour = theme::rgb(0, 121, 107);
constexpr engine::Color SkipColour = theme::rgb(84, 98, 106);
constexpr engine::Color DialogueBack = theme::rgb(225, 233, 236);

/// In a wide window the picture story takes these twelfths at the left, the dialogue the rest at
/// the right, both under the tool bar: stacked, the window's half height leaves neither room.
constexpr float StoryTwelfths = 7;

/// The top of the room under the tool bar, from the top of the page.
float underToolBar() {
    return topMargin() + ToolBarHeight + theme::Padding;
}

struct Board {
    const char* picture;
    const char* line;
};
const std::vector<std::vector<Board>> kPages = {
    {{"scene_temple", "神界守護著人類的學習，一直很平靜。"},
     {"boss_6", "異世界的魔物發起戰爭，想破壞這個世界。"},
     {"lock", "大約一百年前，魔物全被收服，封印了起來。"}},
    {{"lock_open", "最近，封印被突破了！"},
     {"enemy_fly", "好幾隻魔物逃了出來，干擾人類學習。"},
     {"hero_0", "勇者，用單字的力量把牠們重新封印！"}},
};

void buildStory(Object* root, StoryBoard* story) {
    Object* area = element(root, "StoryBoard", {0, 0.4f}, {1, 0.9f});
    constexpr float split = StoryTwelfths / 12;
    placeByShape(area, {{0, 0.4f}, {1, 0.9f}, {theme::Padding, 0}, {-theme::Padding, 0}},
                 {{0, 0},
                  {split, 1},
                  {sideMargin() + theme::Padding, downMargin() + theme::Padding},
                  {-theme::Padding / 2, -underToolBar()}});
    int p = 0;
    for (const auto& boards : kPages) {
        Object* page = fill(area, "Page" + std::to_string(p++));
        story->CG_Pages.emplace_back(group(page));
        int b = 0;
        for (const Board& board : boards) {
            // Three rows from the top, leaving the next-page button room below them.
            const float top = 1 - 0.3f * static_cast<float>(b);
            Object* tile = element(page, "Board" + std::to_string(b++), {0, top - 0.28f}, {1, top});
            shape(tile, BoardColour, Shape::RoundedRectangle);
            story->CG_Boards.emplace_back(group(tile));
            picture(element(tile, "Picture", {0, 0.5f}, {0, 0.5f}, {BoardPicture, BoardPicture},
                            {theme::Padding + BoardPicture / 2, 0}),
                    board.picture);
            const float beside = BoardPicture + 2 * theme::Padding;
            label(element(tile, "Line", {0, 0}, {1, 1}, {-beside - theme::Padding, 0},
                          {beside / 2 - theme::Padding / 2, 0}),
                  board.line, BodyFont, theme::Text, engine::HAlign::Left)
                ->setWrap(true);
        }
    }
    story->button = flatButton(area, "NextPageButton", "下一頁", NextColour, {1, 0}, {1, 0},
                               NextPageSize, {-NextPageSize.x / 2, NextPageSize.y / 2});
    story->c1 = Object::create("c1", area);
}

void buildDialogue(Talk_Script* talk) {
    Object* dialogue = &talk->object();
    talk->CG = group(dialogue);
    // The panel takes a tap anywhere on the dialogue: the bubble and its pointers let taps
    // through, and the skip button takes its own.
    shape(dialogue, DialogueBack, Shape::RoundedRectangle);
    talk->button = dialogue->addComponent<engine::Button>();

    talk->photoSpites = {"hero_0", "fx_soul_me"};
    talk->TextColors = {HeroColour, GuideColour};

    const float bubbleTop = SpeakerSize + 2 * theme::Padding + PointerSize / 2;
    Object* bubble = element(dialogue, "Bubble", {0, 0}, {1, 1},
                             {-2 * theme::Padding, -bubbleTop - theme::Padding},
                             {0, -(bubbleTop - theme::Padding) / 2});
    // Each pointer is a square turned half-way, half hidden under the bubble's top edge; the
    // speaker's picture stands on the first, so it goes to the speaker's side with it.
    const auto pointer = [bubble](const std::string& name, engine::Color colour, float y) {
        Object* holder =
            element(bubble, name, {0.5f, 1}, {0.5f, 1}, {PointerSize, PointerSize}, {-250, y});
        Object* point = fill(holder, "Point");
        point->setLocalRotationZ(45);
        shape(point, colour)->raycastTarget = false;
        return holder;
    };
    talk->triangleTrans2 = pointer("triangleTrans2", theme::Surface, -PointerSize / 6);
    Object* first = pointer("triangleTrans1", theme::Surface, 0);
    talk->triangleTrans1 = first;
    talk->img = picture(element(first, "img", {0.5f, 1}, {0.5f, 1}, {SpeakerSize, SpeakerSize},
                                {0, SpeakerSize / 2}),
                        "hero_0");
    shape(bubble, theme::Surface, Shape::RoundedRectangle)->raycastTarget = false;
    talk->text =
        label(element(bubble, "Text", {0, 0}, {1, 1}, {-4 * theme::Padding, -180}, {0, -10}), "",
              theme::FontHeading, HeroColour, engine::HAlign::Left, engine::VAlign::Top);
    talk->text->setWrap(true);
    const auto sign = [bubble](const std::string& name, const std::string& words) {
        Object* o = element(bubble, name, {1, 0}, {1, 0}, {320, 60}, {-160 - theme::Padding, 45});
        label(o, words, BodyFont, theme::TextSecondary, engine::HAlign::Right);
        return o;
    };
    talk->TapToContinueGO = sign("TapToContinueGO", "點一下繼續 ▼");
    talk->TapToEndGO = sign("TapToEndGO", "點一下結束");
    talk->skipButton =
        flatButton(dialogue, "skipButton", "跳過", SkipColour, {1, 1}, {1, 1}, SkipSize,
                   {-SkipSize.x / 2 - theme::Padding, -SkipSize.y / 2 - theme::Padding});
    talk->counter = Object::create("counter", dialogue);
}

std::unique_ptr<Object> buildStoryPage() {
    auto root = Object::createDetached("PagePrefab_Story");
    engine::RectTransform::of(*root).stretchToParent();
    shape(root.get(), theme::Background);
    auto* page = root->addComponent<Page_Story>();

    Object* bar = toolBar(root.get());
    page->closeButtons.emplace_back(toolBarButton(bar, "CloseButton", "返回", SkipColour, 0));
    toolBarTitle(bar, "Title", "故事");

    Object* storyObject = fill(root.get(), "Story");
    buildStory(storyObject, storyObject->addComponent<StoryBoard>());
    Object* dialogue = element(root.get(), "Talk", {0, 0}, {1, 0.38f});
    constexpr float split = StoryTwelfths / 12;
    placeByShape(
        dialogue,
        {{0, 0}, {1, 0.38f}, {theme::Padding, theme::Padding + downMargin()}, {-theme::Padding, 0}},
        {{split, 0},
         {1, 1},
         {theme::Padding / 2, downMargin() + theme::Padding},
         {-sideMargin() - theme::Padding, -underToolBar()}});
    buildDialogue(dialogue->addComponent<Talk_Script>());
    return root;
}

}  // namespace

void register_PagePrefab_Story() {
    engine::ResourceCatalog::registerBuilder("PagePrefab_Story", buildStoryPage);
}
