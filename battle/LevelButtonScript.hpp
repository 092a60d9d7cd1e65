#pragma once
// One level button of the battle menu: its number, its best time, the boss on the island's last
// level, the lock of a level not yet reached, the check mark of the chosen level and the pass
// feedback objects over it. The level buttons form one choice group on the page.

#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

namespace engine {
class Image;
class Label;
class Toggle;
}  // namespace engine

class LevelButtonScript : public engine::Component {
public:
    static constexpr float CheckMarkDelay = 0.1f;
    static constexpr float CheckMarkSeconds = 0.2f;

    int level = 1;  // 1-based
    engine::Handle<engine::Label> num_level;
    engine::Handle<engine::Label> num_level_lock;
    engine::Handle<engine::Label> num_time;
    engine::Handle<engine::Image> boss_image;
    engine::Handle<engine::Image> boss_gray_image;
    engine::Handle<engine::Toggle> toggle;
    engine::Handle<engine::Object> lockGO;
    /// Carry the newly-passed and passed-again feedback, which play when shown.
    engine::Handle<engine::Object> PassNewGO;
    engine::Handle<engine::Object> PassOldGO;
    engine::Handle<engine::Object> checkMarkTrans;

    /// Sets the number, the best time in seconds (0 none) and the boss pictures (empty: none).
    void Init(int level, int score, const std::string& sprite, const std::string& gray_sprite);
    void Pass_NewAnimation();
    void Pass_OldAnimation();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void OnToggle(bool on);
};
