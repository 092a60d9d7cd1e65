// The pass page: the currency bar, three stars with their sparkles and a round burst as each
// appears, the gold reward with the beaming assistant dropping in beside it, a treasure box that
// rises into place, the prize-reel and skip buttons, scattered coins and confetti, and fireworks
// going off at the sides of the title.

#include <cmath>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "learning/Page_PassCourse.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "screens/Button1Script.hpp"
#include "screens/Format_Item.hpp"
#include "screens/Format_Parent.hpp"
#include "screens/Format_Window.hpp"
#include "screens/MoneyScript.hpp"
#include "screens/effect_firework_script.hpp"
#include "screens/lesson_over_Avatar_animation.hpp"
#include "screens/progress_explode_script.hpp"

namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;
using namespace screen_build;

constexpr float StarSize = 200;
constexpr float StarSpacing = 260;
constexpr float MiddleStarRaise = 40;
constexpr float SparkleSize = 24;
constexpr float SparkleDistance = 118;
constexpr Vec2 GoldRowSize{560, 110};
constexpr float CoinSize = 80;
constexpr Vec2 BoxSize{380, 260};
/// Where the box starts, below its slot: it rises from off the screen's lower part.
constexpr float BoxStartY = -900;
constexpr Vec2 LotteryButtonSize{520, 140};
constexpr Vec2 SkipButtonSize{300, 110};
constexpr float CoinDotSize = 36;
constexpr float ConfettiSize = 48;
constexpr float ReelIconSize = 100;

constexpr engine::Color StarGold = theme::MainColor3;
constexpr engine::Color Glow = theme::rgb(255, 236, 170, 0.6f);
// At 14 px or more on the default window.
constexpr float BodyFont = 40;
// Each reads at 4.5 to 1 or more: the reward on white, white labels on the buttons.
constexpr engine::Color RewardText = theme::rgb(191, 54, 12);
constexpr engine::Color LotteryColour = theme::rgb(191, 54, 12);
constexpr engine::Color SkipColour = theme::rgb(0, 121, 107);

// In a tall window the page is one column: each piece's height from the middle is its share of
// the page's (always the reference's 2436) less a half. A wide window is only half as tall: the
// title, stars and gold stand in the left half and the box and buttons in the right, each at the
// height after its tall one.
constexpr float TallHeight = 2436;
constexpr float tallY(float share) {
    return (share - 0.5f) * TallHeight;
}
constexpr Vec2 TitleY{tallY(0.82f), 270};
constexpr Vec2 StarsY{tallY(0.7f), 0};
constexpr Vec2 GoldY{tallY(0.56f), -290};
constexpr Vec2 BoxY{tallY(0.37f), 150};
constexpr Vec2 LotteryY{tallY(0.2f), -250};
constexpr Vec2 SkipY{tallY(0.08f), -470};

constexpr float AvatarSize = 150;
/// Over the gift's lid, its lower part behind it; and how far down behind the gift it waits.
constexpr float AvatarRestY = 175;
constexpr float AvatarRise = 110;

// The burst behind a star: a faint ring that opens into a halo, a glow that shrinks away and
// sparks that fly out one after the other.
constexpr float BurstRingSize = 44;
constexpr float BurstSparkSize = 22;
constexpr int BurstSparks = 8;
constexpr engine::Color BurstRing = theme::rgb(255, 196, 61, 0.25f);

// The fireworks: where they start (the star row), how high they burst and how large, and their
// colours, one a firework.
constexpr int FireworkFlares = 8;
constexpr int FireworkStreaks = 8;
constexpr float FlareSize = 30;
constexpr Vec2 StreakSize{70, 6};
constexpr float StreakDistance = 45;
constexpr engine::Color FireworkColours[] = {theme::rgb(255, 160, 0), theme::rgb(244, 81, 30),
                                             theme::rgb(126, 87, 194)};

/// A half of the page: the whole page in a tall window, the left (first) or right (second) half
/// in a wide one.
Object* half(Object* root, const std::string& name, int side) {
    Object* o = fill(root, name);
    auto* split = o->addComponent<Format_Parent>();
    split->Type = side;
    split->RTrans = &engine::RectTransform::of(*o);
    split->Ratio = split->Ratio_iPhoneX = split->Ratio_iPhoneTall = split->Ratio_iPad = {12, 6};
    return o;
}

/// A piece of that size centred in its half at the height y gives (tall, wide) from the middle.
Object* piece(Object* half, const std::string& name, Vec2 y, Vec2 size = {0, 0}) {
    Object* o = element(half, name, {0.5f, 0.5f}, {0.5f, 0.5f}, size, {0, y.x});
    auto* item = o->addComponent<Format_Item>();
    item->RTrans = &engine::RectTransform::of(*o);
    item->isChangeLocationY = true;
    item->LocationY = item->LocationY_iPhoneX = item->LocationY_iPhoneTall = item->LocationY_iPad =
        y;
    return o;
}

/// Small glows in a ring around a centre, standing in for a particle effect.
Object* sparkles(Object* parent, const std::string& name, int count, float distance,
                 engine::Color colour, float size) {
    Object* holder = element(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f});
    for (int i = 0; i < count; ++i) {
        const float a =
            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        picture(element(holder, "Dot", {0.5f, 0.5f}, {0.5f, 0.5f}, {size, size},
                        {distance * std::cos(a), distance * std::sin(a)}),
                "glow", colour);
    }
    return holder;
}

float turn(int i, int count) {
    return 360.0f * static_cast<float>(i) / static_cast<float>(count);
}

/// The burst plays whenever its holder is shown: the page shows a star's sparkles as the star
/// appears.
void burst(Object* parent) {
    Object* o = element(parent, "progress_explode", {0.5f, 0.5f}, {0.5f, 0.5f});
    auto* script = o->addComponent<progress_explode_script>();
    Object* ring =
        element(o, "Circle_Mask", {0.5f, 0.5f}, {0.5f, 0.5f}, {BurstRingSize, BurstRingSize});
    picture(ring, "ring", BurstRing);
    Object* disc =
        element(o, "Circle_Inside", {0.5f, 0.5f}, {0.5f, 0.5f}, {2 * StarSize, 2 * StarSize});
    picture(disc, "glow", Glow);
    script->Circle_Mask = ring;
    script->Circle_Inside = disc;
    for (int i = 0; i < BurstSparks; ++i) {
        Object* way = element(o, "Way", {0.5f, 0.5f}, {0.5f, 0.5f});
        way->setLocalRotationZ(turn(i, BurstSparks) + 22.5f);
        Object* spark =
            element(way, "Spot", {0.5f, 0.5f}, {0.5f, 0.5f}, {BurstSparkSize, BurstSparkSize});
        picture(spark, "glow", StarGold);
        script->SpotTrans.emplace_back(spark);
    }
}

/// A firework rising from the star row at one side of the title.
struct Launch {
    const char* name;
    Vec2 rangeX;
    Vec2 rangeY;
    Vec2 scale;
    float startDelay;
    /// Off for the one that bursts over the title: it would cross the text on its way up.
    bool showWhileFlying;
};

void firework(Object* sky, const Launch& launch, engine::Color colour) {
    Object* o = element(sky, launch.name, {0.5f, 0.5f}, {0.5f, 0.5f});
    auto* script = o->addComponent<effect_firework_script>();
    script->RangeX = launch.rangeX;
    script->RangeY = launch.rangeY;
    script->ScaleRange = launch.scale;
    script->startdelaytime = launch.startDelay;
    script->isShowWhileFlying = launch.showWhileFlying;
    script->flytime = 0.9f;
    script->explodetime = 0.7f;
    for (int i = 0; i < FireworkStreaks; ++i) {
        // Each streak lies along its ray, stretching outwards from near the middle.
        Object* way = element(o, "StreakWay", {0.5f, 0.5f}, {0.5f, 0.5f});
        way->setLocalRotationZ(turn(i, FireworkStreaks));
        Object* streak =
            element(way, "Streak", {0.5f, 0.5f}, {0.5f, 0.5f}, StreakSize, {StreakDistance, 0});
        engine::RectTransform::of(*streak).setPivot({0, 0.5f});
        picture(streak, "bar", colour);
        script->l.emplace_back(streak);
    }
    for (int i = 0; i < FireworkFlares; ++i) {
        Object* way = element(o, "FlareWay", {0.5f, 0.5f}, {0.5f, 0.5f});
        way->setLocalRotationZ(turn(i, FireworkFlares) + 22.5f);
        Object* flare = element(way, "Flare", {0.5f, 0.5f}, {0.5f, 0.5f}, {FlareSize, FlareSize});
        picture(flare, "glow", colour);
        script->f.emplace_back(flare);
    }
}

/// Fireworks at both sides of the title and above it, clear of its text and of the currency
/// bar; they first go off once the stars are out.
void buildFireworks(Object* half) {
    Object* sky = piece(half, "Fireworks", StarsY);
    const Launch launches[] = {
        {"FireworkLeft", {-420, -340}, {150, 240}, {1.3f, 1.7f}, 1.6f, true},
        {"FireworkRight", {340, 420}, {150, 240}, {1.3f, 1.7f}, 2.4f, true},
        {"FireworkTop", {-120, 120}, {340, 380}, {0.9f, 1.1f}, 3.3f, false},
    };
    int n = 0;
    for (const Launch& launch : launches) {
        firework(sky, launch, FireworkColours[n++]);
    }
}

void buildStars(Object* half, Page_PassCourse* page) {
    Object* row = piece(half, "Stars", StarsY, {3 * StarSpacing, StarSize});
    for (int i = 0; i < 3; ++i) {
        const float x = StarSpacing * static_cast<float>(i - 1);
        const float y = i == 1 ? MiddleStarRaise : 0;
        Object* slot = element(row, "Slot" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f},
                               {StarSize, StarSize}, {x, y});
        // The empty place shows how many stars there were to earn.
        picture(slot, "star", theme::rgb(0, 0, 0, 0.08f));
        Object* star = fill(slot, "Star");
        picture(star, "star");
        page->Stars.emplace_back(star);
        Object* particles = sparkles(slot, "Particles", 8, SparkleDistance, StarGold, SparkleSize);
        burst(particles);
        page->Stars_Particles.emplace_back(particles);
    }
}

void buildGold(Object* half, Page_PassCourse* page) {
    Object* rowObject = piece(half, "Gold", GoldY, GoldRowSize);
    shape(rowObject, theme::Surface, Shape::RoundedRectangle, GoldRowSize.y / 2);
    picture(element(rowObject, "Coin", {0, 0.5f}, {0, 0.5f}, {CoinSize, CoinSize},
                    {theme::Padding + CoinSize / 2, 0}),
            "coin");
    // From the coin's right edge on, with the padding on both sides of it.
    const float besideCoin = CoinSize + 2 * theme::Padding;
    label(element(rowObject, "Caption", {0, 0}, {0.55f, 1}, {-besideCoin, 0}, {besideCoin / 2, 0}),
          "獲得金幣", BodyFont, theme::TextSecondary);
    page->goldText = label(element(rowObject, "goldText", {0.55f, 0}, {1, 1}, {-theme::Padding, 0}),
                           "0", theme::FontHeading, RewardText);
}

void buildTreasureBox(Object* half, Page_PassCourse* page) {
    Object* slot = piece(half, "TreasureBox", BoxY, BoxSize);
    picture(element(slot, "Glow", {0.5f, 0.5f}, {0.5f, 0.5f}, {BoxSize.x * 1.3f, BoxSize.x * 1.3f}),
            "glow", Glow);
    Object* box =
        element(slot, "treasureBoxTrans", {0.5f, 0.5f}, {0.5f, 0.5f}, BoxSize, {0, BoxStartY});
    // Behind the gift, the assistant pops up over its lid; the slot is where it comes to rest.
    Object* avatarSlot = element(box, "AvatarSlot", {0.5f, 0.5f}, {0.5f, 0.5f},
                                 {AvatarSize, AvatarSize}, {0, AvatarRestY});
    Object* avatar = element(avatarSlot, "Avatar", {0.5f, 0.5f}, {0.5f, 0.5f},
                             {AvatarSize, AvatarSize}, {0, -AvatarRise});
    picture(avatar, "assistant_happy");
    avatar->addComponent<lesson_over_Avatar_animation>();
    picture(element(box, "Gift", {0.5f, 0.5f}, {0.5f, 0.5f}, {BoxSize.y, BoxSize.y}), "gift");
    page->treasureBoxTrans = box;
}

/// The three-layer button (shadow, base, face) with its press feedback and a label on the face.
void buildLotteryButton(Object* half, Page_PassCourse* page) {
    Object* o = piece(half, "lotteryButton", LotteryY, LotteryButtonSize);
    shape(o, theme::Clear);  // takes the taps over the whole button
    auto* button = o->addComponent<engine::Button>();
    auto* feedback = o->addComponent<Button1Script>();
    const auto layer = [o](const std::string& name, engine::Color colour) {
        Object* part = fill(o, name);
        return shape(part, colour, Shape::RoundedRectangle);
    };
    engine::Image* shadow = layer("Shadow", theme::Black);
    engine::Image* base = layer("Base", LotteryColour);
    engine::Image* face = layer("Face", LotteryColour);
    // The reel's picture at the left, the label in the rest of the face.
    const float besideIcon = ReelIconSize + 2 * theme::Padding;
    picture(element(&face->object(), "Icon", {0, 0.5f}, {0, 0.5f}, {ReelIconSize, ReelIconSize},
                    {theme::Padding + ReelIconSize / 2, 0}),
            "prize_reel");
    label(element(&face->object(), "Text", {0, 0}, {1, 1}, {-2 * besideIcon, 0}), "抽獎",
          theme::FontHeading, theme::TextOnColor);
    feedback->ShadowImage_Trans = &shadow->object();
    feedback->ShadowImage_Image = shadow;
    feedback->DownImage_Trans = &base->object();
    feedback->DownImage_Image = base;
    feedback->TopImage_Trans = &face->object();
    feedback->TopImage_Image = face;
    feedback->color_normal = LotteryColour;
    feedback->scale = ButtonPress;
    feedback->RTrans = &engine::RectTransform::of(*o);
    page->lotteryButton = button;
    page->lotteryButtonScript = feedback;
}

void buildSkipButton(Object* half, Page_PassCourse* page) {
    Object* o = piece(half, "skipButtonGO", SkipY, SkipButtonSize);
    page->skipButton = makeFlatButton(o, SkipColour, "略過", BodyFont);
    page->skipButtonCG = group(o, 0);
    page->skipButtonGO = o;
}

/// Confetti along the top of the page.
void buildConfetti(Object* root, Page_PassCourse* page) {
    constexpr Vec2 Confetti[] = {{0.08f, 0.9f},  {0.18f, 0.84f}, {0.3f, 0.92f}, {0.42f, 0.86f},
                                 {0.58f, 0.91f}, {0.7f, 0.85f},  {0.82f, 0.9f}, {0.92f, 0.83f}};
    Object* confetti = fill(root, "particle_Confetti");
    int n = 0;
    for (const Vec2 at : Confetti) {
        Object* piece = element(confetti, "Piece", at, at, {ConfettiSize, ConfettiSize});
        picture(piece, "confetti_" + std::to_string(n++ % 4));
        piece->setLocalRotationZ(static_cast<float>(n * 37 % 90) - 45);
    }
    page->particle_Confetti = confetti;
}

/// A spread of sparks behind the stars.
void buildSpread(Object* half, Page_PassCourse* page) {
    Object* spread = piece(half, "particle_spread", StarsY);
    sparkles(spread, "Sparks", 16, 1.6f * StarSpacing, theme::rgb(255, 255, 255, 0.8f),
             SparkleSize / 2);
    page->particle_spread = spread;
}

/// Coins around the box.
void buildCoins(Object* half, Page_PassCourse* page) {
    constexpr Vec2 CoinsLeft[] = {{-300, 40}, {-250, -80}, {-340, -150}};
    constexpr Vec2 CoinsRight[] = {{300, 60}, {260, -60}, {350, -140}};
    const auto coins = [half](const std::string& name, const auto& spots) {
        Object* holder = piece(half, name, BoxY);
        for (const Vec2 at : spots) {
            picture(
                element(holder, "Coin", {0.5f, 0.5f}, {0.5f, 0.5f}, {CoinDotSize, CoinDotSize}, at),
                "coin");
        }
        return holder;
    };
    page->particle_money1 = coins("particle_money1", CoinsLeft);
    page->particle_money2 = coins("particle_money2", CoinsRight);
}

std::unique_ptr<Object> buildPassCourse() {
    auto root = Object::createDetached("PagePrefab_PassCourse");
    engine::RectTransform::of(*root).stretchToParent();
    shape(root.get(), theme::Background);
    auto* page = root->addComponent<Page_PassCourse>();

    // Lays the pieces out again when the window turns.
    root->addComponent<Format_Window>();
    buildConfetti(root.get(), page);
    page->moneyScript = currencyBar(root.get());
    // The shared bar's numbers are set a little small for the default window.
    page->moneyScript->Text_Gold->setFontSize(BodyFont);
    for (auto& diamond : page->moneyScript->Text_Diamond) {
        diamond->setFontSize(BodyFont);
    }
    Object* left = half(root.get(), "Celebration", Format_Parent::FirstPanel);
    buildSpread(left, page);
    buildFireworks(left);
    label(piece(left, "Title", TitleY, {900, 120}), "恭喜過關！", theme::FontTitle, theme::Text);
    buildStars(left, page);
    buildGold(left, page);
    Object* right = half(root.get(), "Reward", Format_Parent::SecondPanel);
    buildCoins(right, page);
    buildTreasureBox(right, page);
    buildLotteryButton(right, page);
    buildSkipButton(right, page);
    return root;
}

}  // namespace

void register_PagePrefab_PassCourse() {
    engine::ResourceCatalog::registerBuilder("PagePrefab_PassCourse", buildPassCourse);
}
