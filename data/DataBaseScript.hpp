#pragma once
// The one service through which the game reads and writes its two SQLite files: content.db, the
// word content (read only), and user.db, the learner's data. Every call is synchronous and never
// lets a failure out: a failed statement is logged and skipped. Each file has one connection,
// kept for the run with the statements it prepared, and opened anew when the file is replaced.

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Data_EnglishContent.hpp"
#include "data/Data_Mission.hpp"
#include "data/KeptConnection.hpp"
#include "data/SqliteConnection.hpp"
#include "engine/Component.hpp"
#include "engine/Files.hpp"
#include "engine/Handle.hpp"
#include "engine/Routine.hpp"

class DataBaseScript : public engine::Component {
public:
    /// Reads the rows of one statement; it keeps what it gathers in its own closure.
    using MethodOneDelegate = std::function<void(SqliteReader&)>;

    static constexpr const char* UserDbFile = "user.db";
    static constexpr const char* ContentDbFile = "content.db";
    /// Set on every connection to user.db before its first statement.
    static constexpr const char* UserDbPragma = "PRAGMA synchronous = OFF;";

    /// What the learner is told, once a run, when their progress cannot be stored.
    static constexpr const char* CannotSaveNotice = "無法儲存學習進度";
    /// Suffix of a damaged user.db set aside at start ("user.db.bad", then ".1", ".2" ...).
    static constexpr const char* DamagedSuffix = ".bad";

    DataBaseScript();

    /// How the learner is shown a short notice; the screen layer sets it, since the data layer
    /// knows no screens. A notice raised before it is set is shown as soon as it is.
    static void SetNoticeHook(std::function<void(const std::string&)> hook);
    /// Tells the learner that their progress cannot be saved, once a run.
    static void NotifyCannotSave();

    /// The one instance, set when it is created.
    static inline engine::Handle<DataBaseScript> me;

    /// Full paths of the data folder's copies; empty until the start-up routine sets them.
    std::string UserdbPath;
    std::string ContentdbPath;

    // ---- Statement runners ----
    // The text may hold several statements, which all run; params are handed to them in order,
    // each statement taking as many as it has parameters. The reader callback, when given,
    // sees the first statement that yields rows. On failure two error lines are logged (the
    // statement, then the message), the rest of the work is dropped and false is returned.

    /// On content.db, opened read only.
    bool sqlLiteActionDirect(std::string_view action, const SqlParams& params = {},
                             const MethodOneDelegate& returnFunction = {}) const;
    /// On user.db, with "PRAGMA synchronous = OFF;" in force. The file is never created here:
    /// before the template is copied every statement fails.
    bool sqlLiteActionTrans(std::string_view action, const SqlParams& params = {},
                            const MethodOneDelegate& returnFunction = {}) const;

    /// Stores one setting in the User table at once (updates its row, or inserts one).
    void SaveUserValue(std::string_view key, std::string_view value) const;

    /// The start-up load: the User settings into their mirrors, then the mission records into
    /// Page_Mission::missionDict, adding the missions that the table lacks.
    void InitializeVariables() const;

    // ---- Book, island and mission records ----

    /// Loads the record of a book (isBook) or island into Data_Level's statics; a first visit
    /// creates the row with course 1 unlocked and no scores.
    void SelectLevelRecord(int id, int total_courses, bool isBook) const;
    /// Stores Data_Level::course_passed and scores into the row of that id.
    void UpdateLevelRecord(int id, bool isBook) const;
    /// Stores the progress fields of a mission into its row.
    void UpdateMissionRecord(const Data_Mission& _data) const;

    // ---- Words and learning records ----
    // The operations clear the containers they are given and fill them; the words are shown
    // sorted by word.

    /// Every word of a book's first total_courses courses into dataDict; contentList gets each
    /// course's id list in course order.
    void SelectEnglishContent(int book_id, int total_courses, WordDict& dataDict,
                              std::vector<std::string>& contentList) const;
    /// The words of one lesson: one course of a book, or one of the learner's lists (the
    /// course is then not used).
    void SelectEnglishContent(int book_id, int course, WordDict& questionAnswerDict,
                              WordList& questionAnswerList) const;
    /// The words of the next battle into TheGameData::me.
    void SelectEnglishContentForGame() const;
    /// Up to seven random learned words, appended to the queue (which is not cleared).
    void GetEnglishContentForNotification(std::deque<WordRef>& datas) const;

    /// A word's first recorded answer or mark; ids of 0 and below are ignored.
    void InsertLearningRecord(int id, int is_toggled, int correct, int incorrect,
                              std::string_view date) const;
    /// One update of a word's record: the mark unless it is -1, one more right and/or wrong
    /// answer, and the time unless none is given. Nothing runs when nothing changes.
    void UpdateLearningRecord(int id, int is_toggled, bool AddCorrect, bool AddIncorrect,
                              std::optional<std::string_view> date) const;

    // ---- Statistics ----

    /// Courses passed (with stars) in all books.
    int GetPassedCourseNum() const;
    /// All stars earned.
    int GetStarNum() const;
    /// Words marked blue, red and green, words ever answered wrong, all words met.
    std::array<int, 5> GetMyWordNum() const;
    int GetCorrectNum() const;
    int GetTotalAnswerNum() const;

protected:
    void start() override;

private:
    engine::Routine StartUp();
    /// Sets a user.db that fails its check aside; true when the template must be copied in.
    bool SetAsideDamagedUserDb() const;
    /// Puts the content copy in place only when it passes its check.
    void InstallContentCopy(const engine::Files::Bytes& bytes) const;
    /// A user.db that went missing after start is made again from the template.
    bool RecreateMissingUserDb() const;
    /// A failure of user.db itself (full, read only, damaged ...): a line naming the file and
    /// the failure, once per kind a run, and the learner's notice.
    void ReportUserDbFailure(int code) const;
    void LoadSettings() const;
    void LoadMissions() const;
    /// Builds the words of those ids into the dictionary (with their marks) and returns their ids
    /// sorted by word; ids without a word are dropped, repeated ids give one word.
    std::vector<int> GetEnglishContentWithIds(const std::vector<int>& ids,
                                              WordDict& questionAnswerDict) const;
    /// False on failure, with SQLite's result code of it (0 when not SQLite's) in failureCode.
    static bool run(KeptConnection& connection, const std::string& path, std::string_view action,
                    const SqlParams& params, const MethodOneDelegate& returnFunction,
                    int& failureCode);

    mutable KeptConnection contentConnection_;
    mutable KeptConnection userConnection_;

    /// The start routine has put user.db in place, so a missing one has gone missing since.
    bool userDbInPlace_ = false;

    static inline std::function<void(const std::string&)> noticeHook_;
    static inline bool noticeRaised_ = false;
    static inline bool noticeShown_ = false;
};
