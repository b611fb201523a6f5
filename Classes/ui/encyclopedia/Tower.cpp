/*
 * Fills the book of towers with twenty entries on a single page, so it needs no pager.
 */
#include "Classes/ui/encyclopedia/Tower.h"

#include "engine/scene/Director.h"

namespace vortland {
namespace {

constexpr int kTowerCount = 20;
constexpr std::string_view kKeys[] = {"TowerName", "AttackSpeed", "AttackValue", "AttackRange", "Note"};

} // namespace

Tower::Tower()
    : Book({.title = "TOWERS",
            .dataFile = "tower.xml",
            .keys = kKeys,
            .noteBox = {screenSize().width / 3, screenSize().height * 0.15f}}) {
    // The book itself serves as the page. Places 0 to 19 make five rows of four.
    for (int index = 0; index < kTowerCount; ++index) addEntry(TowerDesc::createTowerDesc(index), *this, index);
}

} // namespace vortland
