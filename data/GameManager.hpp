#pragma once
// The app-wide state: mirrors of the learner's settings and counters (stored in the User table),
// the display mode, the sound switches, the word-audio archive and the 60-second use timer that
// feeds the use-time missions; and the client of the event server and the news endpoint.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/AssetArchive.hpp"
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/HttpRequests.hpp"

class GameManager : public engine::Component {
public:
    /// Frames a second the services ask for while the title screen runs.
    static constexpr int ServicesFrameRate = 60;
    /// The use timer credits the use-time missions at the end of every such period.
    static constexpr float UseTimerSeconds = 60;
    /// The word-audio archive "tempasset" among the package's files.
    static constexpr const char* WordAudioArchiveFile = "tempasset.qar";

    /// Every request to the event server carries this User-Agent; the news endpoint gets none.
    static constexpr const char* EventServerUserAgent =
        "Mozilla/5.0 (Windows NT 6.1; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
        "Chrome/84.0.4147.125 Safari/537.36";
    /// The form field that carries every enciphered payload.
    static constexpr const char* UserdataField = "userdata";
    // Event requests, appended to the event server's base address.
    static constexpr const char* EventsInfoRequest = "events_info";
    static constexpr const char* EventsMeRequest = "events_me";
    static constexpr const char* EventsRequest = "events";

    /// Gets the reply's body text, or nothing after a network or HTTP failure (already logged)
    /// and for a request that has no address to go to.
    using CallBackAction = engine::HttpRequests::Callback;

    GameManager();

    /// The one instance, set when it is created.
    static inline engine::Handle<GameManager> me;

    // Device class (5 long phone, 2 phone, 1 tablet, 0 until classified) and the long side
    // over the short side of the screen, set once by the screen adaptation.
    static inline int TheDevice = 0;
    static inline float Ratio = 1;

    // Mirrors of the User table; each writer stores its change at once.
    static inline bool openSoundEffect = true;
    static inline bool openMusic = true;
    static inline bool openVibration = true;
    static inline bool openKK = true;
    static inline int questionType = 1;          // bits: 1 meaning, 2 listening, 4 spelling
    static inline bool gameType1 = true;         // battle words may come from words answered wrong
    static inline bool gameType2 = true;         // battle words may come from blue-marked words
    static inline int numberOfQuestion = 1;      // index into the battle question counts 5, 10, 15
    static inline int learnMode = 0;             // 0 bright, 1 dark, 2 by the clock
    static inline int optionOfNotification = 0;  // 0 off, 1 to 4 the hours 9, 12, 18, 21
    static inline int totalDefeats = 0;
    static inline int totalFinishCourse = 0;
    static inline int totalFinishGame = 0;
    /// Owned count of each battle card under the keys "0" to "11".
    static inline nlohmann::ordered_json cardJSON = nlohmann::ordered_json::object();
    static inline int openedIslandIndex = 0;
    static inline int fontSize = 0;  // text size step 0 to 2
    static inline float volume_music = 1;
    static inline bool hasShowLearnsteps = false;
    static inline bool hasShowEncourage = false;
    static inline std::string indexNewsDate;

    /// Dark colours in use; set only by SetMode.
    static inline bool isDarkMode = false;
    /// The word-audio archive, opened when the manager starts.
    static inline std::shared_ptr<engine::AssetArchive> wordAudioArchive;

    /// List index of the word row whose speaker played last, -1 for none.
    int soundButtonIndex = -1;

    /// Sets the effect or the music switch and stores it; the playing music is left alone.
    static void SetSoundEffectOrMusic(bool isOn, bool isSoundEffect);
    /// Recomputes isDarkMode from learnMode and the local hour.
    static void SetMode();
    /// Writes the activity line "SAVE: activity detail" to the debug log.
    static void SaveRecorod(std::string_view activity, std::string_view detail);
    /// The owned count of a card; a missing key or a value that is no number counts 0.
    static int CardCount(int cardId);

    /// Called by the start-up load once the mission records are in memory: the use timer's
    /// credits held back until then are given now, and later ones at once.
    static void OnMissionRecordsLoaded();

    // The request routines. Each request belongs to owner: when owner is destroyed before the
    // reply, the request is dropped and the callback never runs. The callback may be empty.

    /// POST of the payload to the event server's base path (ranking and name update).
    static void UploadData(engine::Component& owner, const std::string& userdata,
                           CallBackAction callback = {});
    /// GET of an event-server address.
    static void GetEventData(engine::Component& owner, const std::string& url,
                             CallBackAction callback = {});
    /// POST of the payload to an event-server address.
    static void UploadEventData(engine::Component& owner, const std::string& url,
                                const std::string& userdata, CallBackAction callback = {});
    /// POST of the payload to the news endpoint, without the User-Agent.
    static void GetSheetData(engine::Component& owner, const std::string& userdata,
                             CallBackAction callback = {});

    // Operations whose requests run on the manager itself, so they finish whatever screen the
    // learner moves to. Without the player-data store they do nothing.

    /// Fetches the hub news into Page_Index::json_data, and flags it for the hub when it is new.
    static void SetUpIndexNews();
    /// Fetches the list of events into Window_Events::json_data; with showLoading under the busy
    /// cover, opening the events window on success and the cover's failure look otherwise.
    static void SetUpEventsInfo(bool showLoading);
    /// Adds a result to the learner's entry of the first running event of the type
    /// ("correct_num", "star_num", "total_defeats"); with no list of events cached it fetches the
    /// list instead, and the result is not sent.
    static void CheckAndSaveEventValue(const std::string& _type, int _val);

protected:
    void awake() override;
    void start() override;

private:
    /// Credits a use-time mission, or holds the credit back until the records are loaded.
    static void CreditUseMission(int id, int val);
    static void SetMissingCardCounts();
    void StartUseTimer();
    /// Whether a request to url can be sent. Without an address it is not: the callback gets
    /// nothing in the next frame, as after a failed request, and the log says once per run which
    /// address is missing.
    static bool CanSend(engine::Component& owner, const std::string& url, CallBackAction& callback);
    /// As CanSend, for uploads that carry the player's id: while the stored player data could not
    /// be read, this run's id is a stand-in, and sending it would make the learner a stranger to
    /// the server, so nothing is sent.
    static bool CanSendAsPlayer(engine::Component& owner, const std::string& url,
                                CallBackAction& callback);
    static void TellOnlineFeaturesOff();
    static void OnIndexNews(const std::string& url, const std::optional<std::string>& reply);
    static void OnEventsInfo(const std::string& url, const std::optional<std::string>& reply,
                             bool showLoading);
    static void OnEventsMe(const std::string& url, const std::optional<std::string>& reply,
                           int _val);

    static inline bool missionRecordsLoaded_ = false;
    static inline std::vector<std::pair<int, int>> heldCredits_;
    static inline bool onlineFeaturesOffTold_ = false;
    static inline bool uploadsHeldTold_ = false;
};
