/*
 * Builds the information bar for a selected tower or monster: a background strip with a portrait,
 * a name, and values beside their icons. Portraits and names come from fixed tables indexed by the
 * kind. A tower's values are fixed words from its table too, while a monster's are read from the
 * monster itself. The monster's bar refreshes its hit points on a timer and removes itself once
 * the monster is no longer alive.
 */
#include "Classes/ui/hud/InfoLayers.h"

#include "Classes/defence/Combat.h"
#include "Classes/ui/MenuParts.h"
#include "engine/core/Text.h"

namespace vortland {
namespace {

// The strip's parts share this height, so a layout differs only in its x values.
constexpr float kRowY = 25;

struct MonsterRow {
    int portrait;
    const char* name;
};

/// Indexed by `MonsterName`. The saurians have no rows.
constexpr MonsterRow kMonsterRows[] = {
    {27, "Thug"},     {31, "Executioner"}, {55, "Fallen"},     {28, "Immortal"},  {32, "Munra"},  {28, "Raider"},
    {36, "Scorpion"}, {35, "Tremor"},      {37, "WaspHornet"}, {38, "WaspQueen"}, {34, "Wolf"},   {40, "Boss_Efreeti"},
    {39, "Efreeti"},  {44, "Cabibal"},     {50, "Gorilla"},    {45, "Hunter"},    {46, "Priest"}, {48, "Magic"},
    {49, "Shield"},   {52, "WingRider"},   {68, "Sun Wukong"}, {67, "Offspring"},
};
// Stands in for kinds beyond the end of the table: a portrait and an empty name.
constexpr MonsterRow kUnknownMonster{29, ""};

/// Fixed words, which are not worked out from the towers' numbers.
struct TowerRow {
    // A number in the file name of the portrait, not an index; towers may share one, as the first
    // three do.
    int portrait;
    const char* name;
    const char* damage;
    const char* speed;
    const char* range;
};

/// Indexed by `TowerType`.
constexpr TowerRow kTowerRows[] = {
    {1, "ARCHER TOWER", "8", "AVERAGE", "SHORT"},
    {1, "MARKSMEN", "12", "FAST", "AVERAGE"},
    {1, "SHARPSHOOTER", "16", "FAST", "LONG"},
    {9, "CROSSBOW", "24", "FAST", "GREAT"},
    {10, "TOTEM TOWER", "24", "FAST", "GREAT"},
    {4, "BOMBARD", "20", "VERY SLOW", "SHOT"},
    {4, "ARTILLERY", "30", "VERY SLOW", "AVERAGE"},
    {4, "HOWITZER", "40", "VERY SLOW", "LONG"},
    {11, "DWAARP", "60", "VERY SLOW", "GREAT"},
    {12, "MECH", "30", "FAST", "GREAT"},
    {2, "MILITIA", "3", "NONE", "NONE"},
    {2, "FOOTMEN", "6", "NONE", "NONE"},
    {2, "KNIGHTS", "9", "NONE", "NONE"},
    {8, "ASSASSIN", "14", "NONE", "NONE"},
    {7, "TEMPLAR", "20", "NONE", "NONE"},
    {3, "MAGE", "15", "SLOW", "SHOT"},
    {3, "ADEPTE", "30", "SLOW", "AVERAGE"},
    {3, "WIZARD", "60", "SLOW", "LONG"},
    {6, "ARCHMAGE", "80", "SLOW", "GREAT"},
    {5, "NECROMANCER", "80", "SLOW", "GREAT"},
};

const MonsterRow& rowOf(const BaseMonster& monster) {
    const MonsterName kind = monster.getMonsterType();
    // The table has 22 rows, so kinds 0 to 21 have their own and higher ones fall back. A new kind
    // placed before the end of the enum needs its row at the same place, or the later ones shift.
    return kind < std::ssize(kMonsterRows) ? kMonsterRows[kind] : kUnknownMonster;
}

// Cuts the fraction off instead of rounding: 12.9 shows as 12, and 0.5 as 0.
std::string whole(float value) {
    return std::to_string(static_cast<int>(value));
}

std::string hpText(const BaseMonster& monster) {
    return whole(monster.getCurrHp()) + "/" + whole(monster.getMaxHp());
}

} // namespace

InfoLayer::InfoLayer(std::string_view portraitFrame, std::string name)
    : background_(addPicture(*this, "menu_bottom_bg.png")) {
    Sprite* rim = addPicture(*background_, "portraits_sc.png", {20, kRowY});
    addPicture(*rim, portraitFrame, rim->size().centre());
    addLabel(std::move(name), 20, 60);
}

Label* InfoLayer::addLabel(std::string text, float size, float x) {
    Label* label = background_->addAt(Label::create(std::move(text), {.font = kCardFont, .size = size}), {x, kRowY});
    // Anchored at the middle of the left edge, so that a longer text grows to the right and its
    // start stays beside the icon.
    label->setAnchor({0, 0.5f});
    return label;
}

Label* InfoLayer::addValue(std::string_view iconFrame, float iconX, std::string text, float textX) {
    addPicture(*background_, iconFrame, {iconX, kRowY});
    return addLabel(std::move(text), 18, textX);
}

// The type is used as an index without a check, so a new tower type needs a row in kTowerRows at
// its own place.
TowerInfoLayer::TowerInfoLayer(TowerType type)
    : InfoLayer(filledIn("portraits_towers_%04d.png", kTowerRows[type].portrait), kTowerRows[type].name) {
    setTowerInfo(type);
}

void TowerInfoLayer::setTowerInfo(TowerType type) {
    const TowerRow& row = kTowerRows[type];
    addValue("icon_0007.png", 300, row.damage, 325);
    addValue("icon_0008.png", 400, row.speed, 435);
    addValue("icon_0009.png", 570, row.range, 605);
}

// The base class is built from the monster before monster_ is set, so the rows are looked up
// through the parameter, which must not be null.
MonsterInfoLayer::MonsterInfoLayer(BaseMonster* monster)
    : InfoLayer(filledIn("portraits_sc_%04d.png", rowOf(*monster).portrait), rowOf(*monster).name), monster_(monster) {
    // Must come before the timer, whose updates write to the hit point label made here.
    setMonsterInfo();
    every(0.1f, [this] { updateMonsterHp(); });
}

// Keeps the hit point label for later updates. Force and armour are read once, so the bar goes on
// showing the values from when it was opened.
void MonsterInfoLayer::setMonsterInfo() {
    hpLabel_ = addValue("icon_0006.png", 280, hpText(*monster_), 305);
    addValue("icon_0007.png", 440, whole(monster_->getForce()), 475);
    addValue("icon_0004.png", 570, whole(monster_->getArmor()), 605);
}

void MonsterInfoLayer::updateMonsterHp() {
    // The check comes first, so that the hit points are read only from a living monster. Otherwise
    // the layer removes itself, at most about a tenth of a second after the death.
    isAlive(monster_) ? hpLabel_->setText(hpText(*monster_)) : remove();
}

} // namespace vortland
