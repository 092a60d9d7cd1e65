#pragma once
// Freezes a laid-out group: a moment after it starts, its fitter and layout groups are removed
// and the children keep the places they were given.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace engine {
class ContentSizeFitter;
class VerticalLayoutGroup;
class HorizontalLayoutGroup;
class GridLayoutGroup;
}  // namespace engine

class removeComponentScript : public engine::Component {
public:
    static constexpr float DelaySeconds = 1.2f;

    engine::Handle<engine::ContentSizeFitter> contentSizeFitter;
    engine::Handle<engine::VerticalLayoutGroup> verticleLayoutGroup;
    engine::Handle<engine::HorizontalLayoutGroup> horizontalLayoutGroup;
    engine::Handle<engine::GridLayoutGroup> gridLayoutGroup;
    engine::Handle<removeComponentScript> self;

protected:
    void start() override;
};
