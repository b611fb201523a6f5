// The panels that slide up from the HUD's lower edge.
#pragma once

#include "Classes/defence/towers/TowerKinds.h"
#include "engine/scene/Sprite.h"

namespace vortland {

class BaseMonster;
class Label;

/// A portrait and a name, followed by values that each have an icon.
class InfoLayer : public Sprite {
public:
    InfoLayer(std::string_view portraitFrame, std::string name);

protected:
    Label* addValue(std::string_view iconFrame, float iconX, std::string text, float textX);

private:
    Label* addLabel(std::string text, float size, float x);

    Sprite* background_;
};

class TowerInfoLayer final : public InfoLayer {
public:
    static TowerInfoLayer* createTowerInfoLayer(TowerType type) { return make<TowerInfoLayer>(type); }
    explicit TowerInfoLayer(TowerType type);

private:
    void setTowerInfo(TowerType type);
};

/// Follows its monster's hit points, and removes itself when they are gone.
class MonsterInfoLayer final : public InfoLayer {
public:
    static MonsterInfoLayer* createMonsterInfoLayer(BaseMonster* monster) { return make<MonsterInfoLayer>(monster); }
    explicit MonsterInfoLayer(BaseMonster* monster);

private:
    void setMonsterInfo();
    void updateMonsterHp();

    Weak<BaseMonster> monster_;
    Label* hpLabel_ = nullptr;
};

} // namespace vortland
