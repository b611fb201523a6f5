// The upgrade tree, where stars are spent. What is bought is recorded for all save slots, and no battle reads it.
#pragma once

#include "Classes/ui/upgrades/UpgradeKinds.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace vortland {

class Icons;

class Upgrades final : public Layer {
public:
    static Scene* createScene() { return Scene::holding(create()); }
    static Upgrades* create() { return make<Upgrades>(); }

private:
    void init() override;
    void addTreePanel();
    void addLine(int line);
    void addInfoPanel();
    void addButtons();

    /// Gives every upgrade the status that follows from the store and the stars left.
    void initalState();
    /// Stores every upgrade as not bought.
    void initalOriginalSta();
    void select(Icons* upgrade);
    void showBuyBut(const Icons* upgrade);
    void onIconTouchBegan(Icons* upgrade) { select(upgrade); }
    void onBuyButTouchEnded();
    void resetStaEnded();
    static void onConfirmTouchEnded();
    void setStarsLeft(int stars);

    int totalStars_ = 0;
    int starsLeft_ = 0;
    std::array<std::array<Icons*, kUpgradeLevels>, kUpgradeLines> lines_{};
    Icons* selected_ = nullptr;
    Label* starsLabel_ = nullptr;
    Label* costLabel_ = nullptr;
    Label* titleLabel_ = nullptr;
    Label* descriptionLabel_ = nullptr;
    Sprite* picture_ = nullptr;
    Sprite* buyButton_ = nullptr;
};

} // namespace vortland
