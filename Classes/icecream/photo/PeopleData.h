#pragma once

#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

namespace vortland {

/// The child's saved faces, each a picture file in a numbered slot.
class PeopleData final {
public:
    PeopleData() = delete;

    /// The slot in use; 0 at every start of the app.
    static int getCamerPeopele();
    static void setCamerPeople(int slot);
    /// Moves on to a slot that holds no face of an earlier group photo.
    static void beginVisit();

    /// Null when the slot has no face.
    static Sprite* getPeopleFace(int slot);
    /// Returns whether it was saved; a failure is logged.
    [[nodiscard]] static bool savePeople(const RenderTexture& face, int slot);
    static void removePeopleFace(int slot);
};

} // namespace vortland
