#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Result.h"

#include <string_view>
#include <vector>

namespace vortland {

/// What a particle file says. docs/layouts.md explains every key.
struct ParticleFile {
    /// The least value in x, and the most in y.
    using Range = Point;
    /// Values spread evenly over a particle's life; never empty.
    using Curve = std::vector<float>;

    /// Safe on any text.
    static Result<ParticleFile> parse(std::string_view xml);

    std::vector<std::string> pictures;
    int burst = 0;
    float rate = 0;
    float duration = INFINITY;
    float warm = 0;
    Point area;
    Range life{1, 1};
    Range angle{0, 360};
    Range speed;
    Point gravity;
    float drag = 0;
    float sway = 0;
    float swayRate = 0;
    Range size{32, 32};
    Curve grow{1};
    Curve fade{1, 1, 0};
    Range turn;
    Range spin;
    std::vector<Colour> colours{kWhite};
};

} // namespace vortland
