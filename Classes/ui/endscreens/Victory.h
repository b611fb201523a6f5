#pragma once

#include "Classes/ui/endscreens/BattleOverlay.h"
#include "engine/scene/Menu.h"

namespace vortland {

/// The victory: a badge, its stars and the gems won. The battle has already saved them.
class Victory final : public BattleOverlay {
public:
    /// `result` is 1 to 3 stars, or 4 or 5 for the two harder modes.
    static Victory* createVictory(int result, int gems) {
        return makeWith<Victory>(&Victory::initVictory, result, gems);
    }

private:
    void initVictory(int result, int gems);
    MenuItem* addHiddenButton(MenuItem::Face face, float below, std::function<void()> action);
    void addGnome(int gems);

    void VSpriteAnimation();
    void CItemAnimation();
    void RItemAnimation();
    void showStar(int result);
    void showGems();

    static void OnContinueTouch();
    void OnRestartTouch();

    Point centrePoint_;
    Sprite* badge_ = nullptr;
    Sprite* gemsGnome_ = nullptr;
    MenuItem* continueItem_ = nullptr;
    MenuItem* restartItem_ = nullptr;
};

} // namespace vortland
