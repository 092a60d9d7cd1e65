// The battle backgrounds, one per island: the sky with the island's sun far behind, its hills,
// its middle and near scenery on layers that slide at their own pace as the view moves, the
// ground the units stand on, a few small things in front along the ground's edge, and the
// island's looks for rain, snow, clouds and night. Everything behind the units is kept below them
// in the drawing order; what is in front stays under the ground's edge, clear of the units and
// their bars.

#include <string>
#include <vector>

#include "battle/BackGround_Script.hpp"
#include "battle/WeatherFall.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "screens/Theme.hpp"

namespace {

using screens::theme::rgb;

// Wide enough for the camera at either tower of the longest level, tall enough for the highest
// and lowest view; the ground's top is where the units stand.
constexpr float Width = 90;
// The sky reaches from GroundTop, -0.3, up to 29.7, and the ground from there down to -30.3.
constexpr float SkyHeight = 30;
constexpr float GroundDepth = 30;
constexpr float GroundTop = -0.3f;
constexpr float PropsFrom = -36;
constexpr float PropsTo = 36;

// Lower orders are drawn first. The gaps matter: a weather sky at -2990 covers the plain sky at
// -3000, yet stays behind the sun, the clouds and the hills.
constexpr int SkyOrder = -3000;
constexpr int WeatherSkyOrder = -2990;
constexpr int SunOrder = -2950;
constexpr int FarOrder = -2900;
constexpr int MiddleOrder = -2870;
constexpr int NearOrder = -2850;
constexpr int GroundOrder = -2800;
// Above the ground's -2800, so a veil tints the ground along with the hills.
constexpr int ShadeOrder = -2600;
// The moon and stars shine through the night's veil.
constexpr int LightsOrder = -2550;
// Over the veils and the lights, but still behind the units.
constexpr int FallOrder = -2500;
// Above every unit's band.
constexpr int FrontOrder = 30000;

// Far scenery fades into the sky.
constexpr float FarAlpha = 0.55f;
constexpr float MiddleAlpha = 0.8f;

// The weather's own looks.
constexpr int FallCount = 70;
constexpr float FallWidth = 24;
constexpr float FallHeight = 13;
constexpr float DropSize = 0.35f;
constexpr float FlakeSize = 0.4f;
constexpr float BubbleSize = 0.45f;
constexpr float RainSpeed = 9;
constexpr float RainDrift = -1.5f;
constexpr float SnowSpeed = 1.4f;
constexpr float SnowDrift = 0.6f;
constexpr float BubbleSpeed = -1.6f;
constexpr float ShadeAlphaNight = 0.45f;
constexpr float ShadeAlphaGrey = 0.18f;

// One picture repeated along the ground: y is the centre's height above GroundTop, size the side
// of its square, step the distance between neighbours and offset the shift of the first one from
// PropsFrom. step has to be above 0, or the loop in fillRows would not end. A y of half the size
// sets the foot exactly on the ground, as with the cactus at 0.9 and 1.8.
struct Row {
    std::string picture;
    float y, size, step;
    float offset = 0;
};

// What a rainy view shows falling: drops come with rain clouds, bubbles without them.
enum class Fall { Drops, Bubbles };

// What sets one island apart from the next; the building code below is shared. islands() fills it
// with designated initializers, which have to follow the order of these fields, so moving a field
// means moving its entries there too.
struct Island {
    const char* name;
    engine::Color sky, ground, groundEdge;
    std::string sun;
    float sunSize;
    /// The sun's tint: the evening's sun glows orange, the light under the sea is faint.
    engine::Color sunTint = screens::theme::White;
    std::vector<Row> far, middle, near, front;
    Fall rain = Fall::Drops;
    engine::Color nightSky = rgb(28, 36, 78);
};

// Places a sprite by its centre, which is why the sky and the ground are shifted by half their
// height. It starts white, and callers that need a tint set it afterwards.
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

engine::SpriteRenderer* picture(engine::Object* parent, const std::string& name,
                                const std::string& pictureName, engine::Vec3 at, float size,
                                int order, float alpha = 1) {
    auto* s = sprite(parent, name, at, {size, size}, order);
    s->setPicture(pictureName);
    s->setAlpha(alpha);
    return s;
}

engine::Object* layer(engine::Object* root, const char* name) {
    return engine::Object::create(name, root);
}

/// Rows of one picture along the ground, each picture standing on the ground's top (or below it,
/// for the things in front).
void fillRows(engine::Object* parent, const std::vector<Row>& rows, int order, float alpha) {
    // The count runs on across the rows, so that names stay unique within a layer that has two
    // pictures.
    int i = 0;
    for (const Row& row : rows) {
        // Both ends are included: with offset 0 and step 15 the pictures stand at -36, -21, -6, 9
        // and 24; an offset of 3 with step 9 gives -33 to 30, eight in all.
        for (float x = PropsFrom + row.offset; x <= PropsTo; x += row.step) {
            picture(parent, "Prop" + std::to_string(i++), row.picture, {x, GroundTop + row.y, 0},
                    row.size, order, alpha);
        }
    }
}

engine::SpriteRenderer* skyOf(engine::Object* parent, const char* name, engine::Color colour,
                              int order) {
    auto* s = sprite(parent, name, {0, GroundTop + SkyHeight / 2, 0}, {Width, SkyHeight}, order);
    s->setColor(colour);
    return s;
}

/// A veil over the scenery behind the units, so a dark or grey sky does not leave the hills lit.
engine::Object* shade(engine::Object* root, const char* name, engine::Color colour, float alpha) {
    // Centred on 0 with a height of 60, it covers -30 to 30, so sky, hills and ground alike.
    auto* s = sprite(root, name, {0, 0, 0}, {Width, SkyHeight + GroundDepth}, ShadeOrder);
    colour.a = alpha;
    s->setColor(colour);
    return &s->object();
}

// Makes the pieces of one kind of weather, all at the origin; where they go is left to
// WeatherFall, which gets the area and the speeds.
engine::Object* falling(engine::Object* root, const char* name, const std::string& pictureName,
                        float size, float speed, float drift) {
    engine::Object* fall = engine::Object::create(name, root);
    for (int i = 0; i < FallCount; ++i) {
        picture(fall, "Piece" + std::to_string(i), pictureName, {0, 0, 0}, size, FallOrder, 0.85f);
    }
    auto* script = fall->addComponent<WeatherFall>();
    // It falls from above the view to the ground's top.
    script->area = {FallWidth, FallHeight};
    // -0.3 + 13 / 2 = 6.2, so the area spans -0.3 to 12.7.
    script->centreY = GroundTop + FallHeight / 2;
    script->fallSpeed = speed;
    script->driftSpeed = drift;
    return fall;
}

/// Some of one picture high in the sky, spread so that a few are always in view.
void skyline(engine::Object* parent, const char* name, const std::string& pictureName, float size,
             float step, int order, BackGround_Script::Objects& list) {
    constexpr float Heights[] = {7, 8.2f, 6.4f, 7.6f, 8.6f};
    int i = 0;
    // Step 6 gives 7 pictures, from -18 to 18, and step 2.5 gives 15, the last at 17. The heights
    // repeat after five, so the sixth picture is as high as the first.
    for (float x = -18; x <= 18; x += step, ++i) {
        auto* s = picture(parent, name + std::to_string(i), pictureName, {x, Heights[i % 5], 0},
                          size, order);
        // Listed so that they are switched with their weather, apart from the rest of the layer
        // they hang on.
        list.push_back(&s->object());
    }
}

// The table is built on the first call and then lives to the end of the program. The builders keep
// references into it, so it must stay static and its entries must not move.
const std::vector<Island>& islands() {
    static const std::vector<Island> all{
        {.name = "BackGround_Desert",
         .sky = rgb(250, 214, 150),
         .ground = rgb(222, 184, 120),
         .groundEdge = rgb(196, 150, 90),
         .sun = "sun",
         .sunSize = 3,
         .far = {{"scene_mountain", 1.8f, 5, 15}},
         .middle = {{"scene_cactus", 0.9f, 1.8f, 11, 5}},
         .near = {{"scene_cactus", 1.2f, 2.4f, 9}},
         .front = {{"fx_stone", -0.75f, 0.8f, 7, 2}}},
        {.name = "BackGround_WoodHouse",
         .sky = rgb(170, 220, 245),
         .ground = rgb(120, 176, 90),
         .groundEdge = rgb(88, 140, 64),
         .sun = "sun",
         .sunSize = 2.6f,
         .far = {{"scene_mountain", 1.8f, 5, 13}},
         .middle = {{"scene_tree", 1.4f, 2.8f, 7, 3}},
         .near = {{"scene_house", 1.2f, 2.4f, 19, 4}, {"scene_pine", 1.5f, 3, 8}},
         .front = {{"scene_herb", -0.75f, 0.8f, 5, 1}}},
        {.name = "BackGround_WinterHouse",
         .sky = rgb(200, 226, 240),
         .ground = rgb(236, 244, 250),
         .groundEdge = rgb(196, 214, 228),
         .sun = "sun",
         .sunSize = 2.4f,
         .far = {{"scene_snow_peak", 2.3f, 6, 12}},
         .middle = {{"scene_pine", 1.3f, 2.6f, 6, 2}},
         .near = {{"scene_snowman", 1.1f, 2.2f, 10}},
         .front = {{"fx_ice", -0.75f, 0.7f, 9, 3}}},
        {.name = "BackGround_Library",
         .sky = rgb(236, 222, 200),
         .ground = rgb(150, 104, 70),
         .groundEdge = rgb(120, 80, 52),
         .sun = "sun",
         .sunSize = 2.4f,
         .far = {{"scene_temple", 2.2f, 5, 11}},
         .middle = {{"scene_tree", 1.2f, 2.4f, 9, 4}},
         .near = {{"scene_books", 1.1f, 2.2f, 8}},
         .front = {{"scene_herb", -0.75f, 0.8f, 6, 2}}},
        {.name = "BackGround_SkyPlatform",
         .sky = rgb(206, 196, 250),
         .ground = rgb(244, 244, 255),
         .groundEdge = rgb(206, 206, 236),
         .sun = "sun",
         .sunSize = 2.4f,
         .far = {{"scene_rainbow", 3, 5, 16}},
         .middle = {{"cloud", 2.5f, 3, 9, 3}},
         .near = {{"cloud", 0.6f, 2.4f, 7}},
         .front = {{"cloud", -0.8f, 1, 6, 2}}},
        {.name = "BackGround_Sunset",
         .sky = rgb(250, 176, 130),
         .ground = rgb(224, 196, 140),
         .groundEdge = rgb(196, 160, 104),
         .sun = "sun",
         .sunSize = 3.4f,
         .sunTint = rgb(255, 196, 140),
         .far = {{"scene_wave", 0.8f, 1.8f, 3}},
         .middle = {{"scene_wave", 0.6f, 1.4f, 4, 1}},
         .near = {{"scene_palm", 1.5f, 3, 10}},
         .front = {{"scene_shell", -0.75f, 0.7f, 8, 3}}},
        {.name = "BackGround_LanguageBridge",
         .sky = rgb(180, 206, 236),
         .ground = rgb(140, 150, 170),
         .groundEdge = rgb(110, 118, 138),
         .sun = "sun",
         .sunSize = 2.4f,
         .far = {{"scene_mountain", 1.8f, 5, 14}},
         .middle = {{"scene_house", 1, 2, 8, 2}},
         .near = {{"scene_tower", 1.8f, 3.6f, 12}},
         .front = {{"fx_stone", -0.75f, 0.7f, 8, 4}}},
        {.name = "BackGround_UnderTheSea",
         .sky = rgb(60, 140, 190),
         .ground = rgb(214, 196, 150),
         .groundEdge = rgb(184, 164, 118),
         .sun = "glow",
         .sunSize = 8,
         .sunTint = {0.86f, 0.98f, 1, 0.3f},
         .far = {{"scene_fish", 5, 1.2f, 7}, {"scene_fish", 7.5f, 1, 9, 3}},
         .middle = {{"scene_coral", 0.9f, 1.8f, 6, 2}},
         .near = {{"scene_coral", 1.1f, 2.2f, 8}, {"scene_fish", 4, 1.4f, 13, 5}},
         .front = {{"scene_shell", -0.75f, 0.7f, 7, 1}},
         .rain = Fall::Bubbles,
         .nightSky = rgb(14, 40, 70)},
    };
    return all;
}

// Fills the script's lists, one for each look. Skies, sun, moon, clouds and stars hang on the sky
// layer and move with it; veils and falling pieces hang on the root, so a slide of the sky does
// not carry them along.
void buildWeather(engine::Object* root, engine::Object* sky, const Island& island,
                  BackGround_Script& script) {
    auto* day = picture(sky, "Sun", island.sun, {-2, 8, 0}, island.sunSize, SunOrder);
    // Replaces the white from picture() together with its alpha, so the light under the sea is
    // drawn at 0.3.
    day->setColor(island.sunTint);
    script.DayGOs.push_back(&day->object());

    // The plain sky is in none of the lists; each weather's own sky is simply drawn over it.
    engine::Object* rainSky = &skyOf(sky, "RainSky", rgb(146, 160, 178), WeatherSkyOrder)->object();
    script.RainGOs = {rainSky, shade(root, "RainShade", rgb(70, 80, 100), ShadeAlphaGrey)};
    if (island.rain == Fall::Bubbles) {
        rainSky->getComponent<engine::SpriteRenderer>()->setColor(rgb(40, 110, 160));
        script.RainGOs.push_back(falling(root, "Bubbles", "fx_bubble", BubbleSize, BubbleSpeed, 0));
    } else {
        skyline(sky, "RainCloud", "fx_rain", 2.6f, 6, SunOrder, script.RainGOs);
        script.RainGOs.push_back(falling(root, "Rain", "fx_drop", DropSize, RainSpeed, RainDrift));
    }

    script.SnowGOs = {&skyOf(sky, "SnowSky", rgb(214, 222, 234), WeatherSkyOrder)->object(),
                      falling(root, "Snow", "fx_snow", FlakeSize, SnowSpeed, SnowDrift)};

    script.CloudyGOs = {&skyOf(sky, "CloudySky", rgb(176, 188, 204), WeatherSkyOrder)->object(),
                        shade(root, "CloudyShade", rgb(90, 100, 120), ShadeAlphaGrey)};
    skyline(sky, "Cloud", "cloud", 3.2f, 6, SunOrder, script.CloudyGOs);

    // Sky and veil share one colour, so the hills sink towards the night sky's tone; the moon and
    // the stars lie above the veil and keep theirs.
    script.NightGOs = {&skyOf(sky, "NightSky", island.nightSky, WeatherSkyOrder)->object(),
                       shade(root, "NightShade", island.nightSky, ShadeAlphaNight),
                       &picture(sky, "Moon", "moon", {3, 8, 0}, 2.2f, LightsOrder)->object()};
    skyline(sky, "Stars", "sparkle", 0.8f, 2.5f, LightsOrder, script.NightGOs);

    // DayGOs is left out, so a new background starts with its sun in the plain sky.
    for (const auto* list :
         {&script.RainGOs, &script.SnowGOs, &script.CloudyGOs, &script.NightGOs}) {
        for (const auto& o : *list) {
            o->setActive(false);
        }
    }
}

// The builder makes a new tree each time it runs. It captures the island by reference, so the
// argument must outlive it, as the entries of islands() do.
void registerIsland(const Island& island) {
    engine::ResourceCatalog::registerBuilder(island.name, [&island] {
        auto root = engine::Object::createDetached(island.name);
        auto* script = root->addComponent<BackGround_Script>();

        // The higher the number after BG_back, the farther back the layer is drawn: 5 is the sky
        // and 1 the ground.
        engine::Object* sky = layer(root.get(), "BG_back_5");
        skyOf(sky, "Sky", island.sky, SkyOrder);
        script->BG_back_5 = sky;

        engine::Object* far = layer(root.get(), "BG_back_4");
        fillRows(far, island.far, FarOrder, FarAlpha);
        script->BG_back_4 = far;

        engine::Object* middle = layer(root.get(), "BG_back_3");
        fillRows(middle, island.middle, MiddleOrder, MiddleAlpha);
        script->BG_back_3 = middle;

        engine::Object* near = layer(root.get(), "BG_back_2");
        fillRows(near, island.near, NearOrder, 1);
        script->BG_back_2 = near;

        engine::Object* ground = layer(root.get(), "BG_back_1");
        sprite(ground, "Ground", {0, GroundTop - GroundDepth / 2, 0}, {Width, GroundDepth},
               GroundOrder)
            ->setColor(island.ground);
        // A strip 0.3 high, centred on the ground's top: it reaches from -0.45 to -0.15.
        sprite(ground, "GroundEdge", {0, GroundTop, 0}, {Width, 0.3f}, GroundOrder)
            ->setColor(island.groundEdge);
        script->BG_back_1 = ground;

        // A front stone with y -0.75 and size 0.8 has its centre at -1.05 and its top at -0.65,
        // under the edge strip.
        engine::Object* front = layer(root.get(), "BG_front_2");
        fillRows(front, island.front, FrontOrder, 1);
        script->BG_front_2 = front;

        buildWeather(root.get(), sky, island, *script);
        return root;
    });
}

}  // namespace

void register_Backgrounds() {
    // By reference: a copy would be gone by the time its builder runs.
    for (const Island& island : islands()) {
        registerIsland(island);
    }
}
