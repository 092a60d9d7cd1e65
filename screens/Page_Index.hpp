#pragma once
// The hub page. Its statics tell the other screens which book and which island were chosen.

#include <optional>
#include <vector>

#include "data/Data_Level.hpp"
#include "data/JsonText.hpp"
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

class Page_Index : public engine::Component {
public:
    /// The hub page last started; empty once it is gone.
    static inline engine::Handle<Page_Index> me;
    /// Position of the last chosen book and island in their lists (settings
    /// "selectedBookIndex" and "selectedIslandIndex").
    static inline int lastSelectedBookIndex = 0;
    static inline int lastSelectedIslandIndex = 0;
    /// The islands in id order; filled when the hub starts.
    static inline std::vector<Data_Level> islandLevels;
    /// The book being studied, and the island being played.
    static inline std::optional<Data_Level> selectedBookLevel;
    static inline std::optional<Data_Level> selectedIslandLevel;
    /// The last hub-news reply that could be read, whatever its status ("status", "date" and
    /// "indexnews"), and whether the hub is to show it at its next start.
    static inline JsonText::Json json_data;
    static inline bool showIndexNews = false;

    /// Chooses island idx and stores the choice; an index outside the island list is ignored.
    static void StartIsland(int idx);
};
