/*
 * Keeps the number of the face slot in use in memory and the faces themselves in picture files
 * named after their slots. A stored offset, which outlives the app's run, moves the slot on at
 * each visit.
 */
#include "Classes/icecream/photo/PeopleData.h"

#include "Classes/icecream/KeptPictures.h"
#include "engine/Engine.h"
#include "engine/core/Text.h"
#include "engine/store/Store.h"

namespace vortland {
namespace {

constexpr const char* kSlotOffsetKey = "CamerPeopeleIndex";
constexpr int kSlotsPerVisit = 10;

struct Faces {
    int camerPeopleIndex = 0;
};

std::string facePath(int slot) {
    return keptPicturePath(filledIn("myHead%d", slot));
}

/// Wraps round, since the stored offset may be any number.
int advanced(int slot, int offset) {
    // Added as unsigned because overflow of a signed int is undefined.
    return static_cast<int>(static_cast<unsigned>(slot) + static_cast<unsigned>(offset));
}

} // namespace

int PeopleData::getCamerPeopele() {
    return singleton<Faces>().camerPeopleIndex;
}

void PeopleData::setCamerPeople(int slot) {
    singleton<Faces>().camerPeopleIndex = slot;
}

// With nothing stored, the first visit reads 10 and stores 20, so slot 0 becomes 10. A second
// visit in the same run adds 20 to whatever slot is then in use.
void PeopleData::beginVisit() {
    const int offset = store().getInt(kSlotOffsetKey, kSlotsPerVisit);
    store().setInt(kSlotOffsetKey, advanced(offset, kSlotsPerVisit));
    store().commit();
    setCamerPeople(advanced(getCamerPeopele(), offset));
}

Sprite* PeopleData::getPeopleFace(int slot) {
    return keptPicture(facePath(slot));
}

bool PeopleData::savePeople(const RenderTexture& face, int slot) {
    return keepPicture(face, facePath(slot));
}

void PeopleData::removePeopleFace(int slot) {
    discardPicture(facePath(slot));
}

} // namespace vortland
