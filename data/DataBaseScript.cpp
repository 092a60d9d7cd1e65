/*
 * Runs the learning app's SQL against two SQLite files: content.db, which holds the words and
 * courses and is only read, and user.db, which holds the learner's settings and records. StartUp
 * puts both files in place, then loads the settings and missions into the statics of other
 * classes. After that, queries go through sqlLiteActionDirect for content and sqlLiteActionTrans
 * for user data, and both end in run, which logs a failure and drops the connection. Statements
 * fail until StartUp has set the paths. Because the files have separate connections, word lookups
 * query content first and then add the learner's marks.
 */
#include "data/DataBaseScript.hpp"
#include "data/TextTrim.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>
#include <memory>
#include <set>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "battle/TheGameData.hpp"
#include "data/Constants.hpp"
#include "data/Data_Level.hpp"
#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "data/SoundManager.hpp"
#include "engine/Files.hpp"
#include "engine/LocalClock.hpp"
#include "engine/Log.hpp"
#include "engine/Platform.hpp"
#include "rewards/Page_Mission.hpp"
#include "screens/Page_Index.hpp"

namespace {

constexpr int IntMax = std::numeric_limits<int>::max();

// Empty entries are kept, so positions in a list stay meaningful: "3,,5" gives three parts, and an
// empty text gives one empty part. The parts are views into the given text, which must outlive
// them.
std::vector<std::string_view> splitList(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t cut = text.find(',', start);
        parts.push_back(text.substr(start, cut == std::string_view::npos ? cut : cut - start));
        if (cut == std::string_view::npos) {
            return parts;
        }
        start = cut + 1;
    }
}

// The whole trimmed text must be a number that fits an int: " 7 " gives 7, while "12a", an empty
// text, a leading plus sign and an overflowing value give none.
std::optional<int> wholeNumber(std::string_view text) {
    text = trimmed(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Writes the form that splitList takes apart again: the values 3, 0 and 2 become "3,0,2", and no
// values give an empty text.
std::string joinNumbers(const std::vector<int>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        text += (i == 0 ? "" : ",") + std::to_string(values[i]);
    }
    return text;
}

/// "?, ?, ?" with one placeholder per value.
std::string placeholders(size_t count) {
    // A count of 0 gives an empty text; the callers return early when they have no ids, so they
    // never build such a list.
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        text += i == 0 ? "?" : ", ?";
    }
    return text;
}

/// The word ids of a stored list; blanks and empty entries are skipped, so an empty or NULL
/// list gives no ids.
std::vector<int> parseIds(std::string_view text) {
    // Repeated ids are kept here; GetEnglishContentWithIds drops them when it binds its
    // parameters.
    std::vector<int> ids;
    for (const auto part : splitList(text)) {
        if (trimmed(part).empty()) {
            continue;
        }
        if (const auto id = wholeNumber(part)) {
            ids.push_back(*id);
        } else {
            engine::Log::error("skipped a word id that is no number: " + std::string(part));
        }
    }
    return ids;
}

/// The entries of a score list that are numbers; others count as no score.
std::vector<int> scoreEntries(std::string_view text) {
    // Unlike word ids, scores are never dropped, so "3,,x,2" gives 3, 0, 0 and 2.
    std::vector<int> entries;
    for (const auto part : splitList(text)) {
        entries.push_back(wholeNumber(part).value_or(0));
    }
    return entries;
}

// SQLite adds integers up in 64 bits. A total beyond the int range stops at its end instead of
// wrapping round to a wrong sign.
int clampedInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), IntMax));
}

// Relies on the column order of SELECT * on EnglishContent: the id in column 0 and the texts from
// column 1 on. A NULL text becomes an empty one. The learner's marks are not part of the row and
// are set by the caller.
WordRef wordFromRow(const SqliteReader& row) {
    std::array<std::string, Data_EnglishContent::ColumnCount - 1> texts;
    for (size_t i = 0; i < texts.size(); ++i) {
        texts[i] = row.getTextOrEmpty(static_cast<int>(i) + 1);
    }
    return std::make_shared<Data_EnglishContent>(row.getInt(0), texts);
}

// ---- The settings load: each User key, its mirror and its rule ----

using SettingRule = void (*)(const std::string& value);

int whole(const std::string& value, int min, int max) {
    return ObjectInSceenInfo::CheckValue(value, min, max);
}
bool isOn(const std::string& value) {
    return value == "1";
}

// The table is built at the first call and kept. Its lambdas capture nothing, which is what lets
// them be stored as plain function pointers, and its keys are views, so the key names must live as
// long as the program. A new setting needs an entry here to be restored at start-up.
const std::unordered_map<std::string_view, SettingRule>& settingRules() {
    static const std::unordered_map<std::string_view, SettingRule> rules = {
        {Constants::User_selectedBookIndex,
         [](const std::string& v) { Page_Index::lastSelectedBookIndex = whole(v, 0, IntMax); }},
        {Constants::User_selectedIslandIndex,
         [](const std::string& v) { Page_Index::lastSelectedIslandIndex = whole(v, 0, IntMax); }},
        {Constants::User_selectedSoldier,
         [](const std::string& v) {
             // The game data may not exist when the settings load. The stored choice is then not
             // applied, and the row in the database stays as it is.
             if (TheGameData::me) {
                 TheGameData::me->InitSelectedSoldier(v);
             }
         }},
        {Constants::User_unlockedSoldier,
         [](const std::string& v) {
             if (TheGameData::me) {
                 TheGameData::me->InitUnlockedSoldier(v);
             }
         }},
        {Constants::User_unlockedWeapon,
         [](const std::string& v) {
             if (TheGameData::me) {
                 TheGameData::me->InitUnlockedWeapon(v);
             }
         }},
        {Constants::User_selectedSuperPower,
         [](const std::string& v) {
             if (TheGameData::me) {
                 // A stored choice beyond the five powers would index past every table of
                 // them; it falls back to the first power, which every learner has.
                 const int power = whole(v, 0, IntMax);
                 TheGameData::me->Selected_SuperPower =
                     power < TheGameData::TotalWeapon ? power : 0;
             }
         }},
        {Constants::User_selectedCard,
         [](const std::string& v) {
             if (TheGameData::me) {
                 TheGameData::me->Selected_Card = whole(v, -1, Constants::Total_Cards - 1);
             }
         }},
        {Constants::User_openSoundEffect,
         [](const std::string& v) { GameManager::openSoundEffect = isOn(v); }},
        {Constants::User_volumeSoundEffect,
         [](const std::string& v) {
             if (SoundManager::me) {
                 SoundManager::me->setSoundEffectVolume(
                     ObjectInSceenInfo::CheckValue(v, 0.0f, 1.0f));
             }
         }},
        {Constants::User_openMusic, [](const std::string& v) { GameManager::openMusic = isOn(v); }},
        {Constants::User_volumeMusic,
         [](const std::string& v) {
             GameManager::volume_music = ObjectInSceenInfo::CheckValue(v, 0.0f, 1.0f);
         }},
        {Constants::User_openVibration,
         [](const std::string& v) { GameManager::openVibration = isOn(v); }},
        {Constants::User_openKK, [](const std::string& v) { GameManager::openKK = isOn(v); }},
        {Constants::User_fontSize,
         [](const std::string& v) { GameManager::fontSize = whole(v, 0, 2); }},
        {Constants::User_questionType,
         [](const std::string& v) { GameManager::questionType = whole(v, 1, 7); }},
        {Constants::User_gameType1, [](const std::string& v) { GameManager::gameType1 = isOn(v); }},
        {Constants::User_gameType2, [](const std::string& v) { GameManager::gameType2 = isOn(v); }},
        {Constants::User_numberOfQuestion,
         [](const std::string& v) { GameManager::numberOfQuestion = whole(v, 0, 2); }},
        {Constants::User_learnMode,
         [](const std::string& v) {
             GameManager::learnMode = whole(v, 0, 2);
             // The loaded mode is stored before this call, so SetMode runs with the new value
             // already in place.
             GameManager::SetMode();
         }},
        {Constants::User_optionOfNotification,
         [](const std::string& v) { GameManager::optionOfNotification = whole(v, 0, 4); }},
        {Constants::User_totalDefeats,
         [](const std::string& v) { GameManager::totalDefeats = whole(v, 0, IntMax); }},
        {Constants::User_totalFinishCourse,
         [](const std::string& v) { GameManager::totalFinishCourse = whole(v, 0, IntMax); }},
        {Constants::User_totalFinishGame,
         [](const std::string& v) { GameManager::totalFinishGame = whole(v, 0, IntMax); }},
        {Constants::User_cardJSON,
         [](const std::string& v) {
             // With exceptions turned off, malformed text gives a discarded value. That is no
             // object either, so bad syntax and a wrong kind of JSON take the same path below.
             auto parsed = nlohmann::ordered_json::parse(v, nullptr, false);
             if (parsed.is_object()) {
                 GameManager::cardJSON = std::move(parsed);
             } else {
                 engine::Log::error("cardJSON is no JSON object; the card counts are kept");
             }
         }},
        {Constants::User_openedIslandIndex,
         [](const std::string& v) { GameManager::openedIslandIndex = whole(v, 0, IntMax); }},
        {Constants::User_hasShowLearnsteps,
         [](const std::string& v) { GameManager::hasShowLearnsteps = isOn(v); }},
        {Constants::User_hasShowEncourage,
         [](const std::string& v) { GameManager::hasShowEncourage = isOn(v); }},
        {Constants::User_indexNewsDate,
         [](const std::string& v) { GameManager::indexNewsDate = v; }},
    };
    return rules;
}

// ---- Level records: the book and island tables differ only in their names ----

struct LevelStatements {
    // The order of the bound values differs between the statements: insert takes the id first,
    // while update takes it last, after the passed count and the list.
    const char* select;
    const char* insert;
    const char* update;
};

const LevelStatements& levelStatements(bool isBook) {
    static const LevelStatements book{
        "SELECT course_passed, course_star FROM EnglishBookRecord WHERE id = ? LIMIT 1",
        "INSERT INTO EnglishBookRecord VALUES (?, ?, ?)",
        "UPDATE EnglishBookRecord SET course_passed = ?, course_star = ? WHERE id = ?"};
    static const LevelStatements island{
        "SELECT level_passed, level_time FROM IslandLevelRecord WHERE id = ? LIMIT 1",
        "INSERT INTO IslandLevelRecord VALUES (?, ?, ?)",
        "UPDATE IslandLevelRecord SET level_passed = ?, level_time = ? WHERE id = ?"};
    return isBook ? book : island;
}

// ---- The learner's lists ----

const char* specialListStatement(int book_id) {
    // Each statement returns a single row with one comma-joined list of ids, the same form as a
    // course's content, so the caller can parse both alike.
    switch (book_id) {
        case Constants::Book_Blue:
            return "SELECT GROUP_CONCAT(id) FROM LearningRecord WHERE is_toggled = 1";
        case Constants::Book_Red:
            return "SELECT GROUP_CONCAT(id) FROM LearningRecord WHERE is_toggled = 2";
        case Constants::Book_Green:
            return "SELECT GROUP_CONCAT(id) FROM LearningRecord WHERE is_toggled = 3";
        case Constants::Book_Wrong:
            // The limit sits in an inner query because GROUP_CONCAT folds all rows into one. A
            // limit outside would count that single row and let every word through.
            return "SELECT GROUP_CONCAT(id) FROM (SELECT id FROM LearningRecord WHERE "
                   "incorrect_answer > 0 ORDER BY incorrect_answer DESC LIMIT 10)";
        // Any other id gets the ten words whose learn_time is earliest, which are those left alone
        // the longest.
        default:
            return "SELECT GROUP_CONCAT(id) FROM (SELECT id FROM LearningRecord ORDER BY "
                   "learn_time LIMIT 10)";
    }
}

// ---- Start-up copies ----

struct PendingRead {
    // A failed read also ends, but without bytes, so the end of the wait needs its own flag.
    bool done = false;
    std::optional<engine::Files::Bytes> bytes;
};

// The state is shared with the read's callback, which may outlive the routine.
std::shared_ptr<PendingRead> startRead(const std::filesystem::path& source) {
    auto pending = std::make_shared<PendingRead>();
    engine::Files::readAsync(source, [pending](std::optional<engine::Files::Bytes> bytes) {
        // The bytes are stored before the flag is raised, so whoever sees done set finds the
        // result in place.
        pending->bytes = std::move(bytes);
        pending->done = true;
    });
    return pending;
}

/// Writes the read bytes over the target in one step; a failed or empty read leaves the target
/// as it was (or absent).
void writeCopy(const PendingRead& read, const std::filesystem::path& source,
               const std::string& target) {
    if (!read.bytes || read.bytes->empty()) {
        engine::Log::error("cannot copy " + source.string() + ": it is missing or empty");
        return;
    }
    // The outcome is not handed back; StartUp looks for the file afterwards to learn whether the
    // copy is there.
    engine::Files::writeAtomically(target, *read.bytes);
}

/// Our own words for a failure of the file itself, which means that the learner's progress is
/// not being saved; none for a failure of the statement (a fault of the program, not the file).
std::optional<std::string> storageFailure(int code) {
    // The code of a failure that did not come from SQLite stays 0, which matches no case here and
    // so gives none.
    switch (code) {
        case SQLITE_FULL:
            return "the disk is full";
        case SQLITE_READONLY:
            return "the file cannot be written";
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return "the file is damaged";
        case SQLITE_CANTOPEN:
            return "the file cannot be opened";
        case SQLITE_IOERR:
            return "the disk failed to read or write";
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return "access to the file is denied";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "the file is locked by another program";
        default:
            return std::nullopt;
    }
}

/// Moves a database file and its rollback journal aside together: a journal left behind would
/// be played back into the file that takes its place.
std::optional<std::filesystem::path> setAsideWithJournal(const std::filesystem::path& file) {
    auto aside = engine::Files::setAside(file, DataBaseScript::DamagedSuffix);
    std::filesystem::path journal = file;
    journal += "-journal";
    // The journal follows only when the database itself was moved. If that failed, the journal
    // must stay beside its file, which may need it to roll back an unfinished transaction.
    if (aside && engine::Files::exists(journal)) {
        std::filesystem::path asideJournal = *aside;
        // SQLite finds a journal by the database's name with "-journal" added. Renaming it to
        // match keeps the pair usable should somebody open the file that was set aside.
        asideJournal += "-journal";
        std::error_code error;
        std::filesystem::rename(journal, asideJournal, error);
    }
    return aside;
}

}  // namespace

// The user connection is opened without the create flag, so a missing user.db fails with
// SQLITE_CANTOPEN instead of becoming an empty database. sqlLiteActionTrans depends on that code
// to restore the file from the template.
DataBaseScript::DataBaseScript()
    : contentConnection_(SQLITE_OPEN_READONLY),
      userConnection_(SQLITE_OPEN_READWRITE, UserDbPragma) {
    me = this;
}

void DataBaseScript::SetNoticeHook(std::function<void(const std::string&)> hook) {
    noticeHook_ = std::move(hook);
    // A notice raised before the screen was ready is delivered as soon as a hook arrives. An empty
    // hook leaves it waiting, and one that was already shown is not repeated.
    if (noticeRaised_ && !noticeShown_ && noticeHook_) {
        // Marked as shown before the call, so a hook that sets another hook does not bring the
        // notice up twice.
        noticeShown_ = true;
        noticeHook_(CannotSaveNotice);
    }
}

// The notice is raised once per run, however many saves fail. Without a hook it is only
// remembered, and SetNoticeHook shows it later.
void DataBaseScript::NotifyCannotSave() {
    if (noticeRaised_) {
        return;
    }
    noticeRaised_ = true;
    if (noticeHook_) {
        noticeShown_ = true;
        noticeHook_(CannotSaveNotice);
    }
}

// ---- Statement runners ----

bool DataBaseScript::run(KeptConnection& connection, const std::string& path,
                         std::string_view action, const SqlParams& params,
                         const MethodOneDelegate& returnFunction, int& failureCode) {
    // Cleared first, so that the caller never sees the code of an earlier attempt. It stays 0 when
    // the failure is not an SQLite one.
    failureCode = 0;
    try {
        // The paths are empty until StartUp sets them. SQLite would take an empty name as a
        // request for a temporary database, so the statement is refused here instead.
        if (path.empty()) {
            throw SqliteError("the database is not in place yet");
        }
        // Declared before the reader, so the connection is released only after the reader is gone.
        const auto open = connection.to(path);
        SqliteReader reader(*open, std::string(action), params);
        // Statements that only write pass no callback. An exception thrown inside a callback is
        // caught below and makes the whole call fail, though what the callback has already stored
        // in its captures remains.
        if (returnFunction) {
            returnFunction(reader);
        }
        reader.finish();
        return true;
    } catch (const SqliteError& failure) {
        engine::Log::error(action);
        engine::Log::error(failure.what());
        failureCode = failure.code();
    } catch (const std::exception& failure) {
        engine::Log::error(action);
        engine::Log::error(failure.what());
    }
    // The next statement starts on a new connection, as the first one of the run did.
    connection.close();
    return false;
}

bool DataBaseScript::sqlLiteActionDirect(std::string_view action, const SqlParams& params,
                                         const MethodOneDelegate& returnFunction) const {
    // The code is not used further: content.db is only read, so there is no unsaved progress to
    // report and no repair to try.
    int failureCode = 0;
    return run(contentConnection_, ContentdbPath, action, params, returnFunction, failureCode);
}

bool DataBaseScript::sqlLiteActionTrans(std::string_view action, const SqlParams& params,
                                        const MethodOneDelegate& returnFunction) const {
    const auto attempt = [&](int& failureCode) {
        return run(userConnection_, UserdbPath, action, params, returnFunction, failureCode);
    };
    int failureCode = 0;
    if (attempt(failureCode)) {
        return true;
    }
    // Only a file that cannot be opened and is really gone leads to a second attempt, and there is
    // just one. The failed run has closed the connection, so the retry opens the newly made file.
    // It also rewrites the code, and the report below then tells of the later failure.
    if (failureCode == SQLITE_CANTOPEN && RecreateMissingUserDb() && attempt(failureCode)) {
        return true;
    }
    ReportUserDbFailure(failureCode);
    return false;
}

void DataBaseScript::ReportUserDbFailure(int code) const {
    // A failure of the statement itself gives no words here and ends without a notice; run has
    // already logged it.
    const auto failure = storageFailure(code);
    if (!failure || UserdbPath.empty()) {
        return;
    }
    // Each kind of failure is logged once per run. With a full disk, nearly every save would
    // otherwise add the same line.
    static std::set<int> reported;
    if (reported.insert(code).second) {
        engine::Log::error("user.db failed at " + UserdbPath + ": " + *failure +
                           "; the learner's progress is not being saved");
    }
    NotifyCannotSave();
}

bool DataBaseScript::RecreateMissingUserDb() const {
    // The file is made again only if StartUp had it in place and it has vanished since. If it
    // still exists, the failure to open it has another cause, and writing the template over it
    // would wipe the learner's records.
    if (!userDbInPlace_ || engine::Files::exists(UserdbPath)) {
        return false;
    }
    const auto templateSource = engine::Platform::packageDir() / UserDbFile;
    // Read directly instead of through startRead, because the statement that failed is waiting to
    // be tried again.
    const auto bytes = engine::Files::readAll(templateSource);
    if (!bytes || bytes->empty() || !engine::Files::writeAtomically(UserdbPath, *bytes)) {
        engine::Log::error("user.db was missing at " + UserdbPath +
                           " and could not be made again from " + templateSource.string());
        return false;
    }
    engine::Log::error("user.db was missing at " + UserdbPath +
                       "; a new one was made from the template, without the learner's records");
    return true;
}

void DataBaseScript::SaveUserValue(std::string_view key, std::string_view value) const {
    // An UPDATE that matches no row succeeds without changing anything, so the row is looked up
    // first to choose between changing and adding it. The UPDATE binds the value before the key,
    // the INSERT the other way round.
    bool hasRow = false;
    sqlLiteActionTrans("SELECT key FROM User WHERE key = ? LIMIT 1", {key},
                       [&](SqliteReader& reader) { hasRow = reader.read(); });
    if (hasRow) {
        sqlLiteActionTrans("UPDATE User SET value = ? WHERE key = ?", {value, key});
    } else {
        sqlLiteActionTrans("INSERT INTO User VALUES (?, ?)", {key, value});
    }
}

// ---- Start-up ----

void DataBaseScript::start() {
    startRoutine(StartUp());
}

// The order matters: user.db is settled first, then content.db, and the settings and missions are
// read last, when both paths are set. The routine gives up control while a file is being read, so
// other code can run between its steps.
engine::Routine DataBaseScript::StartUp() {
    const auto dataDir = engine::Platform::dataDir();
    const auto packageDir = engine::Platform::packageDir();

    // GCC 12 mishandles a co_await operand holding a lambda with a shared_ptr capture (it is
    // released twice), so the waits capture plain pointers; the frame keeps the reads alive.
    UserdbPath = (dataDir / UserDbFile).string();
    // The damage check runs only on a file that exists. Its true result means that the file has
    // been moved away, so a damaged database is then replaced in the same way as at a first
    // launch.
    if (!engine::Files::exists(UserdbPath) || SetAsideDamagedUserDb()) {
        // First launch: the template, which later launches keep with the learner's data.
        const auto templateSource = packageDir / UserDbFile;
        const auto templateRead = startRead(templateSource);
        co_await engine::until([read = templateRead.get()] { return read->done; });
        writeCopy(*templateRead, templateSource, UserdbPath);
    }
    // Recorded after the template copy, and false if that failed. RecreateMissingUserDb uses it to
    // tell a file lost during the run from one that was never there.
    userDbInPlace_ = engine::Files::exists(UserdbPath);

    ContentdbPath = (dataDir / ContentDbFile).string();
    const auto contentSource = packageDir / ContentDbFile;
    // The package's content is read at every start, so changed words or courses reach the data
    // folder. The template of user.db is copied only when there is no usable file.
    const auto contentRead = startRead(contentSource);
    co_await engine::until([read = contentRead.get()] { return read->done; });
    if (contentRead->bytes && !contentRead->bytes->empty()) {
        InstallContentCopy(*contentRead->bytes);
    } else {
        engine::Log::error("cannot copy " + contentSource.string() +
                           ": it is missing or empty; the copy in place is kept");
    }

    // Reached even when a copy failed. The loaders then meet failing statements, which are logged,
    // and the missions still get their starting records.
    InitializeVariables();
}

// True only when the file has been moved out of the way and the caller must make a new one. A
// usable file, one that cannot be checked and one that cannot be moved all stay where they are.
bool DataBaseScript::SetAsideDamagedUserDb() const {
    const DatabaseCheck check = checkDatabaseFile(UserdbPath);
    if (check.verdict == DatabaseCheck::Verdict::Usable) {
        return false;
    }
    if (check.verdict == DatabaseCheck::Verdict::OutOfReach) {
        // Nothing says the learner's data is bad: it stays where it is for the next launch.
        engine::Log::error("user.db at " + UserdbPath + " cannot be checked (" + check.problem +
                           "); it is left as it is");
        return false;
    }
    // The damaged file is kept under another name and not deleted, because some of the learner's
    // records may still be recoverable from it.
    const auto aside = setAsideWithJournal(UserdbPath);
    if (!aside) {
        engine::Log::error("user.db at " + UserdbPath + " failed its integrity check (" +
                           check.problem + ") and could not be set aside; it is left as it is");
        NotifyCannotSave();
        return false;
    }
    engine::Log::error("user.db at " + UserdbPath + " failed its integrity check (" +
                       check.problem + "); kept aside as " + aside->filename().string() +
                       " and a new one is made from the template");
    NotifyCannotSave();
    return true;
}

void DataBaseScript::InstallContentCopy(const engine::Files::Bytes& bytes) const {
    // The copy in place already holds the package's bytes (it passed its check when it came):
    // replacing it would only wait for the disk.
    std::error_code sizeError;
    // The sizes are compared first because that needs no reading. A missing file gives an error
    // and a size that does not match, so it goes on to the installation.
    if (std::filesystem::file_size(ContentdbPath, sizeError) == bytes.size() && !sizeError) {
        const auto inPlace = engine::Files::readAll(ContentdbPath);
        if (inPlace && *inPlace == bytes) {
            return;
        }
    }
    // The package's copy is checked beside the one in place, which it replaces only when sound.
    std::filesystem::path incoming = ContentdbPath;
    // The new copy lies in the same folder as the old one, so the rename below stays within one
    // file system and swaps the files in a single step.
    incoming += ".incoming";
    // Copied anew at every start, so it needs no wait for the disk.
    if (!engine::Files::writeAtomically(incoming, bytes, engine::Files::Durability::Rebuildable)) {
        engine::Log::error("content.db: the package's copy could not be written beside " +
                           ContentdbPath + "; the copy in place is kept");
        return;
    }
    const DatabaseCheck check = checkDatabaseFile(incoming);
    std::error_code error;
    // Here even a copy that merely could not be checked is turned down. That costs little, since
    // the package offers it again at the next start, whereas user.db cannot be replaced.
    if (check.verdict != DatabaseCheck::Verdict::Usable) {
        std::filesystem::remove(incoming, error);
        engine::Log::error("content.db: the package's copy fails its check (" + check.problem +
                           (engine::Files::exists(ContentdbPath)
                                ? "); the copy in place at " + ContentdbPath + " is kept"
                                : "); there is no copy in place at " + ContentdbPath));
        return;
    }
    std::filesystem::rename(incoming, ContentdbPath, error);
    if (error) {
        std::filesystem::remove(incoming, error);
        engine::Log::error("content.db: the package's copy could not replace " + ContentdbPath +
                           "; the copy in place is kept");
    }
}

void DataBaseScript::InitializeVariables() const {
    // The hook for loaded missions comes last, because it may count on missionDict having a record
    // for each mission.
    LoadSettings();
    LoadMissions();
    GameManager::OnMissionRecordsLoaded();
}

// Each row's key picks a rule from settingRules, and the rule checks the value and stores it. Keys
// without a rule are passed over in silence, and a setting without a row keeps its current value.
void DataBaseScript::LoadSettings() const {
    sqlLiteActionTrans("SELECT key, value FROM User", {}, [](SqliteReader& reader) {
        const auto& rules = settingRules();
        while (reader.read()) {
            // One bad row must not cost the learner the settings after it.
            try {
                const std::string key(trimmed(reader.getText(0)));
                const auto rule = rules.find(key);
                if (rule != rules.end()) {
                    // A NULL value reaches the rule as an empty text. For the on-off settings that
                    // means off, since only "1" counts as on.
                    rule->second(std::string(trimmed(reader.getTextOrEmpty(1))));
                }
            } catch (const std::exception& failure) {
                engine::Log::error(std::string("skipped a User row: ") + failure.what());
            }
        }
    });
}

// Afterwards missionDict has a record for each id from 0 to Total_Missions - 1, even if the table
// could not be read: what is missing or unreadable gets a starting record. Records that were
// already in the dictionary are not overwritten.
void DataBaseScript::LoadMissions() const {
    auto& missions = Page_Mission::missionDict;
    std::set<int> idsInTable;
    const bool tableRead =
        sqlLiteActionTrans("SELECT * FROM MissionRecord", {}, [&](SqliteReader& reader) {
            // An unreadable date is thrown as an error, which the handler around the row catches,
            // so only that one mission falls back to its starting record.
            const auto date = [&reader](int column) {
                const auto parsed = engine::DateTime::parse(reader.getText(column));
                if (!parsed) {
                    throw SqliteError("column " + std::to_string(column) + " is no date");
                }
                return *parsed;
            };
            while (reader.read()) {
                try {
                    const int id = reader.getInt(0);
                    // Noted before the other columns are read, so a row with a bad date still
                    // counts as present and gets no second row below.
                    idsInTable.insert(id);
                    if (id < 0 || id >= Constants::Total_Missions) {
                        throw SqliteError("no mission has the id " + std::to_string(id));
                    }
                    Data_Mission record(id, date(1), date(2), reader.getInt(3), date(4),
                                        reader.getInt(5));
                    // The first row for an id wins; a later one is logged and skipped.
                    if (!missions.emplace(id, record).second) {
                        throw SqliteError("a second row for mission " + std::to_string(id));
                    }
                } catch (const std::exception& failure) {
                    engine::Log::error(std::string("skipped a MissionRecord row: ") +
                                       failure.what());
                }
            }
        });

    const engine::DateTime never = ObjectInSceenInfo::StartingDateTime;
    std::string inserts;
    SqlParams params;
    for (int id = 0; id < Constants::Total_Missions; ++id) {
        // Missions read from the table need nothing more. The rest get a record in memory in any
        // case, and a row in the table only if they have none.
        if (missions.contains(id)) {
            continue;
        }
        missions.emplace(id, Data_Mission(id, never, never, 0, never, 0));
        // A row that is there but could not be read is mended by the next store of the record;
        // inserting another would make two.
        if (!idsInTable.contains(id)) {
            inserts += "INSERT INTO MissionRecord VALUES (?, ?, ?, ?, ?, ?);";
            const char* text = ObjectInSceenInfo::StartingDateTimeStr;
            // The values of all inserts lie end to end in one list, six for each in the order of
            // the statements, so two missing missions give twelve values.
            params.insert(params.end(), {id, text, text, 0, text, 0});
        }
    }
    // If the table could not be read, the set of ids in it is not known to be complete, and
    // inserting could create second rows. In that case the records exist only in memory.
    if (tableRead && !inserts.empty()) {
        // In one transaction: a first start would otherwise write and delete a journal per row.
        sqlLiteActionTrans("BEGIN;" + inserts + "COMMIT;", params);
    }
}

// ---- Book, island and mission records ----

void DataBaseScript::SelectLevelRecord(int id, int total_courses, bool isBook) const {
    // The result goes into the statics of Data_Level, which hold one level at a time: selecting
    // another level replaces what was there. A level without a row gets a starting record, both in
    // memory and in the table.
    const auto& statements = levelStatements(isBook);
    // A negative total is taken as 0, since it would otherwise turn into an enormous unsigned
    // count.
    const auto count = static_cast<size_t>(std::max(total_courses, 0));
    bool hasRow = false;
    sqlLiteActionTrans(statements.select, {id}, [&](SqliteReader& reader) {
        if (!reader.read()) {
            return;
        }
        // Set before anything below can throw, so a row with unreadable values is not followed by
        // an insert with the same id.
        hasRow = true;
        // Clears the scores of the level selected before and fixes the length to the number of
        // courses. With five courses, a stored "3,2" gives 3, 2, 0, 0, 0; stored entries beyond
        // the count are ignored.
        Data_Level::scores.assign(count, 0);
        Data_Level::course_passed = 1;  // should the stored one be unreadable
        Data_Level::course_passed = reader.getInt(0);
        // Kept in a variable of its own because the split entries are views into it.
        const std::string list = reader.getTextOrEmpty(1);
        const auto entries = splitList(list);
        for (size_t i = 0; i < count && i < entries.size(); ++i) {
            const auto value = wholeNumber(entries[i]);
            if (!value) {
                // The entries before it are kept, the rest stay 0.
                throw SqliteError("score " + std::to_string(i + 1) +
                                  " is no number: " + std::string(entries[i]));
            }
            Data_Level::scores[i] = *value;
        }
    });
    if (!hasRow) {
        Data_Level::course_passed = 1;
        Data_Level::scores.assign(count, 0);
        // A new level starts with a passed value of 1 and zero scores; for three courses the
        // stored list is "0,0,0".
        sqlLiteActionTrans(statements.insert, {id, 1, joinNumbers(Data_Level::scores)});
    }
}

// Writes whatever Data_Level holds at the moment, so the id and the kind must be those of the
// level selected last. Otherwise one level's scores are stored under another.
void DataBaseScript::UpdateLevelRecord(int id, bool isBook) const {
    sqlLiteActionTrans(levelStatements(isBook).update,
                       {Data_Level::course_passed, joinNumbers(Data_Level::scores), id});
}

// Only changes an existing row; LoadMissions has added the missing ones at start-up. The dates are
// written as text that LoadMissions parses again at the next start.
void DataBaseScript::UpdateMissionRecord(const Data_Mission& _data) const {
    sqlLiteActionTrans(
        "UPDATE MissionRecord SET get_date = ?, last_do_date = ?, last_do_num = ?, "
        "last_acc_date = ?, last_acc_num = ? WHERE id = ?",
        {_data.getDate.format(), _data.lastDoDate.format(), _data.lastDoNum,
         _data.lastAccDate.format(), _data.lastAccNum, _data.id});
}

// ---- Words ----

std::vector<int> DataBaseScript::GetEnglishContentWithIds(const std::vector<int>& ids,
                                                          WordDict& questionAnswerDict) const {
    // Emptied before anything else, so a call without ids or with a failed query leaves no words
    // from an earlier one. The returned ids follow the alphabetical order of the words, which the
    // dictionary itself does not promise to keep.
    questionAnswerDict.clear();
    std::vector<int> order;
    if (ids.empty()) {
        return order;
    }
    // One bound placeholder per distinct id.
    SqlParams params;
    std::set<int> seen;
    for (const int id : ids) {
        // The ids 4, 7, 4 give two placeholders and two values; the repeated 4 is dropped.
        if (seen.insert(id).second) {
            params.emplace_back(id);
        }
    }
    const std::string list = placeholders(params.size());
    sqlLiteActionDirect("SELECT * FROM EnglishContent WHERE id IN (" + list + ") ORDER BY word",
                        params, [&](SqliteReader& reader) {
                            while (reader.read()) {
                                auto word = wordFromRow(reader);
                                // Copied out first, because the word may have been moved into the
                                // dictionary by the time its id is needed.
                                const int id = word->id;
                                if (questionAnswerDict.emplace(id, std::move(word)).second) {
                                    order.push_back(id);
                                }
                            }
                        });
    if (order.empty()) {
        return order;
    }
    // The marks live in user.db, so a second query with the same placeholders and values fetches
    // them. Rows for words that content.db did not return are ignored.
    sqlLiteActionTrans("SELECT id, is_toggled FROM LearningRecord WHERE id IN (" + list + ")",
                       params, [&](SqliteReader& reader) {
                           while (reader.read()) {
                               const auto it = questionAnswerDict.find(reader.getInt(0));
                               if (it != questionAnswerDict.end()) {
                                   it->second->is_toggled = reader.getInt(1);
                                   // Tells later code that the learner has a LearningRecord row
                                   // for this word. Words without one keep the flag and the mark
                                   // they were created with.
                                   it->second->is_Inserted_flag = true;
                               }
                           }
                       });
    return order;
}

void DataBaseScript::SelectEnglishContent(int book_id, int total_courses, WordDict& dataDict,
                                          std::vector<std::string>& contentList) const {
    // This overload gathers courses up to and including total_courses. The content list gets one
    // entry per course row, empty ones included, while the dictionary holds the words of all these
    // courses together, each once.
    contentList.clear();
    sqlLiteActionDirect(
        "SELECT content FROM EnglishBookContent WHERE book_id = ? AND course <= ? ORDER BY course",
        {book_id, total_courses}, [&](SqliteReader& reader) {
            while (reader.read()) {
                contentList.push_back(reader.getTextOrEmpty(0));
            }
        });
    std::vector<int> ids;
    for (const auto& course : contentList) {
        const auto courseIds = parseIds(course);
        ids.insert(ids.end(), courseIds.begin(), courseIds.end());
    }
    GetEnglishContentWithIds(ids, dataDict);
}

void DataBaseScript::SelectEnglishContent(int book_id, int course, WordDict& questionAnswerDict,
                                          WordList& questionAnswerList) const {
    std::string ids;
    const auto readIds = [&ids](SqliteReader& reader) {
        // GROUP_CONCAT over no rows gives NULL: an empty list.
        if (reader.read()) {
            ids = reader.getTextOrEmpty(0);
        }
    };
    // The special books are not stored as courses but worked out from the learner's records, so
    // they come from user.db and ignore the course number. Ordinary courses come from content.db.
    if (Constants::IsSpecialBook(book_id)) {
        sqlLiteActionTrans(specialListStatement(book_id), {}, readIds);
    } else {
        sqlLiteActionDirect(
            "SELECT content FROM EnglishBookContent WHERE book_id = ? AND course = ? LIMIT 1",
            {book_id, course}, readIds);
    }
    // If no row was found the ids are still empty, and both the dictionary and the list end up
    // empty.
    const auto order = GetEnglishContentWithIds(parseIds(ids), questionAnswerDict);
    questionAnswerList.clear();
    for (const int id : order) {
        // The lookup cannot fail, since the order holds only ids that went into the dictionary.
        // List and dictionary share the same word objects, so a mark changed through one is seen
        // through the other.
        questionAnswerList.push_back(questionAnswerDict.at(id));
    }
}

void DataBaseScript::SelectEnglishContentForGame() const {
    TheGameData* data = TheGameData::me.get();
    if (data == nullptr) {
        return;
    }
    // The setting 0, 1 or 2 stands for 5, 10 or 15 questions. It is clamped before it is used as
    // an index, as a value set elsewhere could lie outside the array.
    constexpr std::array<int, 3> questionCounts = {5, 10, 15};
    const int n = questionCounts[static_cast<size_t>(
        std::clamp(GameManager::numberOfQuestion, 0, static_cast<int>(questionCounts.size()) - 1))];
    // Rounded down: 15 questions give 7. With both game types on, 7 wrong and 7 marked words leave
    // at least one place for the random draw, while with 10 questions the two groups can fill all
    // ten places.
    const int half = n / 2;
    // Words answered in the last ten minutes are left to the random draw.
    constexpr long long recentSeconds = 10 * 60;
    // Compared with learn_time as text, so the stored times must have the same format as this one
    // for earlier times to sort before later ones.
    const std::string cutoff = engine::LocalClock::now().addSeconds(-recentSeconds).format();

    // The database only lists the candidates; their order comes from the play random source, so
    // a seeded battle gets the same words every time.
    const auto candidates = [&](std::string_view query, const SqlParams& params) {
        std::vector<std::pair<int, int>> idAndRank;
        sqlLiteActionTrans(query, params, [&](SqliteReader& reader) {
            while (reader.read()) {
                idAndRank.emplace_back(reader.getInt(0), reader.getInt(1));
            }
        });
        // Shuffling first and then sorting stably by rank puts higher ranks in front and leaves
        // equal ranks in random order. Of the pairs (4, 3), (9, 1) and (2, 3), word 9 is always
        // last while 4 and 2 may come either way. Where all ranks are 0, the shuffle alone
        // decides.
        ObjectInSceenInfo::ShuffleArray(idAndRank);
        std::stable_sort(idAndRank.begin(), idAndRank.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        return idAndRank;
    };
    std::vector<int> chosen;
    std::set<int> seen;
    const auto addIds = [&](const std::vector<std::pair<int, int>>& drawn, int limit) {
        // The limit counts the candidates looked at, not those added. A word already chosen uses
        // up a place in its group, so a group may add fewer than half, and the draw at the end
        // fills the gap.
        for (int taken = 0; taken < static_cast<int>(drawn.size()) && taken < limit &&
                            static_cast<int>(chosen.size()) < n;
             ++taken) {
            const int id = drawn[static_cast<size_t>(taken)].first;
            if (seen.insert(id).second) {
                chosen.push_back(id);
            }
        }
    };
    if (GameManager::gameType1) {
        // The most often wrong first; ties at random.
        addIds(candidates("SELECT id, incorrect_answer FROM LearningRecord "
                          "WHERE incorrect_answer > 0 AND learn_time < ?",
                          {cutoff}),
               half);
    }
    if (GameManager::gameType2) {
        addIds(
            candidates("SELECT id, 0 FROM LearningRecord WHERE is_toggled = 1 AND learn_time < ?",
                       {cutoff}),
            half);
    }
    // Looking at n candidates is enough to fill up: if k words are already chosen, at most k of n
    // different candidates repeat them, so at least n - k are new. The result is shorter than n
    // only if the learner's records hold fewer words than that.
    addIds(candidates("SELECT id, 0 FROM LearningRecord", {}), n);

    // The words are returned in alphabetical order, not in the order in which they were chosen. A
    // learner without records gets an empty dictionary and an empty list.
    const auto order = GetEnglishContentWithIds(chosen, data->AllQuestionAnswerDict);
    data->QuestionAnswerList.clear();
    for (const int id : order) {
        data->QuestionAnswerList.push_back(data->AllQuestionAnswerDict.at(id));
    }
}

void DataBaseScript::GetEnglishContentForNotification(std::deque<WordRef>& datas) const {
    // Words are appended to what the caller's queue already holds, at most seven per call, and
    // with no records the queue is left untouched. SQLite makes the random choice here, so it does
    // not follow the seed used for battles. The learner's marks are not loaded for these words.
    SqlParams ids;
    sqlLiteActionTrans("SELECT id FROM LearningRecord ORDER BY random() LIMIT 7", {},
                       [&](SqliteReader& reader) {
                           while (reader.read()) {
                               ids.emplace_back(reader.getInt(0));
                           }
                       });
    if (ids.empty()) {
        return;
    }
    sqlLiteActionDirect(
        "SELECT * FROM EnglishContent WHERE id IN (" + placeholders(ids.size()) + ")", ids,
        [&](SqliteReader& reader) {
            while (reader.read()) {
                datas.push_back(wordFromRow(reader));
            }
        });
}

void DataBaseScript::InsertLearningRecord(int id, int is_toggled, int correct, int incorrect,
                                          std::string_view date) const {
    // Ids from 0 down are ignored without a log entry, here and in the update.
    if (id <= 0) {
        return;
    }
    sqlLiteActionTrans("INSERT INTO LearningRecord VALUES (?, ?, ?, ?, ?)",
                       {id, is_toggled, correct, incorrect, date});
}

void DataBaseScript::UpdateLearningRecord(int id, int is_toggled, bool AddCorrect,
                                          bool AddIncorrect,
                                          std::optional<std::string_view> date) const {
    if (id <= 0) {
        return;
    }
    // Only fixed fragments go into the text; the values are bound.
    std::string changes;
    SqlParams params;
    const auto change = [&changes](const char* fragment) {
        changes += (changes.empty() ? "" : ", ") + std::string(fragment);
    };
    // The value -1 means that the mark is left as it is; 0 is an ordinary value and is written.
    if (is_toggled != -1) {
        change("is_toggled = ?");
        params.emplace_back(is_toggled);
    }
    if (AddCorrect) {
        // The database adds to its own count, so the caller need not know the present value. A
        // word without a row is not counted, since an update never adds one.
        change("correct_answer = correct_answer + 1");
    }
    if (AddIncorrect) {
        change("incorrect_answer = incorrect_answer + 1");
    }
    if (date) {
        change("learn_time = ?");
        params.emplace_back(*date);
    }
    // Without a change the statement would have nothing after SET and would be invalid SQL.
    if (changes.empty()) {
        return;
    }
    // The id comes last because its placeholder stands at the end. A mark of 2 with AddCorrect
    // gives "is_toggled = ?, correct_answer = correct_answer + 1" and the values 2 and id.
    params.emplace_back(id);
    sqlLiteActionTrans("UPDATE LearningRecord SET " + changes + " WHERE id = ?", params);
}

// ---- Statistics ----

int DataBaseScript::GetPassedCourseNum() const {
    int passed = 0;
    sqlLiteActionTrans("SELECT course_star FROM EnglishBookRecord", {}, [&](SqliteReader& reader) {
        while (reader.read()) {
            for (const int stars : scoreEntries(reader.getTextOrEmpty(0))) {
                // A course counts as passed once it has at least one star, so the list "3,0,2"
                // adds 2.
                passed += stars > 0 ? 1 : 0;
            }
        }
    });
    return passed;
}

int DataBaseScript::GetStarNum() const {
    int stars = 0;
    sqlLiteActionTrans("SELECT course_passed, course_star FROM EnglishBookRecord", {},
                       [&](SqliteReader& reader) {
                           while (reader.read()) {
                               for (const int entry : scoreEntries(reader.getTextOrEmpty(1))) {
                                   // Here the stars themselves are added up, so the same "3,0,2"
                                   // adds 5. This is the star total that the ranking payload
                                   // carries.
                                   stars += entry;
                               }
                           }
                       });
    return stars;
}

std::array<int, 5> DataBaseScript::GetMyWordNum() const {
    // The places follow the columns of the query: words marked 1, 2 and 3, words answered wrongly
    // at least once, and all recorded words. A word can count in several places, so the first four
    // need not add up to the last. All stay 0 if the query fails.
    std::array<int, 5> counts{};
    sqlLiteActionTrans(
        "SELECT (SELECT count(*) FROM LearningRecord WHERE is_toggled = 1) AS A, (SELECT count(*) "
        "FROM LearningRecord WHERE is_toggled = 2) AS B, (SELECT count(*) FROM LearningRecord "
        "WHERE is_toggled = 3) AS C, (SELECT count(*) FROM LearningRecord WHERE incorrect_answer "
        "> 0) AS D, (SELECT count(*) FROM LearningRecord) AS E",
        {}, [&](SqliteReader& reader) {
            if (reader.read()) {
                for (size_t i = 0; i < counts.size(); ++i) {
                    counts[i] = reader.getInt(static_cast<int>(i));
                }
            }
        });
    return counts;
}

int DataBaseScript::GetCorrectNum() const {
    int total = 0;
    // The sum over an empty table is NULL, which coalesce turns into 0 for a learner without
    // records.
    sqlLiteActionTrans("SELECT coalesce(sum(correct_answer), 0) FROM LearningRecord", {},
                       [&](SqliteReader& reader) {
                           if (reader.read()) {
                               total = clampedInt(reader.getInt64(0));
                           }
                       });
    return total;
}

int DataBaseScript::GetTotalAnswerNum() const {
    // Counts answers, not words: a word with 4 right and 2 wrong answers adds 6.
    int total = 0;
    sqlLiteActionTrans(
        "SELECT coalesce(sum(correct_answer + incorrect_answer), 0) FROM LearningRecord", {},
        [&](SqliteReader& reader) {
            if (reader.read()) {
                total = clampedInt(reader.getInt64(0));
            }
        });
    return total;
}
