#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace vortland::bake {

/// A frequency that glides through evenly spaced points, at a steady rate in octaves.
struct Glide {
    std::vector<double> points;

    /// The value at `t`, from 0 to 1.
    [[nodiscard]] double at(double t) const {
        if (points.size() == 1) return points.front();
        const double place = t * (points.size() - 1);
        const std::size_t from = std::min(static_cast<std::size_t>(place), points.size() - 2);
        return points[from] * std::pow(points[from + 1] / points[from], place - from);
    }
};

} // namespace vortland::bake
