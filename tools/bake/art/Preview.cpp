/*
 * Renders a selection of frames and packs them in rows into one labelled PNG. The selection is
 * made first and on one thread, so that counting off every so many matches gives the same pictures
 * each time. Each chosen figure is then drawn in parallel into its own exhibit, and the cells are
 * laid out once all of them exist.
 */
#include "tools/bake/art/Preview.h"

#include "tools/bake/art/Drawing.h"
#include "tools/bake/sheets/Renderer.h"

#include <fnmatch.h>

#include <algorithm>
#include <cmath>

namespace vortland::bake {
namespace {

constexpr int kRowWidth = 1800;
constexpr int kGap = 6;
constexpr int kLabelHeight = 14;
// An estimate for the label's font size, which decides how many letters fit: 11 in a cell of 64
// pixels.
constexpr double kLetterWidth = 5.6;
constexpr int kNarrowestCell = 64;

// `frames` are indices into the figure's frames, and `cells` their bitmaps in the same order.
struct Exhibit {
    const Figure* figure;
    std::vector<size_t> frames;
    std::vector<Bitmap> cells;
};

std::vector<Exhibit> choose(const Catalogue& catalogue, const PreviewSettings& settings) {
    const std::vector<std::string> patterns = split(settings.patterns, ",");
    const auto matches = [&](const std::string& name) {
        return std::ranges::any_of(patterns,
                                   [&](const auto& pattern) { return !fnmatch(pattern.c_str(), name.c_str(), 0); });
    };
    std::vector<Exhibit> exhibits;
    size_t found = 0;
    for (const ArtFile& file : catalogue.files()) {
        for (const Figure& figure : file.figures) {
            Exhibit exhibit{&figure};
            for (size_t i = 0; i < figure.frames.size() && file.source().wanted; ++i) {
                // The count runs on across figures and files, and only matches advance it: with
                // `every` at 3, the first, fourth and seventh match are taken. It is a divisor, so
                // it must be at least 1.
                if (matches(figure.frames[i].name) && found++ % settings.every == 0) exhibit.frames.push_back(i);
            }
            if (!exhibit.frames.empty()) exhibits.push_back(std::move(exhibit));
        }
    }
    return exhibits;
}

/// The picture in its box, with as much of the end of its name below it as there is room for.
Bitmap renderCell(const Figure& figure, std::string_view name, const std::string& svg,
                  const PreviewSettings& settings) {
    // Left to itself, a picture gets 2 pixels per point, or fewer if it would be wider than a row:
    // 1.5 for one of 1200 points.
    const double zoom = settings.zoom > 0 ? settings.zoom : std::min(2.0, kRowWidth / figure.widthWithBleed());
    const double width = std::round(figure.widthWithBleed() * zoom),
                 height = std::round(figure.heightWithBleed() * zoom);
    const double cellWidth = std::max<double>(width, kNarrowestCell);
    if (name.ends_with(".png")) name.remove_suffix(4);
    std::string label;
    // Taking the smaller length keeps the subtraction from wrapping around when the whole name
    // fits.
    appendEscaped(label,
                  name.substr(name.size() - std::min(name.size(), static_cast<size_t>(cellWidth / kLetterWidth))));
    const std::string cell =
        fmt::format(R"svg(<rect width="100%" height="100%" fill="#222"/><rect width="{0}" height="{1}" fill="{2}"/>)svg"
                    R"svg(<svg width="{0}" height="{1}"><g transform="scale({3})">{4}</g></svg>)svg"
                    R"svg(<text y="{5}" font-family="Liberation Sans" font-size="11" fill="#eee">{6}</text>)svg",
                    width, height, settings.background, zoom, svg, height + kLabelHeight - 3, label);
    // The density is 1 because the zoom is already part of the drawing.
    return render({figure.element.where(), cell, cellWidth, height + kLabelHeight, 1});
}

// Places the cells first, since the size of the sheet is known only after the last one.
Bitmap arrange(const std::vector<Exhibit>& exhibits) {
    std::vector<std::pair<const Bitmap*, Area>> placed;
    int x = kGap, y = kGap, right = 0, bottom = 0;
    for (const Exhibit& exhibit : exhibits) {
        for (const Bitmap& cell : exhibit.cells) {
            // A cell at the start of a row is never moved on, so one that is too wide still gets a
            // row. `bottom` lies below the tallest cell so far.
            if (x > kGap && x + cell.width > kRowWidth + 4 * kGap) x = kGap, y = bottom;
            placed.emplace_back(&cell, Area{x, y});
            x += cell.width + kGap;
            right = std::max(right, x);
            bottom = std::max(bottom, y + cell.height + kGap);
        }
    }
    Bitmap sheet(right, bottom);
    // The same grey as behind the cells, so that gaps and short rows don't show.
    std::ranges::fill(sheet.pixels, Pixel{0x22, 0x22, 0x22, 0xff});
    for (const auto& [cell, area] : placed) sheet.pasteExtruded(*cell, area.x, area.y);
    return sheet;
}

} // namespace

void writePreview(Bakery& bakery, const PreviewSettings& settings, const std::filesystem::path& out) {
    const Catalogue catalogue(bakery);
    for (const Catalogue::Flaw& flaw : catalogue.flaws()) fmt::print(stderr, "warning: {}\n", flaw.mistake.what());

    std::vector<Exhibit> exhibits = choose(catalogue, settings);
    if (exhibits.empty()) throw std::runtime_error(fmt::format("no picture matches '{}'", settings.patterns));
    bakery.inParallel("Drawing", exhibits.size(), [&](size_t index) {
        auto& [figure, frames, cells] = exhibits[index];
        // This draws every frame of the figure, so the chosen indices fit the result.
        const std::vector<std::string> drawings = drawFrames(catalogue, *figure);
        for (const size_t i : frames)
            cells.push_back(renderCell(*figure, figure->frames[i].name, drawings[i], settings));
    });
    // Without a single cell nothing is written, and a file already at `out` stays as it was.
    if (std::ranges::any_of(exhibits, [](const Exhibit& exhibit) { return !exhibit.cells.empty(); })) {
        writeFile(out, encodePng(arrange(exhibits), 1));
    }
}

} // namespace vortland::bake
