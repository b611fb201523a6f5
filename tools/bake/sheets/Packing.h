#pragma once

#include "tools/bake/sheets/Bitmap.h"

namespace vortland::bake {

/// Room for one frame and its border. Packing fills in `area.x` and `area.y`.
struct Cell {
    size_t id;
    Area area;
};

struct Page {
    std::vector<Cell> cells;
    int width = 0, height = 0;
};

/// Lays the cells out on few and small pages, keeping each group on one page if it fits on one.
/// A cell that is larger than a page gets a page of its own size.
std::vector<Page> pack(const std::vector<std::vector<Cell>>& groups);

} // namespace vortland::bake
