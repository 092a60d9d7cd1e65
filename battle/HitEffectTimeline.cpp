/*
 * Describes each hit effect as data: a named list of steps, each with a time, a part, an action
 * and its values. Nothing is played here; a reader of the table carries the steps out. Runs of
 * steps that several effects share come from impact, scatter and puffs, and joined strings them
 * together. The table is built on the first request and then shared unchanged, so the reference
 * and the pointers handed out stay good while the program runs.
 */
#include "battle/HitEffectTimeline.hpp"

// The tables name only what each step sets; the members left out keep their defaults, which
// this warning does not count as set.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using A = EffectAction;
using engine::Ease;

// Shared openings: the projectile and the impact hidden until they play.
const std::vector<EffectStep> kHiddenImpact{
    {.part = "projectile", .action = A::Alpha, .value = 0},
    {.part = "impact", .action = A::Size, .value = 0},
    {.part = "impact", .action = A::Alpha, .value = 0},
    {.part = "particles", .action = A::Hide},
};

// Appends b to its own copy of a, so shared lists such as kHiddenImpact stay as they are. The
// steps are not sorted by time, and the result may hold a later step before an earlier one; the
// order counts where two steps set the same value at the same moment.
std::vector<EffectStep> joined(std::vector<EffectStep> a, const std::vector<EffectStep>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The projectile lands at `at`: it goes, the impact flashes in and the particles burst.
std::vector<EffectStep> impact(double at, float size, double growSeconds, Ease growEase,
                               double fadeAfter) {
    // The flash reaches half alpha 0.05 seconds after the landing, so fadeAfter should not be
    // shorter than that. The impact is gone at at + fadeAfter + 0.125; with 0.1875 and 0.25 that
    // is 0.5625, the time at which Hero01 is destroyed.
    return {
        {.at = at, .part = "projectile", .action = A::Alpha, .value = 0},
        {.at = at, .part = "projectile", .action = A::Hide},
        {.at = at, .part = "impact", .action = A::Alpha, .value = 0.5f, .seconds = 0.05},
        {.at = at, .part = "particles", .action = A::Show},
        {.at = at,
         .part = "impact",
         .action = A::Size,
         .value = size,
         .seconds = growSeconds,
         .ease = growEase},
        {.at = at + fadeAfter, .part = "impact", .action = A::Alpha, .value = 0, .seconds = 0.125},
    };
}

// A landing that hides the projectile and throws the particles out along their own x.
std::vector<EffectStep> scatter(float reach, double flySeconds, double shrinkAfter,
                                double shrinkSeconds) {
    // The landing time is fixed here, so a caller's drop has to take about as long; the bosses
    // that use this drop for 0.2 seconds. With flySeconds 0.4, shrinkAfter 0.1 and shrinkSeconds
    // 0.3 the flight and the shrinking both end at 0.5875.
    constexpr double kLanding = 0.1875;
    return {
        {.at = kLanding, .part = "projectile", .action = A::Hide},
        {.at = kLanding, .part = "particles", .action = A::Show},
        {.at = kLanding,
         .part = "particles",
         .action = A::MoveX,
         .value = reach,
         .seconds = flySeconds},
        {.at = kLanding + shrinkAfter,
         .part = "particles",
         .action = A::Size,
         .value = 0,
         .seconds = shrinkSeconds},
    };
}

// Puffs of dust that swell and fade one after the other.
std::vector<EffectStep> puffs(float alpha, float size, float sizePerPuff, double growSeconds,
                              double fadeSeconds, double stagger) {
    // The first two steps give the starting look and have to stand before the growth, which begins
    // at the same moment. The fade starts at 0.2, so it ends with the growth when fadeSeconds is
    // growSeconds less 0.2, as in the calls below: 0.4 with 0.2, and 0.6 with 0.4. Growth and fade
    // share one stagger, which keeps that match for each puff.
    return {
        {.part = "puff", .action = A::Size, .value = 0},
        {.part = "puff", .action = A::Alpha, .value = alpha},
        {.part = "puff",
         .action = A::Size,
         .value = size,
         .seconds = growSeconds,
         .stagger = stagger,
         .perPart = sizePerPuff},
        {.at = 0.2,
         .part = "puff",
         .action = A::Alpha,
         .value = 0,
         .seconds = fadeSeconds,
         .stagger = stagger},
    };
}

// Each timeline here sees to its own removal, either by a Destroy step at its end or by
// removedAtEnd. A new entry needs one of the two, and a Destroy time has to follow when its other
// steps are made longer.
std::vector<HitEffectTimeline> build() {
    std::vector<HitEffectTimeline> t;
    // The move to height 0.65 takes 0.1875 seconds and the impact comes at 0.1875; the two numbers
    // belong together, or the burst would come before or after the arrival. The hiding steps stand
    // first, so that the projectile's fade to 1 starts from 0.
    t.push_back(
        {.name = "Item_HitEffect_Hero01",
         .steps = joined(
             joined(kHiddenImpact,
                    {{.part = "projectile", .action = A::Alpha, .value = 1, .seconds = 0.025},
                     {.action = A::WorldY, .value = 0.65f, .seconds = 0.1875}}),
             joined(impact(0.1875, 0.3f, 0.375, Ease::Linear, 0.25),
                    {{.at = 0.5625, .action = A::Destroy}}))});
    // The same plan as Hero01 with a lower target and a quicker end. The fade sets the end here:
    // 0.1875 + 0.125 + 0.125 = 0.4375, when the growth, due to last until 0.4625, can no longer be
    // seen.
    t.push_back(
        {.name = "Item_HitEffect_Hero02",
         .steps = joined(
             joined(
                 kHiddenImpact,
                 {{.part = "projectile", .action = A::Alpha, .value = 1, .seconds = 0.025},
                  {.action = A::WorldY, .value = 0.5f, .seconds = 0.1875, .ease = Ease::InBack}}),
             joined(impact(0.1875, 0.3f, 0.275, Ease::OutSine, 0.125),
                    {{.at = 0.4375, .action = A::Destroy}}))});
    // The arrow is hidden while the effect is raised by 0.05 and shown again afterwards, so the
    // jump isn't seen on it. It is then set to 85 degrees and turns to 135 by 0.375 seconds, the
    // moment at which its shrinking, begun at 0.25, reaches 0. The impact is over at 0.5625,
    // together with the removal.
    t.push_back(
        {.name = "Item_HitEffect_Hero03",
         .steps = joined(
             joined(
                 {{.part = "arrow", .action = A::Hide},
                  {.action = A::RaiseBy, .value = 0.05f},
                  {.part = "arrow", .action = A::Show},
                  {.part = "arrow", .action = A::Turn, .value = 85}},
                 joined(
                     kHiddenImpact,
                     {{.part = "projectile", .action = A::Alpha, .value = 1, .seconds = 0.025},
                      {.action = A::WorldY, .value = 0.5f, .seconds = 0.1875, .ease = Ease::InBack},
                      {.part = "arrow", .action = A::Turn, .value = 135, .seconds = 0.375},
                      {.at = 0.25,
                       .part = "arrow",
                       .action = A::Size,
                       .value = 0,
                       .seconds = 0.125}})),
             joined(impact(0.1875, 0.5f, 0.3125, Ease::InSine, 0.25),
                    {{.at = 0.5625, .action = A::Destroy}}))});
    // This effect lands at 0.25 instead of 0.1875. Its landing steps are all written relative to
    // this constant, but the Destroy time at the end is a plain number and has to be moved by
    // hand.
    constexpr double kHero05Land = 0.25;
    // The hiding steps are in the created list here, not at the head of steps as for the heroes
    // above. The impact gets 0 seconds of growth, so it stands at full size at once. Dust, spark
    // and stone are timed to finish together at 0.55: the dust grows for 0.3 from the landing, the
    // spark's fade and the stone's shrinking both run from 0.45 for 0.1. The removal comes at that
    // same moment.
    t.push_back(
        {.name = "Item_HitEffect_Hero05",
         .created = joined({{.part = "spark", .action = A::Hide},
                            {.part = "stone", .action = A::Hide},
                            {.part = "dust", .action = A::Size, .value = 0},
                            {.part = "dust", .action = A::Alpha, .value = 0.7f}},
                           kHiddenImpact),
         .steps = joined(
             joined({{.part = "projectile", .action = A::Alpha, .value = 1, .seconds = 0.025}},
                    impact(kHero05Land, 1, 0, Ease::Linear, 0.25)),
             {
                 {.at = kHero05Land,
                  .part = "dust",
                  .action = A::Size,
                  .value = 0.9f,
                  .seconds = 0.3,
                  .ease = Ease::Linear},
                 {.at = kHero05Land + 0.1,
                  .part = "dust",
                  .action = A::Alpha,
                  .value = 0,
                  .seconds = 0.2},
                 {.at = kHero05Land,
                  .action = A::Shake,
                  .value = 0.1f,
                  .seconds = 0.2,
                  .vibrato = 20},
                 {.at = kHero05Land, .part = "spark", .action = A::Show},
                 {.at = kHero05Land,
                  .part = "spark",
                  .action = A::Alpha,
                  .value = 1,
                  .seconds = 0.1},
                 {.at = kHero05Land + 0.2,
                  .part = "spark",
                  .action = A::Alpha,
                  .value = 0,
                  .seconds = 0.1},
                 {.at = kHero05Land, .part = "stone", .action = A::Show},
                 {.at = kHero05Land,
                  .part = "stone",
                  .action = A::MoveX,
                  .value = 1,
                  .seconds = 0.3,
                  .jitter = 0.5f},
                 {.at = kHero05Land + 0.2,
                  .part = "stone",
                  .action = A::Size,
                  .value = 0,
                  .seconds = 0.1},
                 {.at = 0.55, .action = A::Destroy},
             })});
    // The plainest use of puffs: each one grows for 0.4 seconds and fades over the second half of
    // that time. With no Destroy step in the list, the removal rests on removedAtEnd.
    t.push_back({.name = "Item_HitEffect_Normal_A",
                 .everyEnable = true,
                 .steps = puffs(0.4f, 0.5f, 0, 0.4, 0.2, 0.04),
                 .removedAtEnd = true});
    // The circles move out from 0.25 to 0.45 and shrink from 0.35 to 0.45, so they vanish while
    // still moving. The steps are listed by what they do, not by time.
    t.push_back(
        {.name = "Item_HitEffect_Enemy01",
         .steps = {
             {.at = 0.35, .action = A::Size, .value = 0, .seconds = 0.1},
             {.at = 0.35, .part = "circle", .action = A::Size, .value = 0, .seconds = 0.1},
             {.at = 0.25, .part = "circle", .action = A::MoveX, .value = 0.5f, .seconds = 0.2},
             {.at = 1, .action = A::Destroy},
         }});
    // Much like scatter, but written out because the throw has a jitter, for which scatter takes
    // no argument. The throw ends at 0.1875 + 0.3 = 0.4875, as does the shrinking from 0.3875; the
    // removal follows 0.1 later.
    t.push_back(
        {.name = "Item_HitEffect_Enemy03",
         .steps = {
             {.at = 0.1875, .part = "projectile", .action = A::Hide},
             {.at = 0.1875, .part = "particle", .action = A::Show},
             {.at = 0.1875,
              .part = "particle",
              .action = A::MoveX,
              .value = 0.7f,
              .seconds = 0.3,
              .jitter = 0.3f},
             {.at = 0.3875, .part = "particle", .action = A::Size, .value = 0, .seconds = 0.1},
             {.at = 0.5875, .action = A::Destroy},
         }});
    // Flight and shrinking both last 0.4 seconds, so a bit reaches its full distance just as its
    // size comes to 0.
    t.push_back({.name = "Item_HitEffect_Enemy_Fly1",
                 .steps = {
                     {.part = "bit", .action = A::MoveX, .value = 0.9f, .seconds = 0.4},
                     {.part = "bit", .action = A::Size, .value = 0, .seconds = 0.4},
                     {.at = 1, .action = A::Destroy},
                 }});
    // The size is set to 0.5 and grows to 3 from the same moment, so the setting step has to come
    // first. The first ring's growth and fade both end at 0.65. The rings follow 0.2 apart, so a
    // seventh would end at 1.85, still before the removal at 2.
    t.push_back({.name = "Item_HitEffect_Enemy_Quick1",
                 .steps = {
                     {.part = "ring", .action = A::Alpha, .value = 0},
                     {.part = "ring", .action = A::Size, .value = 0},
                     {.at = 0.15,
                      .part = "ring",
                      .action = A::Alpha,
                      .value = 0.7f,
                      .stagger = 0.1,
                      .dividedByPart = true},
                     {.at = 0.15, .part = "ring", .action = A::Size, .value = 0.5f, .stagger = 0.2},
                     {.at = 0.15,
                      .part = "ring",
                      .action = A::Size,
                      .value = 3,
                      .seconds = 0.5,
                      .stagger = 0.2},
                     {.at = 0.45,
                      .part = "ring",
                      .action = A::Alpha,
                      .value = 0,
                      .seconds = 0.2,
                      .stagger = 0.2},
                     {.at = 2, .action = A::Destroy},
                 }});
    // The drop ends at 0.2 seconds, a moment after scatter's landing at 0.1875. The pieces are
    // gone at 0.5875, which leaves 0.1 before the removal.
    t.push_back(
        {.name = "Item_HitEffect_Boss01",
         .steps =
             joined({{.action = A::WorldY, .value = 0.65f, .seconds = 0.2, .ease = Ease::Linear}},
                    joined(scatter(1.6f, 0.4, 0.1, 0.3), {{.at = 0.6875, .action = A::Destroy}}))});
    // The shine flashes up to 0.2 alpha within 0.01 seconds and fades from 0.25 to 0.35, the
    // moment of the removal.
    t.push_back({.name = "Item_HitEffect_Boss02",
                 .steps = {
                     {.action = A::Shake,
                      .value = 0.2f,
                      .seconds = 0.3,
                      .vibrato = 1000,
                      .randomness = 360,
                      .fadeOut = false},
                     {.action = A::Shake,
                      .value = 0.2f,
                      .seconds = 0.3,
                      .vibrato = 1000,
                      .randomness = 360,
                      .fadeOut = false},
                     {.part = "shine", .action = A::Alpha, .value = 0.2f, .seconds = 0.01},
                     {.at = 0.25, .part = "shine", .action = A::Alpha, .value = 0, .seconds = 0.1},
                     {.at = 0.2,
                      .part = "circle",
                      .action = A::Size,
                      .value = 0.5f,
                      .seconds = 0.4,
                      .stagger = 0.2},
                     {.at = 0.2,
                      .part = "circle",
                      .action = A::Alpha,
                      .value = 0,
                      .seconds = 0.4,
                      .stagger = 0.2},
                     {.at = 0.3, .part = "firstRay", .action = A::Hide},
                     {.at = 0.35, .action = A::Destroy},
                 }});
    // The pieces fly farther and longer than those of Boss01 and start to shrink later: flight and
    // shrinking end at 0.6875, exactly at the removal. A longer flight therefore needs a later
    // Destroy.
    t.push_back(
        {.name = "Item_HitEffect_Boss03",
         .steps =
             joined({{.action = A::WorldY, .value = 0.65f, .seconds = 0.2, .ease = Ease::InBack}},
                    joined(scatter(2.1f, 0.5, 0.3, 0.2), {{.at = 0.6875, .action = A::Destroy}}))});
    // The first LocalY step puts the effect at 20 and the second brings it down to -0.3 over 0.5
    // seconds; the other way round there would be no fall. The steps at 0.5 belong to the landing
    // and have to move with the length of the fall. The tail is left to fade until 0.7 after the
    // projectile is hidden.
    t.push_back({.name = "Item_HitEffect_Boss05",
                 .everyEnable = true,
                 .steps = {
                     {.action = A::LocalY, .value = 20},
                     {.action = A::LocalY, .value = -0.3f, .seconds = 0.5, .ease = Ease::Linear},
                     {.at = 0.5, .part = "projectile", .action = A::Hide},
                     {.at = 0.5, .part = "tail", .action = A::Alpha, .value = 0, .seconds = 0.2},
                     {.at = 0.5, .action = A::Shake, .value = 0.6f, .seconds = 0.8, .vibrato = 50},
                     {.at = 1, .action = A::Destroy},
                 }});
    // Boss01's drop and scatter with a shake and a spin added. Both begin at scatter's landing
    // time, 0.1875, written out here because that constant is local to scatter, and both end at
    // 0.4875 while the pieces are still flying.
    t.push_back(
        {.name = "Item_HitEffect_Boss06",
         .steps = joined(
             {{.action = A::WorldY, .value = 0.65f, .seconds = 0.2, .ease = Ease::Linear},
              {.at = 0.1875,
               .action = A::Shake,
               .value = 0.2f,
               .seconds = 0.3,
               .vibrato = 1000,
               .randomness = 360,
               .fadeOut = false},
              {.at = 0.1875, .part = "particles", .action = A::Spin, .value = 600, .seconds = 0.3}},
             joined(scatter(1.6f, 0.4, 0.1, 0.3), {{.at = 0.6875, .action = A::Destroy}}))});
    // The shake runs from 0.1 to 0.6 seconds, past the first puff's end at 0.4. No step destroys
    // the effect, so removedAtEnd is needed as well.
    t.push_back({.name = "Item_HitEffect_Boss07",
                 .everyEnable = true,
                 .steps = joined({{.at = 0.1,
                                   .action = A::Shake,
                                   .value = 0.5f,
                                   .seconds = 0.5,
                                   .vibrato = 1000,
                                   .randomness = 360}},
                                 puffs(0.5f, 0.7f, 0, 0.4, 0.2, 0.06)),
                 .removedAtEnd = true});
    // A weaker shake than Boss07 with denser and slower puffs: each grows for 0.6 seconds and its
    // fade, from 0.2 for 0.4, ends with it. The third argument is the one that makes the puffs'
    // sizes differ; the other two uses of puffs pass 0.
    t.push_back({.name = "Item_HitEffect_Boss08",
                 .everyEnable = true,
                 .steps = joined({{.at = 0.1,
                                   .action = A::Shake,
                                   .value = 0.3f,
                                   .seconds = 0.5,
                                   .vibrato = 1000,
                                   .randomness = 360}},
                                 puffs(0.9f, 0.7f, 0.2f, 0.6, 0.4, 0.06)),
                 .removedAtEnd = true});
    return t;
}

}  // namespace

const std::vector<HitEffectTimeline>& HitEffectTimelines() {
    // Built at the first call, and once even if several threads ask together. build() copies
    // kHiddenImpact, so that first call must not come from another file's static initializer,
    // which may run before the list is filled.
    static const std::vector<HitEffectTimeline> timelines = build();
    return timelines;
}

// Looks for an exact match from the front, so of two entries with one name the first would be
// found. The result points into the shared table and isn't the caller's to delete; an unknown name
// gives nullptr, which the caller has to check.
const HitEffectTimeline* FindHitEffectTimeline(std::string_view name) {
    for (const HitEffectTimeline& timeline : HitEffectTimelines()) {
        if (timeline.name == name) {
            return &timeline;
        }
    }
    return nullptr;
}
