/*
 * Builds three object trees in code and returns the script component of each, with the script's
 * fields already pointing at the objects it works on. The two button overlays share one recipe: a
 * root kept out of layouts, a body under its own canvas group, tilted shine strips, and images
 * that let taps through to the button beneath. The window instead stacks its panels in one content
 * area of a card, each panel made of lines that begin transparent. A root is inactive when its
 * builder returns, so nothing appears until it is activated. Creation order matters throughout,
 * because later siblings are drawn over earlier ones.
 */
#include "resources/screens/PassFeedbackBuild.hpp"

#include <iterator>
#include <string>
#include <vector>

#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "learning/Item_PassInfo.hpp"
#include "learning/Pass_New_Script.hpp"
#include "learning/Pass_Old_Script.hpp"
#include "learning/Window_PassInfo.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "screens/Page_Index.hpp"

namespace pass_feedback {

namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;
using namespace screen_build;

constexpr engine::Color LockGrey = theme::rgb(150, 160, 166);
constexpr engine::Color Shine = theme::rgb(255, 255, 255, 0.8f);
constexpr engine::Color Highlight = theme::rgb(255, 196, 61, 0.35f);
// The pictures' sides: the body is 96 by 77 in the middle of its own, the shackle's arch 60 wide.
constexpr float LockSide = 96;
constexpr float ShackleSide = 70;
constexpr float ShineWidth = 14;
constexpr float TriangleSize = 36;
constexpr Vec2 MarkSize{150, 70};
constexpr Vec2 RewardSize{200, 60};
constexpr Vec2 CardSize{840, 760};
constexpr Vec2 CloseButtonSize{360, 120};
constexpr float IconSize = 200;
// Gap between the delays of a panel's lines: the icon gets 0, the title 0.1 and the message 0.2.
constexpr float LineDelayStep = 0.1f;
// At 14 px or more on the default window.
constexpr float BodyFont = 40;

// Each reads at 4.5 to 1 or more under its label: white on the dark ones, dark on the gold.
constexpr engine::Color ActionColour = theme::rgb(0, 121, 107);
constexpr engine::Color PassedColour = theme::rgb(191, 54, 12);
constexpr engine::Color RewardColour = theme::rgb(156, 100, 0);

/// The book names of the completed-book panels, by book id.
const char* const BookNames[] = {
    "多益",        "哈威爾片語",  "全民英檢初級", "全民英檢中級", "全民英檢中高級",
    "國小",        "國中(國1)",   "國中(國2)",    "國中(國3)",    "高中(1+2級)",
    "高中(3+4級)", "高中(5+6級)", "托福"};

/// Kept where it is put over a button, whatever layout its parent has.
Object* overlay(Object* parent, const std::string& name, Vec2 size) {
    // Anchored to the parent's top-left corner with position zero; nothing in this file moves it
    // from there, so the size given is the only thing that ties it to its button.
    Object* o = element(parent, name, {0, 1}, {0, 1}, size);
    o->addComponent<engine::LayoutElement>()->ignoreLayout = true;
    o->setActive(false);
    return o;
}

/// A line of a panel, rising in after its delay.
Object* infoLine(Object* panel, const std::string& name, float y, Vec2 size, float delay) {
    // Two nested objects: the outer line holds the place in the panel and a group that starts at
    // alpha 0, the inner trans holds the content. The inner one is returned so that whatever the
    // caller adds moves with trans, while the line keeps its place.
    Object* line = element(panel, name, {0.5f, 0.5f}, {0.5f, 0.5f}, size, {0, y});
    auto* item = line->addComponent<Item_PassInfo>();
    item->CG = group(line, 0);
    Object* trans = fill(line, "trans");
    item->trans = trans;
    item->time_delay = delay;
    return trans;
}

/// A panel: the picture of what was won, a title and a message, each line in turn.
Object* panel(Object* content, const std::string& name, const std::string& icon,
              const std::string& title, const std::string& message) {
    Object* p = fill(content, name);
    // Offsets run from the middle of the content area, which is 580 high (760 less 180) and so
    // reaches 290 each way. The icon spans 70 to 270, the title -55 to 35 and the message -180 to
    // -60, so the three don't overlap. A taller line needs the others moved.
    picture(infoLine(p, "Icon", 170, {IconSize, IconSize}, 0), icon);
    label(infoLine(p, "Title", -10, {CardSize.x - 80, 90}, LineDelayStep), title,
          theme::FontHeading, theme::Text);
    auto* text = label(infoLine(p, "Message", -120, {CardSize.x - 120, 120}, 2 * LineDelayStep),
                       message, BodyFont, theme::TextSecondary);
    // The one line that wraps, because a book or island name is put into some messages and their
    // length varies.
    text->setWrap(true);
    p->setActive(false);
    return p;
}

}  // namespace

// Builds the body first (background, shine, lock, white flash) and then the mark and the reward as
// its siblings, so that these two are drawn over the body and don't fade with its group.
Pass_New_Script* buildPassNew(Object* parent, Vec2 size) {
    Object* root = overlay(parent, "Pass_New_GO", size);
    auto* script = root->addComponent<Pass_New_Script>();
    script->GO = root;

    Object* body = fill(root, "Body");
    script->CG = group(body);
    script->BgImage = shape(fill(body, "BgImage"), LockGrey, Shape::RoundedRectangle);

    Object* shine = fill(body, "ShineGO");
    // Two tilted strips, placed by fractions of the button's width from its middle: at a width of
    // 400 they stand at -100 and 40. ShineTrans and ShineImages are filled together, so the same
    // index in both means the same strip.
    for (const float x : {-0.25f, 0.1f}) {
        Object* trans = element(shine, "ShineTrans", {0.5f, 0.5f}, {0.5f, 0.5f},
                                {ShineWidth, size.y * 0.7f}, {x * size.x, 0});
        trans->setLocalRotationZ(-20);
        script->ShineTrans.emplace_back(trans);
        script->ShineImages.emplace_back(shape(trans, Shine));
    }
    script->ShineGO = shine;

    // The shackle goes first, so that the body hides its legs until it springs up.
    Object* lock = element(body, "LockTrans", {0.5f, 0.5f}, {0.5f, 0.5f}, {LockSide, LockSide});
    // The starting height is the script's own constant, so that the picture built here and the
    // script agree on where a closed shackle sits.
    Object* shackle = element(lock, "LockTopTrans", {0.5f, 0.5f}, {0.5f, 0.5f},
                              {ShackleSide, ShackleSide}, {0, Pass_New_Script::ShackleClosedY});
    picture(shackle, "lock_shackle");
    picture(fill(lock, "Body"), "lock_body");
    script->LockTrans = lock;
    script->LockTopTrans = shackle;

    // Last child of the body, hence drawn over the background, the shine and the lock. At alpha 0
    // it hides none of them until the alpha is raised.
    script->WhiteImage = shape(fill(body, "WhiteImage"), theme::White, Shape::RoundedRectangle);
    script->WhiteImage->setAlpha(0);

    // Outside the body, whose alpha drops before the mark pops up.
    Object* mark = element(root, "PassedRectTrans", {0.5f, 0.5f}, {0.5f, 0.5f}, MarkSize);
    // A radius of half the height, 35 of 70, rounds both ends into half circles.
    shape(mark, PassedColour, Shape::RoundedRectangle, MarkSize.y / 2);
    label(fill(mark, "Text"), "通過", BodyFont, theme::TextOnColor);
    // The mark stays active and is hidden by its zero scale alone, so growing the scale is enough
    // to show it.
    mark->setLocalScale({0, 0, 0});
    script->PassedRectTrans = mark;

    // Centred 20 above the button's top edge: at 60 high it reaches from 10 below the edge to 50
    // above it.
    Object* reward = element(root, "Reward", {0.5f, 1}, {0.5f, 1}, RewardSize, {0, 20});
    // A group of its own lets the reward fade apart from the body. No script field is set to it
    // here; the script receives just the object.
    group(reward);
    label(fill(reward, "Text"), "", BodyFont, RewardColour);
    reward->setActive(false);
    script->Reward_GO.emplace_back(reward);

    // Must follow the last image added, since it reaches what exists by now. The shapes need it:
    // picture and label switch raycasts off themselves, shape doesn't, and a single image left on
    // could take the taps meant for the button.
    for (auto* image : root->getComponentsInChildren<engine::Image>(true)) {
        image->raycastTarget = false;
    }
    return script;
}

// Unlike the newly-passed overlay, the body's group starts at alpha 0, so activating the root
// isn't enough to show it: the alpha has to be raised too.
Pass_Old_Script* buildPassOld(Object* parent, Vec2 size) {
    Object* root = overlay(parent, "Pass_Old_GO", size);
    auto* script = root->addComponent<Pass_Old_Script>();
    script->GO = root;

    Object* body = fill(root, "Body");
    script->CG = group(body, 0);
    Object* ring = fill(body, "Highlight");
    // The ring stretches with the body, so a size of 24 beyond the anchors makes it stick out 12
    // past each edge of the button. As first child it lies behind the shine.
    engine::RectTransform::of(*ring).setSizeDelta({24, 24});
    shape(ring, Highlight, Shape::RoundedRectangle);

    Object* shine = fill(body, "ShineGO");
    Object* shineTrans = element(shine, "ShineTrans", {0.5f, 0.5f}, {0.5f, 0.5f},
                                 {ShineWidth, size.y * 0.6f}, {size.x * 0.2f, 0});
    shineTrans->setLocalRotationZ(-20);
    script->ShineGO = shine;
    script->ShineTrans.emplace_back(shineTrans);
    script->ShineImages.emplace_back(shape(shineTrans, Shine));

    // A triangle on each side pointing at the button; the right holder is turned round, so
    // both slide in from outside.
    for (const float side : {0.0f, 1.0f}) {
        // The holder's middle stands 36 outside the button's edge, so at 36 wide it leaves a gap
        // of 18 to the button on either side.
        Object* holder =
            element(body, "TriangleHolder", {side, 0.5f}, {side, 0.5f},
                    {TriangleSize, TriangleSize}, {side == 0 ? -TriangleSize : TriangleSize, 0});
        // With the right holder turned by 180 degrees, the holder's own positive x points towards
        // the button on both sides, and one and the same local movement serves both.
        holder->setLocalRotationZ(side == 0 ? 0 : 180);
        Object* triangle = element(holder, "TriangleTrans", {0.5f, 0.5f}, {0.5f, 0.5f},
                                   {TriangleSize * 0.7f, TriangleSize * 0.7f});
        // The image is a plain square of 25.2 turned by 45 degrees, so it stands on a corner and
        // measures about 35.6 across, just within the 36 of its holder.
        triangle->setLocalRotationZ(45);
        script->TriangleTrans.emplace_back(triangle);
        script->TriangleImages.emplace_back(shape(triangle, theme::MainColor3));
    }
    for (auto* image : root->getComponentsInChildren<engine::Image>(true)) {
        image->raycastTarget = false;
    }
    return script;
}

// Two things hide the finished window, the inactive root and the group at alpha 0, and both have
// to change before it can be seen. The panels fill the same content area, so two active at once
// would be drawn over each other.
Window_PassInfo* buildPassInfo(Object* parent) {
    Object* root = fill(parent, "Window_PassInfo");
    auto* info = root->addComponent<Window_PassInfo>();
    info->CG = group(root, 0);
    shape(root, theme::Dim);  // keeps taps from the page under it

    Object* card = element(root, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, CardSize);
    shape(card, theme::Surface, Shape::RoundedRectangle);
    // Leaves the card's lowest 180 for the close button: the size is cut by 180 and the middle is
    // raised by 90, which keeps the top edge on the card's top.
    Object* content = element(card, "Content", {0, 0}, {1, 1}, {0, -CloseButtonSize.y - 60},
                              {0, (CloseButtonSize.y + 60) / 2});
    info->Content = content;

    // Index here is the book id, and it also picks the name in BookNames and the picture: index 5
    // pairs Elementary_GO with 國小 and book_5. The loop's bound comes from this array alone, so an
    // entry added here needs a name at the same index, or the loop reads past the end of
    // BookNames.
    engine::Handle<Object> Window_PassInfo::*books[] = {
        &Window_PassInfo::TOEIC_GO,   &Window_PassInfo::Harwell_GO, &Window_PassInfo::GEPT1_GO,
        &Window_PassInfo::GEPT2_GO,   &Window_PassInfo::GEPT3_GO,   &Window_PassInfo::Elementary_GO,
        &Window_PassInfo::Junior1_GO, &Window_PassInfo::Junior2_GO, &Window_PassInfo::Junior3_GO,
        &Window_PassInfo::Senior1_GO, &Window_PassInfo::Senior2_GO, &Window_PassInfo::Senior3_GO,
        &Window_PassInfo::TOEFL_GO};
    for (size_t id = 0; id < std::size(books); ++id) {
        const std::string name = BookNames[id];
        info->*books[id] =
            panel(content, "Book" + std::to_string(id), "book_" + std::to_string(id),
                  "恭喜完成全書！", "你已經學完「" + name + "」的所有課程，真了不起！");
    }

    engine::Handle<Object> Window_PassInfo::*islands[] = {
        &Window_PassInfo::Island_B_GO, &Window_PassInfo::Island_C_GO, &Window_PassInfo::Island_D_GO,
        &Window_PassInfo::Island_E_GO, &Window_PassInfo::Island_F_GO, &Window_PassInfo::Island_G_GO,
        &Window_PassInfo::Island_H_GO};
    // Read once while building, so the panels keep the names the list had at that moment.
    const std::vector<Data_Level> islandList = Page_Index::IslandList();
    for (size_t k = 0; k < std::size(islands); ++k) {
        // The first island has no panel, so slot 0, Island_B_GO, belongs to id 1 and shows
        // island_1.
        const size_t id = k + 1;
        // A list shorter than eight entries gives an empty name between the quotation marks
        // instead of a read past its end.
        const std::string name = id < islandList.size() ? islandList[id].name : "";
        info->*islands[k] =
            panel(content, "Island" + std::to_string(id), "island_" + std::to_string(id),
                  "新島嶼開放！", "「" + name + "」已經開放，快去冒險吧！");
    }

    // Ties a window field to its panel's name, picture and texts, so a further unlock is one more
    // row. The picture numbers run one lower than the panel names: Hero3 shows hero_2 and Weapon3
    // shows sp_2.
    struct Unlock {
        engine::Handle<Object> Window_PassInfo::*field;
        const char* name;
        const char* picture;
        const char* title;
        const char* message;
    };
    const Unlock unlocks[] = {
        {&Window_PassInfo::Hero3_GO, "Hero3", "hero_2", "新英雄加入！",
         "新的英雄加入你的隊伍了，快去看看吧！"},
        {&Window_PassInfo::Hero4_GO, "Hero4", "hero_3", "新英雄加入！",
         "新的英雄加入你的隊伍了，快去看看吧！"},
        {&Window_PassInfo::Hero5_GO, "Hero5", "hero_4", "新英雄加入！",
         "新的英雄加入你的隊伍了，快去看看吧！"},
        {&Window_PassInfo::Weapon3_GO, "Weapon3", "sp_2", "新武器解鎖！",
         "新的武器已經解鎖，快去試試看吧！"},
        {&Window_PassInfo::Weapon4_GO, "Weapon4", "sp_3", "新武器解鎖！",
         "新的武器已經解鎖，快去試試看吧！"},
        {&Window_PassInfo::Weapon5_GO, "Weapon5", "sp_4", "新武器解鎖！",
         "新的武器已經解鎖，快去試試看吧！"},
    };
    for (const Unlock& u : unlocks) {
        info->*u.field = panel(content, u.name, u.picture, u.title, u.message);
    }

    // Belongs to the card, not to a panel, so it stays whichever panel is active. It spans 40 to
    // 160 above the card's bottom, 20 short of the content area.
    info->closeWindowButton.emplace_back(flatButton(card, "CloseButton", "太棒了！", ActionColour,
                                                    {0.5f, 0}, {0.5f, 0}, CloseButtonSize,
                                                    {0, 40 + CloseButtonSize.y / 2}, BodyFont));

    root->setActive(false);
    return info;
}

}  // namespace pass_feedback
