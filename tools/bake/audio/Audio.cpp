/*
 * Plans one job for each sound effect and each score. All effect files are read into one cookbook
 * before the first sound is taken from it, while a score is read and planned file by file.
 * Rendering and encoding wait until the job is run.
 */
#include "tools/bake/audio/Audio.h"

#include "tools/bake/audio/AudioFile.h"
#include "tools/bake/audio/Recipe.h"
#include "tools/bake/audio/Score.h"

namespace vortland::bake {
namespace {

/// `piece` is a sound or a score, and `wording` all the text that it was read from.
void addJob(Bakery& bakery, const Source& source, const Location& where, auto piece, const std::string& wording) {
    const std::string path = source.packageFolder() + piece.name;
    // The job keeps its own copies, since it can run after this call has returned.
    bakery.add({where, "audio", path + wording, [path, piece = std::move(piece)] {
                    return Outputs{{path, encodeAudio(path, render(piece))}};
                }});
}

} // namespace

void planSounds(Bakery& bakery) {
    Cookbook cookbook;
    std::map<const Source*, std::vector<Block>> blocks;
    for (const Source* source : bakery.sources(".sounds")) {
        try {
            blocks[source] = cookbook.read(*source);
        } catch (const Mistake& mistake) {
            // A file that can't be read leaves no blocks and so gets no jobs, but the others are
            // still read.
            bakery.note(mistake);
        }
    }
    bakery.forEachSource(".sounds", [&](const Source& source) {
        for (const Block& block : blocks[&source]) {
            const Sound sound = cookbook.soundOf(block);
            addJob(bakery, source, block.head.where(), sound, sound.wording);
        }
    });
}

void planMusic(Bakery& bakery) {
    bakery.forEachSource(".score", [&](const Source& source) {
        addJob(bakery, source, source.locate(), readScore(source), source.text);
    });
}

} // namespace vortland::bake
