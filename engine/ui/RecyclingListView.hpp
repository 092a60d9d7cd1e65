#pragma once
// A vertical list of many rows that makes only the rows in view, and reuses the row objects that
// scroll out of it. Rows come from a provider that the list asks for each index it shows.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/ui/Listeners.hpp"

namespace engine {

class ListViewRow;
class RectTransform;
class ScrollRect;

class RecyclingListView : public Component {
public:
    /// Returns the row for an index (made with newRow), or null to leave the index empty.
    using RowProvider = std::function<ListViewRow*(RecyclingListView& list, int index)>;

    /// The scroll view that moves the content; its content holds the rows.
    Handle<ScrollRect> scroll;
    /// Space between rows and above the first row, in content units.
    float spacing = 0;
    float paddingTop = 0;
    float paddingBottom = 0;

    /// Starts the list with count rows from the top.
    void setUp(int count, RowProvider provider);
    /// Changes the number of rows, keeping the scroll position.
    void setCount(int count);
    int count() const { return count_; }

    /// For providers: a row object of the named template, from the pool or newly built.
    ListViewRow* newRow(const std::string& templateName);

    /// Scrolls so that row index stands offset units below the top of the view, and lays the
    /// rows out at once.
    void jumpTo(int index, float offset = 0);
    /// Asks the provider again for every shown row.
    void refreshAllShown();
    /// Lays the shown rows out again (for rows whose height changed).
    void layoutNow();

    /// The shown row of that index, or null when it is not in view.
    ListViewRow* shownRow(int index) const;
    int shownCount() const { return static_cast<int>(shown_.size()); }
    /// Shown rows in index order.
    ListViewRow* shownRowAt(int position) const;
    /// The top and bottom edges of a shown row, as distances from the content's top.
    std::pair<float, float> rowEdges(int index) const;
    /// How far the content has scrolled down from its top.
    float contentOffset() const;
    float viewHeight() const;

    /// Runs once a frame after the list has updated its rows.
    Listeners<> onFrame;

protected:
    void update() override;

private:
    struct Shown {
        int index;
        Handle<ListViewRow> row;
    };

    RectTransform* content() const;
    float rowTop(int index) const;
    float heightOf(int index) const;
    void recycle(ListViewRow* row);
    void fill();
    void place(ListViewRow& row, int index);
    void resizeContent();

    RowProvider provider_;
    int count_ = 0;
    std::vector<float> heights_;  // measured when a row is first made; estimated until then
    float estimatedHeight_ = 100;
    bool measuredAny_ = false;
    std::vector<Shown> shown_;
    std::map<std::string, std::vector<Handle<ListViewRow>>> pool_;
};

}  // namespace engine
