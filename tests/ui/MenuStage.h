#pragma once

#include "Classes/battle/GameManager.h"
#include "Classes/ui/worldmap/GameView.h"
#include "engine/store/Store.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>

namespace vortland {

/// A player who finds the way through the game's menus by their pictures.
class MenuStage final : public Stage {
public:
    using Stage::Stage;
    using Stored = std::map<std::string, int>;

    static void fill(const Stored& values) {
        for (const auto& [key, value] : values) store().setInt(key, value);
    }

    /// Those that are shown, in drawing order.
    std::vector<Sprite*> pictures(std::string_view frame) const {
        std::vector<Sprite*> found = all<Sprite>();
        std::erase_if(found, [&](Sprite* sprite) { return sprite->frameName() != frame || !sprite->isShown(); });
        return found;
    }

    int count(std::string_view frame) const { return static_cast<int>(pictures(frame).size()); }

    void tapOn(std::string_view frame) {
        const Node* picture = spriteShowing(frame);
        ASSERT_NE(picture, nullptr) << frame << " is not shown";
        tap(picture);
    }

    /// Waits out an ad break, the doors, and what slides in behind them.
    void settle() { advance(7); }

    void openSlotPanel() {
        advance(1.1);
        const Node* board = spriteShowing("menu_startchain_0001.png");
        ASSERT_NE(board, nullptr);
        tap(board->toWorld(board->size().at(0.5f, 0.3f)));
        advance(0.4);
    }

    /// From launch to the world map of slot 1.
    void launchToMap(const Stored& stored = {}) {
        fill(stored);
        launch();
        openSlotPanel();
        tapOn("mainmenu_saveslot_0001.png");
        ASSERT_TRUE(advanceUntil([this] { return first<GameView>() != nullptr; }));
    }

    /// The same, with the map's buttons in place.
    void launchToMapButtons(const Stored& stored = {}) {
        launchToMap(stored);
        advance(0.4);
    }
};

} // namespace vortland
