/*
 * Spreads groups of cells over pages by packing them at full page width first and narrowing each
 * page at the end. Both join() and shrink() work by trial: they call fill() on a whole set of
 * cells and take the result only if no cell is left over. Cells may therefore move until pack()
 * returns, and only their ids and sizes last.
 */
#include "tools/bake/sheets/Packing.h"

#include <stb_rect_pack.h>

#include <algorithm>

namespace vortland::bake {
namespace {

constexpr int kPageSide = 2048;
constexpr int kWidthStep = 64;

struct Attempt {
    Page page;
    std::vector<Cell> leftOver;
};

Attempt fill(const std::vector<Cell>& cells, int width) {
    std::vector<stbrp_rect> rectangles;
    for (const Cell& cell : cells) rectangles.push_back({.w = cell.area.width, .h = cell.area.height});
    // As many nodes as the width has pixels, so that the packer never runs short of them.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, kPageSide, nodes.data(), width);
    stbrp_pack_rects(&context, rectangles.data(), static_cast<int>(rectangles.size()));

    Attempt attempt;
    for (size_t i = 0; i < cells.size(); ++i) {
        // The packer hands the rectangles back in the order they came in, so index i still means
        // cells[i].
        const stbrp_rect& placed = rectangles[i];
        if (!placed.was_packed) {
            attempt.leftOver.push_back(cells[i]);
            continue;
        }
        attempt.page.cells.push_back({cells[i].id, {placed.x, placed.y, placed.w, placed.h}});
        attempt.page.width = std::max(attempt.page.width, placed.x + placed.w);
        attempt.page.height = std::max(attempt.page.height, placed.y + placed.h);
    }
    return attempt;
}

// Packs the page afresh with the whole group added. If a single cell is left over, the page stays
// as it was.
bool join(Page& page, const std::vector<Cell>& group) {
    std::vector<Cell> cells = page.cells;
    cells.insert(cells.end(), group.begin(), group.end());
    Attempt attempt = fill(cells, kPageSide);
    if (attempt.leftOver.empty()) page = std::move(attempt.page);
    return attempt.leftOver.empty();
}

// Cells of 100 x 100, 50 x 50 and 50 x 50 form a row of 200 x 100 at full width. At 128 they take
// 100 x 150, and 15000 beats 20000.
void shrink(Page& page) {
    for (int width = kWidthStep; width < kPageSide; width += kWidthStep) {
        Attempt attempt = fill(page.cells, width);
        if (attempt.leftOver.empty() && attempt.page.width * attempt.page.height < page.width * page.height) {
            page = std::move(attempt.page);
        }
    }
}

} // namespace

std::vector<Page> pack(const std::vector<std::vector<Cell>>& groups) {
    std::vector<Page> pages;
    for (std::vector<Cell> group : groups) {
        while (!group.empty() && !std::ranges::any_of(pages, [&](Page& page) { return join(page, group); })) {
            Attempt attempt = fill(group, kPageSide);
            // Nothing fitted on a blank page, so each cell left is too large for one. Giving one
            // its own page shortens the group, and so the loop ends.
            if (attempt.page.cells.empty()) {
                const Cell outsize = attempt.leftOver.back();
                attempt.leftOver.pop_back();
                attempt.page = {{outsize}, outsize.area.width, outsize.area.height};
            }
            pages.push_back(std::move(attempt.page));
            group = std::move(attempt.leftOver);
        }
    }
    std::ranges::for_each(pages, shrink);
    return pages;
}

} // namespace vortland::bake
