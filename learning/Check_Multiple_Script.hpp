#pragma once
// The collection mark of one word: a tap cycles it through none and the three collections,
// stores it in the word's learning record, and the mark bounces under the finger.

#include <string>
#include <vector>

#include "data/Data_EnglishContent.hpp"
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PointerEvents.hpp"

class Check_Multiple_Script : public engine::Component, public engine::PointerReceiver {
public:
    engine::Handle<engine::Image> TopImage_Image;
    /// Element 0 is shown for mark 0, element 1 for the three collections.
    std::vector<engine::Handle<engine::Object>> Stars;
    /// One colour per mark, 0 to 3.
    std::vector<engine::Color> Colors;
    /// One picture per mark, 0 to 3, put on the star element that shows it; an empty name, or a
    /// mark past the list, leaves the element's picture as it is.
    std::vector<std::string> Pictures;
    engine::Color TransparentColor{};  // mark 0 in dark mode
    float scale = 1;                   // pressed scale
    float scale_minus = 0;
    engine::Handle<engine::Object> scaleTrans;  // the part that bounces; the mark itself if unset
    int currentNum = 0;
    WordRef data_content;
    bool isNormalDark = true;
    engine::Handle<engine::CanvasGroup> CG;
    engine::Handle<engine::Object> lineForDarkGO;  // optional outline shown with mark 0

    /// Shows the word's mark.
    void Init(const WordRef& data);

    unsigned pointerEvents() const override { return Down | Up | Click; }
    void onPointerDown(engine::PointerEvent& event) override;
    void onPointerUp(engine::PointerEvent& event) override;
    void onPointerClick(engine::PointerEvent& event) override;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    /// The stars, the outline, the picture and the colour of currentNum.
    void showMark();
    /// Puts the picture of currentNum on the star element of that index.
    void showPicture(size_t star);
};
