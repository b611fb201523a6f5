/*
 * Fills the book of enemies and turns its pages. The constructor builds the three page layers up
 * front with their thumbnails, and a Pager then switches which layer is visible, so that turning a
 * page creates nothing.
 */
#include "Classes/ui/encyclopedia/Enemy.h"

#include "Classes/ui/MenuParts.h"
#include "Classes/ui/encyclopedia/Pager.h"
#include "engine/scene/Director.h"

namespace vortland {
namespace {

// Four rows in the grid, which is four wide.
constexpr int kPerPage = 16;
constexpr std::string_view kKeys[] = {"EnemyName",         "BloodValue",    "AttackValue", "DefenseValue",
                                      "MagicDefenseValue", "MovementSpeed", "LifeNumber",  "Note"};

} // namespace

Enemy::Enemy() : Book({.title = "ENEMIES", .dataFile = "creep.xml", .keys = kKeys}) {
    for (int page = 0; page < kPageCount; ++page) {
        pages_[page] = add(Layer::create(), 2);
        pages_[page]->setVisible(page == 0);
        for (int place = 0; place < kPerPage; ++place) {
            // Entries are numbered on across the pages: place 5 of page 2 is entry 2 * 16 + 5 =
            // 37.
            addEntry(EnemyDesc::createEnemyDesc(page * kPerPage + place), *pages_[page], place);
        }
    }
    addPager();
}

void Enemy::addPager() {
    const auto [width, height] = screenSize();
    const Pager::Layout layout{.pageCount = kPageCount,
                               .y = height / 7,
                               .previousX = width * 0.2f,
                               .numberX = width * 0.3f,
                               .nextX = width * 0.4f,
                               .font = kHandFont,
                               .pressedArrow = "encyclopedia_tow_creep_arrow_0003.png"};
    add(Pager::create(layout, [this](int page) { turnTo(page); }), 2);
}

void Enemy::turnTo(int page) {
    for (Node* other : pages_) other->setVisible(other == pages_[page]);
    // The frame marks a thumbnail on the page that was left, and would otherwise hang over the new
    // one.
    hideSelectionFrame();
}

} // namespace vortland
