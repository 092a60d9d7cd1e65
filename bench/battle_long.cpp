// A long battle on its page, headless: the first island's last level with both towers too hardy to
// fall, a learner who answers every question right and sends every hero it can, run for ten
// minutes of game time. After the first minute and at the end it reports the objects in the world
// (the units', the short-lived effects' and the standing rest), the units alive, the heap in use
// and the resident memory: what a long battle leaves behind must not grow with its length.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "battle/SoldierScript.hpp"
#include "battle/TheGame.hpp"
#include "battle/TheGameData.hpp"
#include "battle/createSoldierButtonScript.hpp"
#include "bench/BenchFiles.hpp"
#include "bench/ScreenOpening.hpp"
#include "data/DataBaseScript.hpp"
#include "data/Data_Level.hpp"
#include "engine/Log.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Button.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"

namespace {

constexpr int kFramesPerMinute = 60 * 60;
constexpr int kMinutes = 10;
constexpr int kFramesPerLearnerStep = 15;
constexpr float kHardyTower = 1e9f;
constexpr int kLastLevelOfFirstIsland = 7;
constexpr int kLearnedWords = 10;

long objectsUnder(const engine::Object& object) {
    long count = 1;
    for (const auto& child : object.children()) {
        count += objectsUnder(*child);
    }
    return count;
}

long objectsInWorld() {
    long count = 0;
    for (const auto& root : engine::World::instance().roots()) {
        count += objectsUnder(*root);
    }
    return count;
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

long unitsAlive() {
    return static_cast<long>(TheGame::GO_List_me.size() + TheGame::GO_List_enemy.size());
}

// The objects under a parent, the parent left out.
long objectsBelow(const engine::Handle<engine::Object>& parent) {
    return parent ? objectsUnder(*parent) - 1 : 0;
}

// The short-lived looks of the fighting: numbers, hit effects and souls, each gone within
// seconds of its making, so their count follows how many units fight at that moment.
long effectsAlive() {
    const UIController& ui = *UIController::me;
    return objectsBelow(ui.HitBloodParent) + objectsBelow(ui.HitEffectParent) +
           objectsBelow(ui.SoulParent);
}

// Everything that is neither a unit nor an effect: the page, the world and their parts.
long standingObjects() {
    return objectsInWorld() - objectsBelow(UIController::me->SoldierParent) - effectsAlive();
}

double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

// What the battle holds at this moment, under names ending in the moment's label.
void report(benchmark::State& state, const std::string& moment) {
    state.counters["objects_" + moment] = static_cast<double>(objectsInWorld());
    state.counters["standing_" + moment] = static_cast<double>(standingObjects());
    state.counters["effects_" + moment] = static_cast<double>(effectsAlive());
    state.counters["units_" + moment] = static_cast<double>(unitsAlive());
    state.counters["resident_MB_" + moment] = residentMegabytes();
    state.counters["heap_MB_" + moment] = heapMegabytes();
}

bool battlePlays() {
    return TheGame::me && TheGame::me->coverGameGO && !TheGame::me->coverGameGO->activeSelf();
}

// The battle page of the level, as the preparation menu leaves it, once play has started.
bool openLongBattle(const std::filesystem::path& dataDir) {
    if (!screen_opening::openHub(dataDir, 1080, 2340)) {
        return false;
    }
    // The title's start-up copy is not run here: the words come from the build's package.
    DataBaseScript::me->ContentdbPath =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "package" /
         "content.db")
            .string();
    // Ten learned words: the content's ids run from 1.
    for (int id = 1; id <= kLearnedWords; ++id) {
        DataBaseScript::me->InsertLearningRecord(id, 0, 1, 0, "2024-03-01 10:00:00");
    }
    const auto islands = Page_Index::IslandList();
    Page_Index::selectedIslandLevel = islands.front();
    DataBaseScript::me->SelectLevelRecord(0, islands.front().total_courses, false);
    Data_Level::selected_course = kLastLevelOfFirstIsland;
    TheGameData::me->Array_SelectedSoldier = {true, true, true, false, false};
    DataBaseScript::me->SelectEnglishContentForGame();
    UIController::openPage("GAME", nullptr, UIController::TransitionRoundMask);
    if (!screen_opening::runUntil(battlePlays)) {
        return false;
    }
    for (const auto& tower : {TheGame::me->Tower_me, TheGame::me->Tower_enemy}) {
        auto* unit = tower->getComponent<SoldierScript>();
        unit->blood_total = unit->blood_current = kHardyTower;
    }
    return true;
}

// A right answer when the question is open, and every hero that can be sent.
void learnerStep() {
    TheGame& game = *TheGame::me;
    if (!game.blockGO->activeSelf()) {
        game.CorrectButton->click();
    }
    for (const auto& button : game.createSoldierButtons) {
        auto* hero = button->object().getComponent<createSoldierButtonScript>();
        if (button->object().activeInHierarchy() && hero->isReady && hero->isEnoughEnergy) {
            button->click();
        }
    }
}

void playMinutes(int minutes) {
    for (int frame = 0; frame < minutes * kFramesPerMinute; ++frame) {
        if (frame % kFramesPerLearnerStep == 0) {
            learnerStep();
        }
        engine::World::instance().frame(screen_opening::FrameSeconds);
    }
}

void BM_TenMinuteBattle(benchmark::State& state) {
    engine::Log::setEcho(false);
    const bench_files::Files files("battle_long");
    for (auto _ : state) {
        if (!openLongBattle(files.folder)) {
            state.SkipWithError("the battle did not start");
            return;
        }
        playMinutes(1);
        report(state, "1min");
        playMinutes(kMinutes - 1);
        report(state, "10min");
        state.counters["still_running"] = TheGame::GameStatus == TheGame::GameRunning ? 1 : 0;
    }
}
BENCHMARK(BM_TenMinuteBattle)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
