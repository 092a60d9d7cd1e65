#pragma once
// The rows of a book's word list, counted over all its courses: each course is a header row
// followed by its word rows. Besides the counting, the pinned header's place, the slider's
// course and the auto-play's next row are worked out here from plain numbers, so that the page
// only turns them into rows, labels and sounds.

#include <vector>

class WordListRows {
public:
    /// Where a row index falls: its course and, for a word row, the word's place in the course
    /// (-1 for the course's header); course -1 for an index outside the list.
    struct Place {
        int course = -1;
        int word = -1;
        bool inList() const { return course >= 0; }
        bool isHeader() const { return course >= 0 && word < 0; }
    };

    /// A row on screen, in the viewport's terms: y upward, 0 at the viewport's top edge, so that
    /// a row that has scrolled partly out at the top has its top above 0.
    struct ShownRow {
        int row = -1;
        float top = 0;
        float size = 0;
        /// The space under the row, before the next one.
        float padding = 0;
    };

    /// What the pinned header shows. course is the course that the top of the view is in (-1
    /// when none is); shown is false for a course without words, whose own header stands for it.
    struct Pin {
        int course = -1;
        bool shown = false;
        /// How far the next course's header pushes the pinned one up, 0 to its height.
        float push = 0;
    };

    /// What the auto-play does after the row last spoken (-1 before the first).
    struct PlayStep {
        enum class Kind { Finish, SkipHeader, Speak };
        Kind kind = Kind::Finish;
        int row = -1;
        /// Whether the list follows the row while it is spoken.
        bool followed = false;
    };

    /// Rows that the auto-play does not follow at the end of the list.
    static constexpr int UnfollowedLastRows = 3;

    /// One count of words per course, in course order.
    explicit WordListRows(std::vector<int> wordCounts = {});

    int courseCount() const { return static_cast<int>(wordCounts_.size()); }
    /// The words of a course; 0 outside the book.
    int wordCount(int course) const;
    /// Header and word rows of every course.
    int totalRows() const { return totalRows_; }
    /// The row of a course's header, or -1 outside the book.
    int headerRow(int course) const;
    /// The row of a course's word, or -1 when there is no such word.
    int wordRow(int course, int word) const;
    Place placeOf(int row) const;

    /// The slider runs over the courses: 0 to the last course's index (0 for an empty book).
    float sliderMax() const;
    /// The course a slider value stands for: its whole part, kept to the book's courses.
    int courseAtSliderValue(float value) const;

    /// The pinned header for the rows shown, top row first, and the header's height.
    Pin pinFor(const std::vector<ShownRow>& shown, float headerHeight) const;

    /// The next step of an auto-play whose last spoken row is last.
    PlayStep nextToPlay(int last) const;

private:
    std::vector<int> wordCounts_;
    std::vector<int> headerRows_;
    int totalRows_ = 0;
};
