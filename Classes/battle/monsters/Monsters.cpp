/*
 * Gives three monsters behaviour of their own through the hooks of BaseMonster. Tremor ties its
 * health bar and its exposure to towers to the state it shows. A dying Immortal hands its path,
 * place and progress to a new Fallen, which walks on once its birth is over.
 */
#include "Classes/battle/monsters/Monsters.h"

#include "Classes/battle/HpBar.h"

namespace vortland {

void Tremor::init() {
    BaseMonster::init();
    setAttackByTower(false);
    getHpBar()->setVisible(false);
}

void Tremor::showState(MonsterState state) {
    const bool surfaced = state == stateAttackLeft || state == stateAttackRight;
    setAttackByTower(surfaced);
    getHpBar()->setVisible(surfaced);
    BaseMonster::showState(state);
}

void Immortal::showDeath(Ending) {
    vanish();
    Fallen::createMonster(getPointsVector(), location(), pointIndex())->enterBattle(*parent());
}

Fallen* Fallen::createMonster(Path path, Point position, int index) {
    Fallen* fallen = make<Fallen>();
    // Sets the route without starting the walk, as setOut() would, because the birth has to finish
    // first.
    fallen->setRoute(std::move(path), index);
    fallen->birth(position);
    return fallen;
}

void Fallen::birth(Point position) {
    monsterBody->setPosition(position);
    setMonsterZorder(static_cast<int>(position.y));
    setAttackable(false);
    beginPerformance();
    monsterBody->run(sequence(animateOwn("birth"), call([this] {
                                  setAttackable(true);
                                  endPerformance();
                                  runNextPoint();
                              })));
}

} // namespace vortland
