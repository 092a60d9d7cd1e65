#pragma once
// The passed-again highlight over a course or level button: the highlight fades in, its
// triangles slide in, and after a moment it fades away and hides itself. It plays each time its
// object is shown.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

class Pass_Old_Script : public engine::Component {
public:
    static constexpr float TriangleStartX = -30;
    static constexpr float FadeInSeconds = 0.5f;
    static constexpr float TriangleFadeSeconds = 0.1f;
    static constexpr float TriangleSlideSeconds = 0.2f;
    static constexpr float HoldSeconds = 1.6f;
    static constexpr float FadeOutSeconds = 0.2f;

    /// Hidden at the end.
    engine::Handle<engine::Object> GO;
    engine::Handle<engine::CanvasGroup> CG;
    std::vector<engine::Handle<engine::Image>> TriangleImages;
    std::vector<engine::Handle<engine::Object>> TriangleTrans;
    engine::Handle<engine::Object> ShineGO;
    std::vector<engine::Handle<engine::Image>> ShineImages;
    std::vector<engine::Handle<engine::Object>> ShineTrans;

protected:
    void awake() override;
    void onEnable() override;

private:
    void SlideTrianglesIn();
};
