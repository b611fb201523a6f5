#pragma once

#include "Classes/ui/encyclopedia/Book.h"

#include <array>

namespace vortland {

class EnemyDesc final : public BookEntry {
public:
    static EnemyDesc* createEnemyDesc(int index) {
        return makeWith<EnemyDesc>(&EnemyDesc::myinit, "encyclopedia_creep_thumbs_02%02d.png",
                                   "encyclopedia_creep_02%02d.png", index);
    }
};

/// The book of enemies: three pages of sixteen.
class Enemy final : public Book {
public:
    static Scene* createScene() { return Scene::holding(create()); }
    static Enemy* create() { return make<Enemy>(); }
    Enemy();

private:
    static constexpr int kPageCount = 3;

    void addPager();
    /// The right-hand page goes on showing the last choice.
    void turnTo(int page);

    std::array<Node*, kPageCount> pages_{};
};

} // namespace vortland
