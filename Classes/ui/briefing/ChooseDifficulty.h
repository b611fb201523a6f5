// A level's briefing: an open journal with the map, the badges earned, and a bookmark for each mode.
#pragma once

#include "Classes/battle/GameManager.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"

#include <array>

namespace vortland {

class ChooseDifficulty final : public Layer {
public:
    static Scene* createSceneWithLevel(int level);

private:
    void init() override;
    void initWithLevel(int level);
    void addModeToggles();
    Label* addWriting(float top, float size, Colour colour);
    void setBadges(int result);

    /// A bookmark has been chosen.
    void starMenuCallback(int mode);
    void showModeTexts();
    void menuCallnext();

    int level_ = 0;
    int mode_ = 0;
    std::array<MenuItem*, kModeCount> toggles_{};
    /// The title, then each mode's subtitle, then each mode's description.
    std::vector<std::string> texts_;
    Label* blueLabel_ = nullptr;
    Label* blackLabel_ = nullptr;
};

} // namespace vortland
