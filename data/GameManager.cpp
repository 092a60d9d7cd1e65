#include "data/GameManager.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/Constants.hpp"
#include "data/DataBaseScript.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "engine/LocalClock.hpp"
#include "engine/Log.hpp"
#include "engine/Object.hpp"
#include "engine/Platform.hpp"
#include "engine/Time.hpp"
#include "engine/Tween.hpp"
#include "rewards/Page_Mission.hpp"

namespace {

// Learn mode 2 is dark from this hour up to the bright hour of the next morning.
constexpr int DarkFromHour = 21;
constexpr int BrightFromHour = 5;

}  // namespace

GameManager::GameManager() {
    me = this;
}

void GameManager::awake() {
    engine::Time::setTargetFrameRate(ServicesFrameRate);
    object().dontDestroyOnLoad();
}

void GameManager::start() {
    wordAudioArchive = std::make_shared<engine::AssetArchive>();
    const auto archivePath = engine::Platform::packageDir() / WordAudioArchiveFile;
    if (!wordAudioArchive->open(archivePath.string())) {
        engine::Log::error("cannot open the word audio " + archivePath.string());
    }
    StartUseTimer();
    SetMissingCardCounts();
}

void GameManager::StartUseTimer() {
    // A free-standing timer: it keeps counting for the whole run, whatever screen is shown.
    auto timer = ObjectInSceenInfo::getTweener(UseTimerSeconds);
    timer->setLoops(-1);
    timer->onStepComplete([] {
        CreditUseMission(Constants::Mission_Daily_UseTime, 1);
        CreditUseMission(Constants::Mission_Acc_UseTime, 1);
    });
    CreditUseMission(Constants::Mission_Cont_Use, 1);
}

void GameManager::CreditUseMission(int id, int val) {
    if (missionRecordsLoaded_) {
        Page_Mission::AddMissionValue(id, val);
    } else {
        heldCredits_.emplace_back(id, val);
    }
}

void GameManager::OnMissionRecordsLoaded() {
    missionRecordsLoaded_ = true;
    auto held = std::move(heldCredits_);
    heldCredits_.clear();
    for (const auto& [id, val] : held) {
        Page_Mission::AddMissionValue(id, val);
    }
}

void GameManager::SetMissingCardCounts() {
    for (int id = 0; id < Constants::Total_Cards; ++id) {
        const std::string key = std::to_string(id);
        const auto it = cardJSON.find(key);
        if (it == cardJSON.end() || it->is_null() ||
            (it->is_string() && it->get_ref<const std::string&>().empty())) {
            cardJSON[key] = 0;
        }
    }
}

int GameManager::CardCount(int cardId) {
    const auto it = cardJSON.find(std::to_string(cardId));
    if (it == cardJSON.end()) {
        return 0;
    }
    constexpr int most = std::numeric_limits<int>::max();
    if (it->is_number_integer()) {
        return static_cast<int>(std::clamp<std::int64_t>(it->get<std::int64_t>(), 0, most));
    }
    if (it->is_string()) {
        return ObjectInSceenInfo::CheckValue(it->get<std::string>(), 0, most);
    }
    return 0;
}

void GameManager::SetSoundEffectOrMusic(bool isOn, bool isSoundEffect) {
    (isSoundEffect ? openSoundEffect : openMusic) = isOn;
    if (DataBaseScript::me) {
        DataBaseScript::me->SaveUserValue(
            isSoundEffect ? Constants::User_openSoundEffect : Constants::User_openMusic,
            isOn ? "1" : "0");
    }
}

void GameManager::SetMode() {
    isDarkMode = false;
    if (learnMode == 1) {
        isDarkMode = true;
    } else if (learnMode == 2) {
        const int hour = engine::LocalClock::now().hour();
        isDarkMode = hour < BrightFromHour || hour >= DarkFromHour;
    }
}

void GameManager::SaveRecorod(std::string_view activity, std::string_view detail) {
    engine::Log::debug("SAVE: " + std::string(activity) + " " + std::string(detail));
}
