#pragma once

#include "Classes/battle/BaseMap.h"

namespace vortland {

/// Gives the class `Self` its level's plan and its factory.
template <class Self, int kLevel>
class LevelOf : public BaseMap {
public:
    /// Null, with the reason logged, when the level's files cannot be played.
    static Self* createGame(int mode) { return makeWith<Self>(&BaseMap::initWithDifficulty, mode); }

    LevelOf() : BaseMap(kLevel) {}
};

class Level1 final : public LevelOf<Level1, 1> {};
class Level2 final : public LevelOf<Level2, 2> {};
class Level3 final : public LevelOf<Level3, 3> {};
class Level6 final : public LevelOf<Level6, 6> {};
class Level8 final : public LevelOf<Level8, 8> {};
class Level9 final : public LevelOf<Level9, 9> {};
class Level11 final : public LevelOf<Level11, 11> {};
class Level12 final : public LevelOf<Level12, 12> {};
/// Not part of the campaign: it has no files.
class Level13 final : public LevelOf<Level13, 13> {};

/// Waits under a black cover until the intro comic is over.
class Level0 final : public LevelOf<Level0, 0> {
public:
    void startAfterStory();

private:
    void addOrnament() override;
    void setScene() override;
    void arrived() override;

    Node* eventNode_ = nullptr;
};

/// The first wave breaks out of the ship.
class Level4 final : public LevelOf<Level4, 4> {
private:
    void addOrnament() override;
    void waveEvent() override;

    Sprite* eventNode_ = nullptr;
};

/// The great door opens for the second wave.
class Level5 final : public LevelOf<Level5, 5> {
private:
    void addOrnament() override;
    void setScene() override;
    void waveEvent() override;
    void beforeBoss();
    void eyeEffect();
    void stonesEffect();

    Sprite* eventNode_ = nullptr;
};

class Level7 final : public LevelOf<Level7, 7> {
private:
    void addOrnament() override;
};

/// The boss's tower wakes with the first wave.
class Level10 final : public LevelOf<Level10, 10> {
private:
    void addOrnament() override;
    void setScene() override;
    void waveEvent() override;

    Sprite* eventNode_ = nullptr;
};

} // namespace vortland
