/*
 * Turns artwork into cutouts, and cutouts into pages with a property list that says where each
 * frame lies. The Cutout constructor renders, trims and compresses through the cache, so that a
 * sheet can hold many frames without their full bitmaps. sheetJob() only writes down a recipe; the
 * packing and the PNG files wait until its function runs makeSheet(). There, cutouts with equal
 * digests share one place, and each density has pages of its own.
 */
#include "tools/bake/sheets/Sheet.h"

#include "tools/bake/core/PropertyList.h"
#include "tools/bake/sheets/Packing.h"

#include <zlib.h>

#include <cstring>

namespace vortland::bake {
namespace {

constexpr const char* kModule = "sheets";
// Room for the ring of repeated pixels that pasteExtruded() writes round each cutout.
constexpr int kBorder = 1;

/// A cutout's cache entry: its Area, then its pixels, compressed.
Bytes renderEntry(const Artwork& artwork) {
    const Bitmap whole = render(artwork);
    const Area area = whole.visibleArea();
    const Bitmap kept = whole.cropped(area);
    const uLong size = kept.pixels.size() * sizeof(Pixel);
    // The worst case, to size the buffer. compress2() replaces it with the true length, and the
    // entry is cut down to that.
    uLongf compressedSize = compressBound(size);
    Bytes entry(sizeof area + compressedSize, '\0');
    std::memcpy(entry.data(), &area, sizeof area);
    compress2(reinterpret_cast<Bytef*>(entry.data() + sizeof area), &compressedSize,
              reinterpret_cast<const Bytef*>(kept.pixels.data()), size, Z_BEST_SPEED);
    entry.resize(sizeof area + compressedSize);
    return entry;
}

/// One group for each source file, without the empty cutouts and the copies. A cell's id is its cutout's index.
std::vector<std::vector<Cell>> cellsAt(double density, const std::vector<Cutout>& cutouts) {
    // The map keeps the files in order of name, so the groups reach the packer in the same order
    // each time.
    std::map<std::string, std::vector<Cell>> byFile;
    std::set<std::string> seen;
    for (size_t i = 0; i < cutouts.size(); ++i) {
        const Cutout& cutout = cutouts[i];
        // The first cutout with a digest stands for all its copies, even those from other files,
        // and its own file decides the group.
        if (cutout.density != density || cutout.area.width == 0 || !seen.insert(cutout.digest).second) continue;
        byFile[cutout.where.file].push_back(
            {i, {0, 0, cutout.area.width + 2 * kBorder, cutout.area.height + 2 * kBorder}});
    }
    std::vector<std::vector<Cell>> groups;
    for (auto& [file, cells] : byFile) groups.push_back(std::move(cells));
    return groups;
}

// The recipe needs no page size, as that follows from the cells. The density is in it because
// encodePng() writes it into the picture.
Bytes pagePicture(const Page& page, double density, const std::vector<Cutout>& cutouts, const Cache& cache) {
    std::string recipe = fmt::format("page {}", density);
    for (const Cell& cell : page.cells)
        recipe += fmt::format(" {} {} {}", cutouts[cell.id].digest, cell.area.x, cell.area.y);
    return cache.findOrMake(keyOf(kModule, recipe), [&] {
        Bitmap bitmap(page.width, page.height);
        for (const Cell& cell : page.cells) {
            bitmap.pasteExtruded(cutouts[cell.id].bitmap(), cell.area.x + kBorder, cell.area.y + kBorder);
        }
        return encodePng(bitmap, density);
    });
}

// The place on the page in pixels, then the offset of the trimmed part and the size of the whole
// box in points. An area.x of 8 at density 2 with a bleed of 1 gives 8 / 2 - 1 = 3; the offset is
// negative where the picture reaches into the bleed.
std::string describe(const Cutout& cutout, int x, int y) {
    return fmt::format("{} {} {} {} {:.7g} {:.7g} {} {}", x, y, cutout.area.width, cutout.area.height,
                       cutout.area.x / cutout.density - cutout.bleed, cutout.area.y / cutout.density - cutout.bleed,
                       cutout.width, cutout.height);
}

// Goes through all the cutouts, not just the page's cells, so that copies are listed under their
// own names at the shared place.
Json framesOn(const Page& page, const std::vector<Cutout>& cutouts) {
    std::map<std::string, Area> places;
    for (const Cell& cell : page.cells) places[cutouts[cell.id].digest] = cell.area;
    Json frames = Json::object();
    for (const Cutout& cutout : cutouts) {
        if (const auto place = places.find(cutout.digest); place != places.end()) {
            frames[cutout.name] = describe(cutout, place->second.x + kBorder, place->second.y + kBorder);
        }
    }
    return frames;
}

Outputs makeSheet(const std::string& path, const std::vector<Cutout>& cutouts, const Cache& cache) {
    Outputs outputs;
    Json pages = Json::array();
    const auto addPage = [&](const Page& page, double density) {
        // The first page has no number and the second is `<path>.2.png`, so this must be worked
        // out before the page is added.
        const std::string picture = pages.empty() ? path + ".png" : fmt::format("{}.{}.png", path, pages.size() + 1);
        outputs.push_back({picture, pagePicture(page, density, cutouts, cache)});
        pages.push_back(
            {{"picture", std::filesystem::path(picture).filename().string()}, {"frames", framesOn(page, cutouts)}});
    };
    std::set<double> densities;
    for (const Cutout& cutout : cutouts) densities.insert(cutout.density);
    for (const double density : densities) {
        for (const Page& page : pack(cellsAt(density, cutouts))) addPage(page, density);
    }
    // With nothing visible there is still one blank page, which the loop below needs to hang the
    // empty frames on.
    if (pages.empty()) addPage({.width = 1, .height = 1}, 1);

    // An empty frame goes with the frame before it, so that showing it loads no other page.
    size_t current = 0;
    // For a visible cutout, current moves round to the page that lists it, and framesOn() has
    // listed each of them, so the search ends. An empty one is entered on the current page first
    // and leaves current alone.
    for (const Cutout& cutout : cutouts) {
        if (cutout.area.width == 0) pages[current]["frames"][cutout.name] = describe(cutout, 0, 0);
        while (!pages[current]["frames"].contains(cutout.name)) current = (current + 1) % pages.size();
    }
    outputs.push_back({path + ".plist", toPropertyList({{"pages", pages}})});
    return outputs;
}

} // namespace

Cutout::Cutout(std::string name, const Artwork& artwork, double bleed, const Cache& cache)
    : name(std::move(name)), where(artwork.where), width(artwork.width - 2 * bleed), height(artwork.height - 2 * bleed),
      density(artwork.density), bleed(bleed) {
    const Bytes entry = cache.findOrMake(keyOf(kModule, artwork.document()), [&] { return renderEntry(artwork); });
    // The area comes first and the pixels after it, just as renderEntry() lays them out.
    compressed = entry.substr(sizeof area);
    std::memcpy(&area, entry.data(), sizeof area);
    // The width tells apart shapes with the same run of pixels, such as 2 x 8 and 4 x 4. The
    // position is left out, so that equal pictures lying elsewhere in their boxes still share a
    // place.
    digest = fmt::format("{}/{}/{}", digestOf(compressed), area.width, density);
}

// Only for a cutout that shows something, because an empty bitmap has no pixels[0].
Bitmap Cutout::bitmap() const {
    Bitmap bitmap(area.width, area.height);
    uLongf size = bitmap.pixels.size() * sizeof(Pixel);
    if (uncompress(bitmap.pixels[0].data(), &size, reinterpret_cast<const Bytef*>(compressed.data()),
                   compressed.size()) != Z_OK) {
        throw std::runtime_error("the bake cache is damaged; delete it");
    }
    return bitmap;
}

// The recipe has the file, which decides the grouping, and the order of the cutouts, which decides
// where empty frames go. Places on the page are not known yet, hence the zeros. The cache is held
// by reference and must outlive the job.
Job sheetJob(Location where, std::string path, std::vector<Cutout> cutouts, const Cache& cache) {
    std::string recipe = path;
    for (const Cutout& cutout : cutouts) {
        recipe += fmt::format("\n{} {} {} {}", cutout.name, cutout.where.file, cutout.digest, describe(cutout, 0, 0));
    }
    return {std::move(where), kModule, std::move(recipe),
            [path = std::move(path), cutouts = std::move(cutouts), &cache] { return makeSheet(path, cutouts, cache); }};
}

Job pictureJob(std::string path, Artwork artwork) {
    // The document contains the density as its scale, so a change of density changes the recipe as
    // well.
    Job job{artwork.where, kModule, path + digestOf(artwork.document())};
    job.make = [path = std::move(path), artwork = std::move(artwork)] {
        return Outputs{{path, encodePng(render(artwork), artwork.density)}};
    };
    return job;
}

} // namespace vortland::bake
