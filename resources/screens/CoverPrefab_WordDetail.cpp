// The word-detail window on the cover layer: a card of study tips that the learner swipes
// through page by page, with a close button; it fades in and out as a whole.

#include <memory>
#include <string>
#include <vector>

#include "data/GameManager.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/Mask.hpp"
#include "learning/Cover_WordDetail.hpp"
#include "learning/TextRevealLabel.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "screens/CoverScript.hpp"

namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;
using namespace screen_build;

// There are fewer page objects than the eight tips, so a page cannot stand for one tip for good.
// The pages are built with empty texts, and the tips are handed over apart from them, in
// detail->english.
constexpr int kPhysicalPages = 5;
constexpr Vec2 kPanelSize{900, 1100};
constexpr float kTitleHeight = 120;
constexpr float kHintHeight = 60;
constexpr Vec2 kCloseSize{360, 120};
constexpr float kPagerTop = theme::Padding + kTitleHeight;
// The strip kept free under the pages, counted up from the panel's bottom edge: two paddings, the
// button (120), one padding, the hint (60). The hint's upper edge lies exactly here, so changing
// the button's or the hint's height moves the pages along.
constexpr float kPagerBottom = 3 * theme::Padding + kCloseSize.y + kHintHeight;
constexpr float kPageInset = 2 * theme::Padding;
constexpr float kHintDelay = 0.6f;

/// The tips of the logical pages; the window names no word, so they hold for every word.
const std::vector<std::string>& tips() {
    // Built at the first call and kept, so the returned reference stays valid. The "n／8" is part
    // of the text itself: adding or removing a tip means rewriting the count in the others.
    static const std::vector<std::string> texts = {
        "小提示 1／8\n\n先聽發音，再看拼字。耳朵和眼睛一起記，單字會記得更牢。",
        "小提示 2／8\n\n每天複習一點點，比一次背很多更有效。",
        "小提示 3／8\n\n把單字放進句子裡，替它造一個自己的例句。",
        "小提示 4／8\n\n大聲唸出來：嘴巴記住的發音，不容易忘記。",
        "小提示 5／8\n\n看 KK 音標時，留意重音落在哪一個音節。",
        "小提示 6／8\n\n答錯的字做個記號，把它收進單字本，之後再回來練習。",
        "小提示 7／8\n\n睡前看一遍今天學的字，隔天早上再考考自己。",
        "小提示 8／8\n\n換個順序複習，別讓單字的位置替你記住答案。",
    };
    return texts;
}

// The offset places the button's middle: half its height (60) above a gap of two paddings from the
// panel's bottom edge.
engine::Button* closeButton(Object* panel) {
    return flatButton(panel, "CloseButton", "關閉", theme::MainColor1, {0.5f, 0}, {0.5f, 0},
                      kCloseSize, {0, 2 * theme::Padding + kCloseSize.y / 2});
}

void buildPager(Object* panel, Cover_WordDetail* detail, bool dark) {
    // The view stretches with the panel, so the size is what is taken off: 1100 less both strips.
    // The strips differ in height, so the middle shifts by half the difference. They are padding +
    // 120 and 3 * padding + 180, which moves it up by padding + 30.
    Object* view = element(panel, "Pager", {0, 0}, {1, 1}, {0, -kPagerTop - kPagerBottom},
                           {0, (kPagerBottom - kPagerTop) / 2});
    // A clear graphic, so that a drag anywhere on the pages reaches the pager.
    shape(view, theme::Clear);
    // The mask cuts off the neighbouring pages, which lie beside the current one in the same
    // strip.
    view->addComponent<engine::RectMask>()->showMaskGraphic = false;
    auto* pager = view->addComponent<engine::PagedScrollView>();

    // The anchors run from 0 to 5, which makes the content five views wide at whatever width the
    // view has.
    Object* content = element(view, "Content", {0, 0}, {kPhysicalPages, 1});
    auto& contentRect = engine::RectTransform::of(*content);
    // With the pivot on the left edge, position 0 lines page 0 up with the view, and minus one
    // view width brings page 1 into it.
    contentRect.setPivot({0, 0.5f});
    contentRect.setAnchoredPosition({0, 0});
    pager->content = &contentRect;
    detail->hss = pager;
    detail->ContentRect = &contentRect;

    // The anchors are shares of the content: page 1 runs from 0.2 to 0.4 of it, which is one view
    // width.
    for (int k = 0; k < kPhysicalPages; ++k) {
        const float left = static_cast<float>(k) / kPhysicalPages;
        const float right = static_cast<float>(k + 1) / kPhysicalPages;
        Object* page = element(content, "Page" + std::to_string(k), {left, 0}, {right, 1});
        Object* text = element(page, "Text", {0, 1}, {1, 1}, {-2 * kPageInset, 0});
        auto& textRect = engine::RectTransform::of(*text);
        // The text box starts with no height and hangs from the page's top; with its pivot there,
        // the fitter below makes it grow downwards as the tip gets longer.
        textRect.setPivot({0.5f, 1});
        textRect.setAnchoredPosition({0, 0});
        auto* tip = label(text, "", theme::FontBody, dark ? theme::DarkText : theme::Text,
                          engine::HAlign::Left, engine::VAlign::Top);
        text->addComponent<engine::ContentSizeFitter>()->verticalFit =
            engine::ContentSizeFitter::FitMode::PreferredSize;
        // Both lists grow once per page, so the same index in each belongs to the same page.
        detail->VerticalRectTrans.emplace_back(&textRect);
        detail->EnglishTexts.emplace_back(tip);
    }
}

std::unique_ptr<Object> buildWordDetail() {
    // The mode is read once, while building: a window that already exists keeps its colours when
    // the mode changes.
    const bool dark = GameManager::isDarkMode;
    auto root = Object::createDetached(Cover_WordDetail::Resource);
    engine::RectTransform::of(*root).stretchToParent();
    auto* cover = root->addComponent<CoverScript>();
    // The group covers the root and so the whole window. It starts at 0, so nothing shows until it
    // is raised.
    cover->CG = group(root.get(), 0);
    auto* detail = root->addComponent<Cover_WordDetail>();
    detail->english = tips();

    // Siblings lie over each other in the order they are made: the dim layer first, the panel on
    // it, the blocker last.
    Object* dim = fill(root.get(), "Background");
    shape(dim, theme::Dim);

    Object* panel = element(root.get(), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, kPanelSize);
    shape(panel, dark ? theme::DarkSurface : theme::Surface, Shape::RoundedRectangle);
    label(element(panel, "Title", {0, 1}, {1, 1}, {-2 * theme::Padding, kTitleHeight},
                  {0, -theme::Padding - kTitleHeight / 2}),
          "學習小提示", theme::FontHeading, dark ? theme::DarkText : theme::Text);
    buildPager(panel, detail, dark);

    Object* hint = element(panel, "Hint", {0, 0}, {1, 0}, {-2 * theme::Padding, kHintHeight},
                           {0, 3 * theme::Padding + kCloseSize.y + kHintHeight / 2});
    label(hint, "左右滑動，看下一則提示", theme::FontSmall,
          dark ? theme::DarkTextSecondary : theme::TextSecondary);
    hint->addComponent<TextRevealLabel>()->startdelaytime = kHintDelay;

    // The close button goes to the cover script, not to the detail script, which gets the pages
    // and the blocker.
    cover->closeWindowButtons.emplace_back(closeButton(panel));

    // Made last, this clear layer lies over the panel and its close button too, so it takes the
    // taps and drags meant for them while it is active. The detail script holds it for switching.
    Object* blocker = fill(root.get(), "CoverGO");
    shape(blocker, theme::Clear);
    detail->CoverGO = blocker;
    return root;
}

}  // namespace

void register_CoverPrefab_WordDetail() {
    engine::ResourceCatalog::registerBuilder(Cover_WordDetail::Resource, buildWordDetail);
}
