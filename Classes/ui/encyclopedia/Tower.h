#pragma once

#include "Classes/ui/encyclopedia/Book.h"

namespace vortland {

class TowerDesc final : public BookEntry {
public:
    static TowerDesc* createTowerDesc(int index) {
        return makeWith<TowerDesc>(&TowerDesc::myinit, "encyclopedia_tower_thumbs_01%02d.png",
                                   "encyclopedia_tower_01%02d.png", index);
    }
};

/// The book of towers: all twenty on one page.
class Tower final : public Book {
public:
    static Scene* createScene() { return Scene::holding(create()); }
    static Tower* create() { return make<Tower>(); }
    Tower();
};

} // namespace vortland
