// The how-to-learn window: a bottom sheet with three pages (study the list, take the quiz,
// review and finish) in a snap view, and the previous, next and done buttons under them.

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/BoundCallback.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/PagedScrollView.hpp"
#include "learning/Window_HowToLearn.hpp"
#include "learning/ui_level1_instruction_01.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "screens/HalfWindowScript.hpp"

namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;
using namespace screen_build;

// Builds the sheet as a detached tree whose page count comes from the Steps table: the content's
// width, the pages and the dots all follow totalPage, so it is set before they are made. Each page
// lays itself out again when its size changes. The Window_HowToLearn component on the root
// receives the pager, the buttons and the first page's animation, while the dots listen to the
// pager directly.
constexpr float SheetHeight = 1250;
/// The pages' view spans the sheet between the title and the buttons.
constexpr float PageViewTop = 150;
constexpr float PageViewBottom = 280;
constexpr Vec2 PictureSize{420, 420};
/// A page's title and text stand this high over its bottom, under the picture.
constexpr float PageTextTop = 350;
// All four button shapes share this size, since two of them stand at each of two places.
constexpr Vec2 NavButtonSize{300, 120};
constexpr float DotSize = 24;

constexpr engine::Color Grey = theme::rgb(176, 186, 190);

// One page's content; colour fills the card behind the page's picture.
struct Step {
    const char* title;
    const char* text;
    engine::Color colour;
    const char* picture;
};

constexpr Step Steps[] = {
    {"1 先看單字", "聽聽每個單字的發音，也可以打開「自動播放」一個一個聽。", theme::MainColor1,
     "step_listen"},
    {"2 開始測驗", "選出正確的意思、聽音選義、拼出缺少的字母。答錯三次就要重來喔！",
     theme::MainColor2, "step_quiz"},
    {"3 複習完成", "看看答錯的單字，按下「完成」就能拿到星星和金幣！", theme::MainColor3,
     "step_pass"},
};

/// The first page's picture: two energy bars fill in turn while the button under them is greyed,
/// then a hand comes up and taps it.
ui_level1_instruction_01* buildIllustration(Object* picture) {
    auto* anim = picture->addComponent<ui_level1_instruction_01>();
    constexpr Vec2 BarSize{300, 40};
    for (int i = 0; i < 2; ++i) {
        // The tracks hang from the card's top with their centres at -90 and -160, which leaves 30
        // between bars 40 high.
        Object* track = element(picture, "Track" + std::to_string(i), {0.5f, 1}, {0.5f, 1}, BarSize,
                                {0, -90 - 70 * static_cast<float>(i)});
        // The parameter named picture hides the function of that name, so the calls here and in
        // buildPage have to be qualified.
        screen_build::picture(track, "bar", theme::rgb(255, 255, 255, 0.35f));
        // The bar grows from its left end.
        Object* bar = element(track, "Energy", {0, 0}, {1, 1});
        engine::RectTransform::of(*bar).setPivot({0, 0.5f});
        screen_build::picture(bar, "bar", theme::White);
        anim->energyTrans[static_cast<size_t>(i)] = bar;
    }
    Object* button = element(picture, "Button", {0.5f, 0}, {0.5f, 0}, {180, 110}, {0, 110});
    shape(button, theme::White, Shape::RoundedRectangle);
    screen_build::picture(element(button, "Hero", {0.5f, 0.5f}, {0.5f, 0.5f}, {90, 90}), "hero_0");
    Object* disabled = fill(button, "Disabled");
    shape(disabled, theme::rgb(40, 40, 40, 0.6f), Shape::RoundedRectangle);
    anim->DisableImageGO = disabled;
    Object* tap = element(button, "Tap", {0.5f, 0.5f}, {0.5f, 0.5f}, {150, 150});
    screen_build::picture(tap, "ring", theme::White);
    anim->ClickedSign = tap;
    // A point of no size, 40 right of the button's centre and 60 below it. The hand rests at zero
    // inside it, so the hand's own position is an offset from this spot.
    Object* handSpot = element(button, "HandSpot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, -60});
    Object* hand = element(handSpot, "Hand", {0.5f, 0.5f}, {0.5f, 0.5f}, {110, 110});
    anim->HandImage = screen_build::picture(hand, "hand");
    anim->HandTrans = hand;
    return anim;
}

/// Lays a page out for its size: the picture over the title and the text while the page is tall
/// enough for all three, else, in a short sheet of a wide window, the picture at the left,
/// shrunk to the page's height if need be, and the title over the text at the right.
void keepPageFitting(Object* page, Object* picture, Object* title, Object* text) {
    // The callback is bound to the page, and the three objects it holds by raw pointer are that
    // page's children. It sets the anchors and position of each in both branches, and the
    // picture's scale too, because a page can switch between the layouts in either direction.
    const auto arrange = engine::boundTo(page, [page, picture, title, text] {
        const float height = engine::RectTransform::of(*page).rect().height;
        // The picture needs 420 and a padding above and below it, over the 350 of text, so
        // stacking starts at 770 plus two paddings. A sheet at its full 1250 gives a page 820.
        const bool stacked = height >= PageTextTop + 2 * theme::Padding + PictureSize.y;
        auto& pictureRect = engine::RectTransform::of(*picture);
        auto& titleRect = engine::RectTransform::of(*title);
        auto& textRect = engine::RectTransform::of(*text);
        if (stacked) {
            pictureRect.setAnchors({0.5f, 1}, {0.5f, 1});
            pictureRect.setAnchoredPosition({0, -PictureSize.y / 2 - theme::Padding});
            picture->setLocalScale({1, 1, 1});
            // The title, 100 high and centred at 300, reaches up to 350, which is PageTextTop; the
            // text, 200 high and centred at 140, ends at 240 beneath it. Moving either means
            // checking that constant.
            titleRect.setAnchors({0, 0}, {1, 0});
            titleRect.setAnchoredPosition({0, 300});
            textRect.setAnchors({0, 0}, {1, 0});
            textRect.setAnchoredPosition({0, 140});
            return;
        }
        pictureRect.setAnchors({0.25f, 0.5f}, {0.25f, 0.5f});
        pictureRect.setAnchoredPosition({0, 0});
        // A page with 315 left after the paddings gives 0.75. The upper bound matters as well,
        // since a page just too short to stack would otherwise enlarge the picture, and the lower
        // one keeps a page shorter than its paddings from giving a negative scale.
        const float scale = std::clamp((height - 2 * theme::Padding) / PictureSize.y, 0.0f, 1.0f);
        picture->setLocalScale({scale, scale, 1});
        // The title and the text take the right half. Measured from the page's middle, the title
        // spans 60 to 160 and the text -160 to 40, so the pair is centred on the picture's height.
        titleRect.setAnchors({0.5f, 0.5f}, {1, 0.5f});
        titleRect.setAnchoredPosition({0, 110});
        textRect.setAnchors({0.5f, 0.5f}, {1, 0.5f});
        textRect.setAnchoredPosition({0, -60});
    });
    // Run once now, so that the page is arranged before any size change arrives.
    arrange();
    engine::RectTransform::of(*page).addSizeChangedListener(arrange);
}

// Builds page k between the left and right fractions of the content's width; k must be a valid
// index into Steps. Returns the animation for the first page and null for the others.
ui_level1_instruction_01* buildPage(Object* content, int k, float left, float right) {
    const Step& step = Steps[k];
    Object* page = element(content, "Page" + std::to_string(k), {left, 0}, {right, 1});
    Object* picture = element(page, "Picture", {0.5f, 1}, {0.5f, 1}, PictureSize);
    shape(picture, step.colour, Shape::RoundedRectangle);
    ui_level1_instruction_01* illustration = nullptr;
    if (k == 0) {
        illustration = buildIllustration(picture);
    } else {
        // The mark fills 0.6 of the card, 252 of 420, which leaves a border of the step's colour
        // around it.
        screen_build::picture(
            element(picture, "Mark", {0.5f, 0.5f}, {0.5f, 0.5f}, PictureSize * 0.6f), step.picture);
    }
    Object* title = element(page, "Title", {0, 0}, {1, 0}, {-4 * theme::Padding, 100});
    label(title, step.title, theme::FontHeading, theme::Text);
    Object* text = element(page, "Text", {0, 0}, {1, 0}, {-6 * theme::Padding, 200});
    label(text, step.text, theme::FontBody, theme::TextSecondary)->setWrap(true);
    keepPageFitting(page, picture, title, text);
    return illustration;
}

std::unique_ptr<Object> buildLearnSteps() {
    auto root = Object::createDetached("WindowPrefab_LearnSteps");
    engine::RectTransform::of(*root).stretchToParent();
    HalfWindowScript* sheetWindow = bottomSheet(root.get(), SheetHeight);
    Object* sheet = sheetWindow->HalfWindowTrans.get();
    label(element(sheet, "Title", {0, 1}, {1, 1}, {-2 * theme::Padding, 110}, {0, -80}), "學習步驟",
          theme::FontHeading, theme::Text);

    auto* how = root->addComponent<Window_HowToLearn>();
    how->totalPage = static_cast<int>(std::size(Steps));

    // The view is shorter than the sheet by 150 and 280 and its centre is raised by 65, half their
    // difference, which puts its edges exactly that far from the sheet's top and bottom.
    Object* view =
        element(sheet, "horizontalSS", {0, 0}, {1, 1}, {0, -PageViewTop - PageViewBottom},
                {0, (PageViewBottom - PageViewTop) / 2});
    shape(view, theme::Clear);  // takes the swipes between the pictures
    // The content is several views wide, so the mask is needed to keep the neighbouring pages from
    // showing outside the view.
    view->addComponent<engine::RectMask>()->showMaskGraphic = false;
    auto* pager = view->addComponent<engine::PagedScrollView>();
    const auto pages = static_cast<float>(how->totalPage);
    // The right anchor is the page count, not 1, so the content is three views wide and each
    // page's third equals one view. In a view 900 wide the content is 2700 and the second page
    // runs from 900 to 1800.
    Object* content = element(view, "Content", {0, 0}, {pages, 1});
    auto& contentRect = engine::RectTransform::of(*content);
    // With the pivot on the left edge, position 0 puts the first page in the view.
    contentRect.setPivot({0, 0.5f});
    contentRect.setAnchoredPosition({0, 0});
    pager->content = &contentRect;
    for (int k = 0; k < how->totalPage; ++k) {
        // Only the first page returns an animation, so the null results of the later ones must not
        // overwrite it.
        if (auto* illustration = buildPage(content, k, static_cast<float>(k) / pages,
                                           static_cast<float>(k + 1) / pages)) {
            how->animation_01 = illustration;
        }
    }
    how->horizontalSS = pager;

    // Centres again: the buttons' outer edges stand two paddings in from the sheet's sides and
    // their lower edges three paddings up. The dots use the same y, so they line up with the
    // buttons.
    const float y = NavButtonSize.y / 2 + 3 * theme::Padding;
    const Vec2 leftAt{NavButtonSize.x / 2 + 2 * theme::Padding, y};
    const Vec2 rightAt{-NavButtonSize.x / 2 - 2 * theme::Padding, y};
    how->Button_PrevPage = flatButton(sheet, "Button_PrevPage", "上一頁", theme::MainColor4, {0, 0},
                                      {0, 0}, NavButtonSize, leftAt, theme::FontBody);
    // The grey twin lies exactly where the previous button is, as Done does with the next button.
    // This builder hides none of them.
    Object* grey = element(sheet, "Button_PrevPage_Grey_GO", {0, 0}, {0, 0}, NavButtonSize, leftAt);
    shape(grey, Grey, Shape::RoundedRectangle);
    label(fill(grey, "Text"), "上一頁", theme::FontBody, theme::inkOn(Grey));
    how->Button_PrevPage_Grey_GO = grey;
    how->Button_NextPage = flatButton(sheet, "Button_NextPage", "下一頁", theme::MainColor1, {1, 0},
                                      {1, 0}, NavButtonSize, rightAt, theme::FontBody);
    how->Button_Done = flatButton(sheet, "Button_Done", "開始學習", theme::MainColor2, {1, 0},
                                  {1, 0}, NavButtonSize, rightAt, theme::FontBody);
    // Done has two roles: the window component holds it, and it is also in the sheet's list of
    // closing buttons.
    sheetWindow->closeWindowButtons.emplace_back(how->Button_Done);

    // Dots under the pages; the one of the page shown is coloured.
    Object* dots = element(sheet, "Dots", {0.5f, 0}, {0.5f, 0}, {DotSize * 5, DotSize}, {0, y});
    std::vector<engine::Handle<engine::Image>> marks;
    for (int k = 0; k < how->totalPage; ++k) {
        // Centres are 48 apart and balanced around the middle: -48, 0 and 48 for three pages,
        // which just fills the row's 120.
        Object* dot = element(dots, "Dot", {0.5f, 0.5f}, {0.5f, 0.5f}, {DotSize, DotSize},
                              {(static_cast<float>(k) - (pages - 1) / 2) * 2 * DotSize, 0});
        marks.emplace_back(shape(dot, k == 0 ? theme::MainColor1 : theme::Divider, Shape::Ellipse));
    }
    // The listener keeps its own copy of the handles, because the local vector ends with this
    // function, and tests each one before use in case its image is gone. It repaints every dot, so
    // it needs no record of the page shown before.
    pager->onPageChanged.add([marks](int page) {
        for (size_t k = 0; k < marks.size(); ++k) {
            if (marks[k]) {
                marks[k]->setColor(static_cast<int>(k) == page ? theme::MainColor1
                                                               : theme::Divider);
            }
        }
    });
    return root;
}

}  // namespace

// Only the function is registered here; each call of it makes a separate tree.
void register_WindowPrefab_LearnSteps() {
    engine::ResourceCatalog::registerBuilder("WindowPrefab_LearnSteps", buildLearnSteps);
}
