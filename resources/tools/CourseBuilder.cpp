#include "resources/tools/CourseBuilder.hpp"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <unordered_set>

namespace content {
namespace {

constexpr int kMinCourseWords = 5;
constexpr int kMaxCourseWords = 12;
// A book's own words should fill at least one large course; below that it borrows from the
// levels next to its own.
constexpr std::size_t kMinPool = kMaxCourseWords;
constexpr std::uint64_t kSeed = 0x5175696c6c6d6572ULL;

// SplitMix64: a fixed, tiny generator of our own, so the courses do not change with the
// standard library.
class Draw {
public:
    explicit Draw(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27U)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31U);
    }

    /// From 0 to count - 1.
    std::size_t below(std::size_t count) { return static_cast<std::size_t>(next() % count); }

    template <typename T>
    void shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            std::swap(items[i - 1], items[below(i)]);
        }
    }

private:
    std::uint64_t state_;
};

int levelDistance(const Book& book, int level) {
    if (level < book.minLevel) {
        return book.minLevel - level;
    }
    return level > book.maxLevel ? level - book.maxLevel : 0;
}

// Word ids of the book: its own level range (or the phrases), widened level by level while
// too few, and every entry as the last resort.
std::vector<int> bookPool(const Book& book, const std::vector<WordEntry>& entries) {
    std::vector<int> pool;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        if (book.phrases ? entry.phrase
                         : (!entry.phrase && levelDistance(book, entry.level) == 0)) {
            pool.push_back(static_cast<int>(i + 1));
        }
    }
    const std::size_t own = pool.size();
    for (int distance = 1; !book.phrases && pool.size() < kMinPool && distance < 5; ++distance) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (!entries[i].phrase && levelDistance(book, entries[i].level) == distance) {
                pool.push_back(static_cast<int>(i + 1));
            }
        }
    }
    if (pool.size() < kMinPool) {
        pool.clear();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            pool.push_back(static_cast<int>(i + 1));
        }
    }
    if (own < kMinPool) {
        std::cerr << "content_generator: warning: book " << book.id << " has only " << own
                  << " words of its own; its courses draw on " << pool.size() << "\n";
    }
    return pool;
}

}  // namespace

const std::vector<Book>& offeredBooks() {
    static const std::vector<Book> books = {
        {0, 170, 4, 5, false},   // TOEIC
        {1, 45, 0, 0, true},     // phrase book
        {2, 235, 2, 3, false},   // GEPT elementary
        {3, 265, 3, 4, false},   // GEPT intermediate
        {4, 320, 4, 5, false},   // GEPT high-intermediate
        {5, 65, 1, 1, false},    // elementary school
        {6, 40, 1, 2, false},    // junior high, year 1
        {7, 45, 1, 2, false},    // junior high, year 2
        {8, 60, 1, 2, false},    // junior high, year 3
        {9, 225, 2, 3, false},   // senior high, levels 1 and 2
        {10, 220, 3, 4, false},  // senior high, levels 3 and 4
        {11, 215, 4, 5, false},  // senior high, levels 5 and 6
    };
    return books;
}

std::vector<Course> buildCourses(const std::vector<WordEntry>& entries) {
    std::vector<Course> courses;
    if (entries.empty()) {
        return courses;
    }
    for (const auto& book : offeredBooks()) {
        Draw draw(kSeed ^ static_cast<std::uint64_t>(book.id));
        auto order = bookPool(book, entries);
        draw.shuffle(order);
        std::size_t next = 0;
        const std::size_t most = std::min<std::size_t>(kMaxCourseWords, order.size());
        const std::size_t least = std::min<std::size_t>(kMinCourseWords, most);

        // Walks the shuffled pool so that every word comes once before any comes again, and
        // reshuffles at the end of each pass.
        for (int number = 1; number <= book.courses; ++number) {
            const std::size_t size = least + draw.below(most - least + 1);
            std::unordered_set<int> taken;
            std::string text;
            while (taken.size() < size) {
                if (next == order.size()) {
                    draw.shuffle(order);
                    next = 0;
                }
                const int id = order[next++];
                if (taken.insert(id).second) {
                    text += (text.empty() ? "" : ",") + std::to_string(id);
                }
            }
            courses.push_back({book.id, number, std::move(text)});
        }
    }
    return courses;
}

}  // namespace content
