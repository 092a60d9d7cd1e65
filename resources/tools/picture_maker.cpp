// Makes the game's pictures from the picture table, one RGBA PNG per name:
//   picture_maker <emoji font> <pictures folder>   writes every picture, removing PNG files
//                                                   under any other name
//   picture_maker --table                          prints the table as Markdown rows
// The same font gives the same bytes on every run: nothing depends on the time or the order of
// the folder.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <set>
#include <stdexcept>
#include <string>

#include "resources/tools/PictureGlyphs.hpp"
#include "resources/tools/PictureTable.hpp"
#include "resources/tools/PictureVectors.hpp"

namespace {

using picture::Canvas;
using picture::Recipe;

// Composes each picture of the recipe table on a square canvas and saves it as a PNG, with a
// second, greyed file where the recipe asks for one. writeAll checks the names, loads the font,
// clears stale files and then runs make for one recipe after another; make calls drawGlyph for the
// glyph layers. The table mode uses the same name check but draws nothing.
constexpr const char* kUsage =
    "usage: picture_maker <emoji font> <pictures folder>\n"
    "       picture_maker --table\n";

// The glyph's x and y place its centre as fractions of the canvas, and its size is the length of
// its longer side as a fraction of the canvas's shorter one. On a 200 by 200 canvas, a 100 by 50
// glyph of size 0.8 becomes 160 by 80; with x and y at 0.5 its corner lands at 20, 60.
void drawGlyph(Canvas& canvas, const picture::GlyphSource& glyphs, const picture::Glyph& g) {
    Canvas source = glyphs.glyph(std::string(g.text));
    // A silhouette colour with zero alpha leaves the glyph in its own colours. Otherwise the tint
    // must follow the grey step, so that it acts on the greyed glyph.
    if (g.silhouette.a > 0) {
        source.grey(1);
        source.tint(g.silhouette);
    }
    const float side = static_cast<float>(std::min(canvas.width(), canvas.height()));
    const float longest = static_cast<float>(std::max(source.width(), source.height()));
    const float w = source.width() / longest * g.size * side;
    const float h = source.height() / longest * g.size * side;
    canvas.draw(source, g.x * canvas.width() - w / 2, g.y * canvas.height() - h / 2, w, h);
}

// The order is part of the result: backing, drawn shape, glyphs in table order, outline, tint,
// mirror. Later layers cover earlier ones, and the tint and the mirroring act on the finished
// picture, outline included.
Canvas make(const Recipe& recipe, const picture::GlyphSource& glyphs) {
    Canvas canvas(recipe.size, recipe.size);
    switch (recipe.backing) {
        case picture::Backing::None:
            break;
        case picture::Backing::Disc:
            picture::vectors::disc(canvas, 0.5f, 0.5f, 0.48f, recipe.backingColour);
            break;
        case picture::Backing::RoundedSquare:
            picture::vectors::roundedBox(canvas, 0.02f, 0.02f, 0.98f, 0.98f, 0.2f,
                                         recipe.backingColour);
            break;
    }
    if (recipe.drawn != nullptr) {
        recipe.drawn(canvas);
    }
    // Outlined glyphs are made smaller, so that the band stays inside the canvas.
    const float shrink = 1 - 2 * recipe.outline;
    // Each glyph is taken by value, so scaling it leaves the table untouched. An outline of 0.05
    // gives a shrink of 0.9, and a glyph of size 0.8 is drawn at 0.72.
    for (picture::Glyph g : recipe.glyphs) {
        g.size *= shrink;
        drawGlyph(canvas, glyphs, g);
    }
    if (recipe.outline > 0) {
        // The recipe gives the width as a fraction of the canvas side: 0.05 on a 256 canvas is
        // 12.8.
        canvas.outline(recipe.outlineColour, recipe.outline * recipe.size);
    }
    canvas.tint(recipe.tint);
    if (recipe.mirror) {
        canvas.mirror();
    }
    return canvas;
}

// Grey variants count as names of their own, so a recipe whose name equals another's grey name is
// refused too. Without this check one picture would overwrite the other.
std::set<std::string> checkedNames() {
    std::set<std::string> names;
    for (const auto& recipe : picture::recipes()) {
        std::string name(recipe.name);
        if (!names.insert(name).second ||
            (recipe.grey && !names.insert(name + std::string(picture::kGreySuffix)).second)) {
            throw std::runtime_error("the table names \"" + name + "\" twice");
        }
    }
    return names;
}

// The names carry no extension, hence the comparison with the stem. Subfolders are not entered,
// and files with another extension stay.
void removeStalePictures(const std::filesystem::path& folder, const std::set<std::string>& names) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto& path = entry.path();
        if (entry.is_regular_file() && path.extension() == ".png" &&
            !names.contains(path.stem().string())) {
            std::filesystem::remove(path);
        }
    }
}

// The names are checked and the font is opened before the folder is touched, so an exception from
// either leaves the old pictures in place. The folder must exist before the stale files are
// sought, because iterating over a missing one throws.
void writeAll(const std::filesystem::path& font, const std::filesystem::path& folder) {
    const auto names = checkedNames();
    const picture::GlyphSource glyphs(font);
    std::filesystem::create_directories(folder);
    removeStalePictures(folder, names);
    for (const auto& recipe : picture::recipes()) {
        Canvas canvas = make(recipe, glyphs);
        const std::string name(recipe.name);
        canvas.savePng(folder / (name + ".png"));
        if (recipe.grey) {
            // Greying changes the canvas in place, so the coloured picture has to be saved first.
            canvas.grey(0.35f);
            canvas.savePng(folder / (name + std::string(picture::kGreySuffix) + ".png"));
        }
    }
}

void printTable() {
    for (const auto& recipe : picture::recipes()) {
        std::string source;
        for (const auto& g : recipe.glyphs) {
            source += std::string(source.empty() ? "" : " ") + std::string(g.text);
        }
        if (recipe.drawn != nullptr || recipe.backing != picture::Backing::None) {
            // A recipe without glyphs reads "drawn"; one with glyphs keeps their text and gains
            // the remark about the backing.
            source += source.empty() ? "drawn" : " on a drawn backing";
        }
        std::cout << "| `" << recipe.name << "`" << (recipe.grey ? " (and `_gray`)" : "") << " | "
                  << recipe.shows << " | " << source << " |\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 2 && std::string(argv[1]) == "--table") {
            // Called only for its exception: a table with a repeated name is reported instead of
            // printed.
            checkedNames();
            printTable();
            return 0;
        }
        if (argc != 3) {
            std::cerr << kUsage;
            return 2;
        }
        writeAll(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "picture_maker: error: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
