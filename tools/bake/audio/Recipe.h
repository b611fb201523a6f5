#pragma once

#include "tools/bake/audio/Notation.h"
#include "tools/bake/audio/Oscillator.h"

#include <functional>
#include <map>

namespace vortland::bake {

/// One line of a recipe: it adds a layer to the mix so far, or puts all of it in a room.
using Step = std::function<void(Samples& mix, Dice& dice)>;

/// A sound effect, checked and ready to render.
struct Sound {
    std::string name;
    double level = 0;       ///< decibels from the usual loudness of effects
    double loopSeconds = 0; ///< 0 unless it is a loop
    std::vector<Step> steps;
    std::string wording; ///< its lines and those of the recipes it uses: equal wording, equal sound
};

/// The named recipes of all `*.sounds` files, which share one name space.
class Cookbook final {
public:
    /// Takes in the file's named recipes, and returns the blocks that each make a sound.
    [[nodiscard]] std::vector<Block> read(const Source& source);

    /// To be called once every file is read.
    [[nodiscard]] Sound soundOf(Block block) const;

private:
    [[nodiscard]] std::vector<Step> stepsOf(Block block, std::string& wording, int depth) const;

    std::map<std::string, Block> recipes_;
};

[[nodiscard]] Channels render(const Sound& sound);

} // namespace vortland::bake
