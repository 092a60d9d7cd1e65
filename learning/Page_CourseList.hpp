#pragma once
// The course list of a book. The pass feedback statics are left by the progress rules after a
// finished lesson and shown and cleared by the list when it next starts.

#include "engine/Component.hpp"

class Page_CourseList : public engine::Component {
public:
    /// The course to highlight: the newly unlocked one, or the one just replayed.
    static inline int last_passed_course = 0;
    /// The lesson unlocked a new course.
    static inline bool is_new_passed = false;
};
