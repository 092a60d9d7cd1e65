// The battle backgrounds, one per island: a sky, the ground the units stand on and a few of the
// island's pictures, in flat layers behind the units. Weather and parallax are not part of them.

#include <string>
#include <vector>

#include "engine/ResourceCatalog.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "screens/Theme.hpp"

namespace {

using screens::theme::rgb;

// Wide enough for the camera at either tower of the longest level, tall enough for the highest
// and lowest view; the ground's top is where the units stand.
constexpr float Width = 90;
constexpr float SkyHeight = 30;
constexpr float GroundDepth = 30;
constexpr float GroundTop = -0.3f;
constexpr int SkyOrder = -3000;
constexpr int FarOrder = -2900;
constexpr int GroundOrder = -2800;
constexpr int NearOrder = -2700;

struct Prop {
    std::string picture;
    float x, y, size;
    int order = NearOrder;
};

struct Island {
    const char* name;
    engine::Color sky, ground, groundEdge;
    std::vector<Prop> props;
};

engine::SpriteRenderer* sprite(engine::Object* parent, const std::string& name, engine::Vec3 at,
                               engine::Vec2 size, int order) {
    engine::Object* o = engine::Object::create(name, parent);
    o->setLocalPosition(at);
    auto* s = o->addComponent<engine::SpriteRenderer>();
    s->size = size;
    s->setSortingOrder(order);
    s->setColor(screens::theme::White);
    return s;
}

std::vector<Prop> repeated(const std::string& picture, float y, float size, float from, float to,
                           float step) {
    std::vector<Prop> props;
    for (float x = from; x <= to; x += step) {
        props.push_back({picture, x, y, size});
    }
    return props;
}

std::vector<Prop> join(std::vector<Prop> a, const std::vector<Prop>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<Island>& islands() {
    static const std::vector<Island> all{
        {"BackGround_Desert", rgb(250, 214, 150), rgb(222, 184, 120), rgb(196, 150, 90),
         join({{"sun", -12, 7, 3, FarOrder}, {"sun", 14, 7, 3, FarOrder}},
              repeated("scene_cactus", 1.2f, 2.4f, -33, 33, 9))},
        {"BackGround_WoodHouse", rgb(170, 220, 245), rgb(120, 176, 90), rgb(88, 140, 64),
         join({{"cloud", -10, 7, 3, FarOrder}, {"cloud", 12, 8, 3, FarOrder}},
              repeated("scene_pine", 1.5f, 3, -32, 32, 8))},
        {"BackGround_WinterHouse", rgb(200, 226, 240), rgb(236, 244, 250), rgb(196, 214, 228),
         join({{"cloud", -9, 8, 3, FarOrder}, {"cloud", 15, 7, 3, FarOrder}},
              repeated("scene_snowman", 1.1f, 2.2f, -30, 30, 10))},
        {"BackGround_Library", rgb(236, 222, 200), rgb(150, 104, 70), rgb(120, 80, 52),
         repeated("scene_books", 1.1f, 2.2f, -32, 32, 8)},
        {"BackGround_SkyPlatform", rgb(206, 196, 250), rgb(244, 244, 255), rgb(206, 206, 236),
         join({{"scene_rainbow", -8, 6, 5, FarOrder}, {"scene_rainbow", 14, 6, 5, FarOrder}},
              repeated("cloud", 0.6f, 2.4f, -34, 34, 7))},
        {"BackGround_Sunset", rgb(250, 176, 130), rgb(224, 196, 140), rgb(196, 160, 104),
         join({{"sunset", 0, 6, 4, FarOrder}}, repeated("scene_palm", 1.5f, 3, -31, 31, 10))},
        {"BackGround_LanguageBridge", rgb(180, 206, 236), rgb(140, 150, 170), rgb(110, 118, 138),
         join({{"moon", 10, 8, 2.4f, FarOrder}}, repeated("scene_tower", 1.8f, 3.6f, -30, 30, 12))},
        {"BackGround_UnderTheSea", rgb(60, 140, 190), rgb(214, 196, 150), rgb(184, 164, 118),
         join(repeated("scene_fish", 6, 1.6f, -28, 28, 9),
              repeated("scene_coral", 1.1f, 2.2f, -31, 31, 8))},
    };
    return all;
}

void registerIsland(const Island& island) {
    engine::ResourceCatalog::registerBuilder(island.name, [&island] {
        auto root = engine::Object::createDetached(island.name);
        sprite(root.get(), "Sky", {0, GroundTop + SkyHeight / 2, 0}, {Width, SkyHeight}, SkyOrder)
            ->setColor(island.sky);
        sprite(root.get(), "Ground", {0, GroundTop - GroundDepth / 2, 0}, {Width, GroundDepth},
               GroundOrder)
            ->setColor(island.ground);
        sprite(root.get(), "GroundEdge", {0, GroundTop, 0}, {Width, 0.3f}, GroundOrder)
            ->setColor(island.groundEdge);
        int i = 0;
        for (const Prop& prop : island.props) {
            auto* s = sprite(root.get(), "Prop" + std::to_string(i++),
                             {prop.x, GroundTop + prop.y, 0}, {prop.size, prop.size}, prop.order);
            s->setPicture(prop.picture);
        }
        return root;
    });
}

}  // namespace

void register_Backgrounds() {
    for (const Island& island : islands()) {
        registerIsland(island);
    }
}
