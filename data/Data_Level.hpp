#pragma once
// One word book, learner's list or battle island, with the statics of the course or level being
// played and the progress rules of a finished lesson and a won battle.

#include <string>
#include <vector>

class Data_Level {
public:
    Data_Level(int id, std::string name, int total_courses);

    int id;             // book id, or island index
    std::string name;   // display name
    int total_courses;  // courses of the book, or levels of the island

    // Shared by books and islands: whichever record was loaded last.
    static inline int selected_course = 1;  // 1-based course or level being played
    static inline int course_passed = 1;    // highest unlocked; total_courses + 1 when all passed
    static inline std::vector<int> scores;  // stars per course, or best time per level (0 none)

    /// After a finished lesson of this book: missions, the count of finished lessons, the
    /// unlock of the next course and the stored stars.
    void UpdateBookLevelScore(int newscore) const;
    /// After a won battle on this island, newscore being the battle's time: the unlock of the
    /// next level or island and the stored best time. True when the time beats an earlier best.
    bool UpdateIslandLevelScore(int newscore) const;
};
