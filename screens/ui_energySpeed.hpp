#pragma once
// An illustration of energy filling up at two speeds: bars fill one after the other, each
// turning to its full colour, hold a moment when all are full, and start again empty, slow and
// fast cycles in turn.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace engine {
class Image;
}  // namespace engine

class ui_energySpeed : public engine::Component {
public:
    /// The bars, filled in order by their width factor.
    std::vector<engine::Handle<engine::Object>> trans;
    /// The bars' images, in the same order.
    std::vector<engine::Handle<engine::Image>> images;
    /// The colour of a filling bar and of a full one.
    engine::Color c1{1, 1, 1, 1};
    engine::Color c2{1, 1, 1, 1};

    static constexpr double SlowBarSeconds = 5;
    static constexpr double FastBarSeconds = 2;
    static constexpr double HoldSeconds = 0.5;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

    /// How many bars the illustration is drawn with.
    virtual size_t BarCount() const { return 2; }
    /// How long one bar takes to fill in a slow cycle or a fast one.
    virtual double BarSeconds(bool slow) const { return slow ? SlowBarSeconds : FastBarSeconds; }
    virtual const char* Name() const { return "ui_energySpeed"; }

private:
    void Cycle(bool slow);
    void Fill(size_t bar, bool slow);
};
