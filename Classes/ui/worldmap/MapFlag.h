#pragma once

#include "engine/scene/Sprite.h"

#include <array>

namespace vortland {

/// A level's flag on the world map. It shows the level's best result, and opens its briefing.
class MapFlag final : public Sprite {
public:
    enum class Type { notWon, won, golden, winged };

    static MapFlag* createWithLevel(int level) { return makeWith<MapFlag>(&MapFlag::initWithLevel, level); }

    /// Changes the picture alone, to the one before or after the celebration. The golden types change nothing.
    void changeType(Type type);
    /// Empties the stars, for the celebration to fill.
    void setStarClose();
    void startSuccessAnimation();
    void startDropdownAnimation();

private:
    void initWithLevel(int level);
    void initStar();
    void addStar();
    void starAnimation();
    void setStarShine(int star);

    int level_ = 0;
    Type type_ = Type::notWon;
    int starsEarned_ = 0;
    Sprite* flag_ = nullptr;
    std::array<Sprite*, 3> stars_{};
};

} // namespace vortland
