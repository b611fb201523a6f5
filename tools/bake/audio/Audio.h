#pragma once

// Sound effects and music. Recipes (Recipe.h) and scores (Score.h) are read and checked in full, then rendered to
// samples, levelled, and encoded as WAV or MP3. docs/content.md describes both formats.

#include "tools/bake/core/Bakery.h"

namespace vortland::bake {

/// `*.sounds`: a job for each effect.
void planSounds(Bakery& bakery);

/// `*.score`: a job for each piece.
void planMusic(Bakery& bakery);

} // namespace vortland::bake
