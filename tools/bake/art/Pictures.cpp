/*
 * Plans the jobs that bake figures into sheets and single pictures. Figures are drawn in parallel,
 * and a figure outside any sheet adds its jobs right from there. The others hand back cutouts,
 * which are then grouped by sheet path on one thread, in the catalogue's order, so the grouping
 * doesn't depend on which drawing finished first. Sheets that received no frame are planned last.
 */
#include "tools/bake/art/Pictures.h"

#include "tools/bake/art/Drawing.h"
#include "tools/bake/sheets/Sheet.h"

#include <algorithm>
#include <numeric>

namespace vortland::bake {
namespace {

using Sheets = std::map<std::string, std::vector<Cutout>>;

bool isBaked(const ArtFile& file) {
    return file.source().wanted && !file.source().packageFolder().empty();
}

std::vector<const Figure*> wantedFigures(const Catalogue& catalogue) {
    std::vector<const Figure*> figures;
    for (const ArtFile& file : catalogue.files()) {
        if (!isBaked(file)) continue;
        for (const Figure& figure : file.figures) figures.push_back(&figure);
    }
    return figures;
}

/// The indices of the figures with the most pixels first, so that no thread is left with a map at the very end.
std::vector<size_t> largestFirst(const std::vector<const Figure*>& figures) {
    std::vector<size_t> order(figures.size());
    std::iota(order.begin(), order.end(), 0);
    // The order is of indices, and the figures stay put. A figure of 100 by 50 with 4 frames
    // weighs 20000.
    std::ranges::sort(order, std::greater{}, [&](size_t i) {
        return figures[i]->width * figures[i]->height * static_cast<double>(figures[i]->frames.size());
    });
    return order;
}

// Returns cutouts only for a figure that belongs to a sheet; otherwise the result is empty.
std::vector<Cutout> bakeFigure(Bakery& bakery, const Catalogue& catalogue, const Figure& figure) {
    std::vector<std::string> drawings = drawFrames(catalogue, figure);
    const Location where = figure.element.where();
    std::vector<Cutout> cutouts;
    for (size_t i = 0; i < drawings.size(); ++i) {
        Artwork artwork{where, std::move(drawings[i]), figure.widthWithBleed(), figure.heightWithBleed(),
                        figure.density};
        if (figure.sheet.empty()) {
            bakery.add(pictureJob(figure.file->source().packageFolder() + figure.frames[i].name, std::move(artwork)));
        } else {
            cutouts.emplace_back(figure.frames[i].name, artwork, figure.bleed, bakery.cache());
        }
    }
    return cutouts;
}

// The path has to be put together just as `planPictures` does it, or a filled sheet would be
// planned a second time as an empty one.
void planEmptySheets(Bakery& bakery, const Catalogue& catalogue, const Sheets& filled) {
    for (const ArtFile& file : catalogue.files()) {
        for (const Element& sheet : file.sheets) {
            const std::string path = file.source().packageFolder() + sheet.text("name");
            if (isBaked(file) && !filled.contains(path)) bakery.add(sheetJob(sheet.where(), path, {}, bakery.cache()));
        }
    }
}

} // namespace

void planPictures(Bakery& bakery, const Catalogue& catalogue) {
    for (const Catalogue::Flaw& flaw : catalogue.flaws()) {
        if (flaw.source->wanted) bakery.note(flaw.mistake);
    }

    const std::vector<const Figure*> figures = wantedFigures(catalogue);
    const std::vector<size_t> order = largestFirst(figures);
    std::vector<std::vector<Cutout>> cutouts(figures.size());
    bakery.inParallel("Drawing", figures.size(), [&](size_t turn) {
        // Each turn fills a slot of its own in a list that already has its full size, so no lock
        // is needed.
        cutouts[order[turn]] = bakeFigure(bakery, catalogue, *figures[order[turn]]);
    });

    Sheets sheets;
    std::map<std::string, Location> owners;
    for (size_t i = 0; i < figures.size(); ++i) {
        for (Cutout& cutout : cutouts[i]) {
            // Names are compared across all sheets, so two sheets can't hold a frame of the same
            // name either.
            const auto [owner, isNew] = owners.try_emplace(cutout.name, cutout.where);
            if (!isNew) {
                bakery.note(Mistake(cutout.where, "the frame '{}' is also defined at {}:{}", cutout.name,
                                    owner->second.file, owner->second.line));
                // One note is enough for a figure whose frames may all be duplicates.
                break;
            }
            sheets[figures[i]->file->source().packageFolder() + figures[i]->sheet].push_back(std::move(cutout));
        }
    }
    for (auto& [path, frames] : sheets) {
        // Copied first, because the call below moves the frames away. The map's keys remain for
        // `planEmptySheets`.
        const Location where = frames.front().where;
        bakery.add(sheetJob(where, path, std::move(frames), bakery.cache()));
    }
    planEmptySheets(bakery, catalogue, sheets);
}

} // namespace vortland::bake
