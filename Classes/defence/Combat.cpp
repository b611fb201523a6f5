/*
 * Picks the nearest monster that a search accepts, and takes a blow's damage from a monster's
 * health.
 */
#include "Classes/defence/Combat.h"

#include "Classes/battle/HpBar.h"

namespace vortland {

Pick findNearest(const Search& search) {
    Pick pick;
    float best = search.range;
    for (BaseMonster* monster : GameManager::getInstance()->monsters) {
        const float away = distance(search.from, monster->location());
        // At equal distance the earlier monster stays.
        if (away >= best || !search.sort(*monster)) continue;
        // In whole points, a monster at 50.7 sets the mark to 50, so one at 50.3 does not replace
        // it.
        best = search.inWholePoints ? std::trunc(away) : away;
        pick = {monster, pick.improvements + 1};
    }
    return pick;
}

bool strike(BaseMonster& monster, const Blow& blow) {
    const float hp = hpAfter(monster.getCurrHp(), blow.damage - (blow.meetsArmor ? monster.getArmor() : 0));
    monster.setCurrHp(hp);
    monster.getHpBar()->showHp(hp, monster.getMaxHp());
    if (blow.drawsBlood) monster.getHurt();
    if (hp > 0) return false;
    blow.explodes ? monster.explosion() : monster.death();
    return true;
}

} // namespace vortland
