#include "tools/bake/art/Pictures.h"

#include "tools/bake/art/Drawing.h"
#include "tools/bake/sheets/Sheet.h"

#include <algorithm>
#include <numeric>

namespace vortland::bake {
namespace {

std::vector<const Figure*> wantedFigures(const Catalogue& catalogue) {
    std::vector<const Figure*> figures;
    for (const ArtFile& file : catalogue.files()) {
        if (!file.source().wanted || file.source().packageFolder().empty()) continue;
        for (const Figure& figure : file.figures) figures.push_back(&figure);
    }
    return figures;
}

/// The indices of the figures with the most pixels first, so that no thread is left with a map at the very end.
std::vector<size_t> largestFirst(const std::vector<const Figure*>& figures) {
    std::vector<size_t> order(figures.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, std::greater{}, [&](size_t i) {
        return figures[i]->width * figures[i]->height * static_cast<double>(figures[i]->frames.size());
    });
    return order;
}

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

} // namespace

void planPictures(Bakery& bakery, const Catalogue& catalogue) {
    for (const Catalogue::Flaw& flaw : catalogue.flaws()) {
        if (flaw.source->wanted) bakery.note(flaw.mistake);
    }

    const std::vector<const Figure*> figures = wantedFigures(catalogue);
    const std::vector<size_t> order = largestFirst(figures);
    std::vector<std::vector<Cutout>> cutouts(figures.size());
    bakery.inParallel("Drawing", figures.size(), [&](size_t turn) {
        cutouts[order[turn]] = bakeFigure(bakery, catalogue, *figures[order[turn]]);
    });

    std::map<std::string, std::vector<Cutout>> sheets;
    std::map<std::string, Location> owners;
    for (size_t i = 0; i < figures.size(); ++i) {
        for (Cutout& cutout : cutouts[i]) {
            const auto [owner, isNew] = owners.try_emplace(cutout.name, cutout.where);
            if (!isNew) {
                bakery.note(Mistake(cutout.where, "the frame '{}' is also defined at {}:{}", cutout.name,
                                    owner->second.file, owner->second.line));
                break;
            }
            sheets[figures[i]->file->source().packageFolder() + figures[i]->sheet].push_back(std::move(cutout));
        }
    }
    for (auto& [path, frames] : sheets) bakery.add(sheetJob(path, std::move(frames), bakery.cache()));
}

} // namespace vortland::bake
