// To replay a failure, or to play for longer: VORTLAND_SEED=17 VORTLAND_MINUTES=60 endurance-tests --gtest_filter=…
#include "tests/support/RandomPlayer.h"

#include "Classes/battle/GameManager.h"
#include "Classes/battle/Reward.h"
#include "Classes/common/ads/AdLoadingLayerBase.h"
#include "Classes/icecream/SceneChain.h"
#include "Classes/icecream/bridges/MainThreadCall.h"
#include "Classes/icecream/opening/HomeLayer.h"
#include "Classes/ui/Navigation.h"
#include "Classes/ui/title/WelcomeScene.h"
#include "Classes/ui/worldmap/GameView.h"
#include "engine/assets/Files.h"
#include "engine/scene/Sprite.h"
#include "engine/store/Store.h"
#include "tests/endurance/Setting.h"

#include <gtest/gtest.h>

namespace vortland {
namespace {

// Lets a seeded random player loose on a whole app, then demands that it can still get home. Both
// apps share the loop in playLaunches and pass in their own bout and way home as member functions.
// The stage lives for one launch only, and bouts may use it only between its creation and its
// reset there.
class RandomPlay : public testing::Test {
protected:
    /// Each launch plays a few bouts. After every bout the player must be able to get home by the proper buttons.
    void playLaunches(App app, Size window, void (RandomPlay::*bout)(RandomPlayer&), bool (RandomPlay::*goHome)()) {
        constexpr int kBoutsPerLaunch = 4;
        // Counted on the director's clock, not in real time. It is checked only between launches,
        // so the last one may run over.
        double secondsLeft = 60.0 * setting("VORTLAND_MINUTES", 10);
        for (int seed = setting("VORTLAND_SEED", 1); secondsLeft > 0 && !HasFailure(); ++seed) {
            fmt::print("seed {}\n", seed);
            // Flushed at once, so that the seed can still be read if the launch crashes.
            std::fflush(stdout);
            // The same seed goes to the stage and to the player, which makes a launch repeatable
            // from the printed number.
            stage.emplace(StageSetup{.window = window, .seed = seed});
            stage->launch(app);
            RandomPlayer player(*stage, seed);
            for (int round = 0; round < kBoutsPerLaunch && !director().isQuitting(); ++round) {
                (this->*bout)(player);
                // Quitting the app is a proper ending too. The assertion leaves the function, so a
                // failure ends the whole run with its seed as the last one printed.
                ASSERT_TRUE(director().isQuitting() || (this->*goHome)()) << "no way home; seed " << seed;
            }
            // Must be read before the reset, while this launch's clock is still there.
            secondsLeft -= director().now();
            stage.reset();
        }
    }

    static bool isSettled() { return !director().isChangingScene() && !AdLoadingLayerBase::isShowing(); }

    /// Taps the first of the nodes that can be seen, and failing that presses the back key, until it is home.
    bool leaveThrough(const std::function<Node*(std::string_view)>& find, std::initializer_list<std::string_view> exits,
                      const std::function<bool()>& isHome) {
        for (int tries = 0; tries < 20; ++tries) {
            stage->advance(2.5);
            if (!stage->advanceUntil(isSettled)) return false;
            if (isHome() || director().isQuitting()) return true;
            // The order of the exits is a priority: the first name with a visible node wins,
            // wherever it is on the screen. A node whose centre lies outside the screen could not
            // be tapped and is skipped.
            const auto* exit = std::ranges::find_if(exits, [&](std::string_view name) {
                const Node* node = find(name);
                return node && node->isShown() && Rect{{}, screenSize()}.contains(Stage::centreOf(node));
            });
            exit == exits.end() ? stage->pressBack() : stage->tap(find(*exit));
        }
        return false;
    }

public:
    void gameBout(RandomPlayer& player) {
        // On the map, two of the three rolls set up a battle; otherwise the player goes on from
        // wherever it is.
        if (stage->first<GameView>() && player.roll(3) > 0) {
            const GameManager& game = *GameManager::getInstance();
            // The stored level may lie past the last one, hence the limit.
            saveVictory(std::min(store().getInt(game.newDownKey), kLevelCount - 1), {3, 700});
            for (int item = 0; item < kBackpackItemCount; ++item) store().setInt(game.shopKeyOf(item), 3);
            goToBattle(player.roll(kLevelCount), player.roll(kModeCount));
            stage->advance(2);
            // Added once the battle has had time to start, so that the player can afford many
            // towers.
            GameManager::getInstance()->gold += 5000;
        }
        player.play(20 + player.roll(150));
    }

    bool leaveToTheMap() {
        const auto topmost = [this](std::string_view frame) {
            Node* found = nullptr;
            // Does not stop at a match: several layers may show the same button, and the last in
            // stage order is taken as the one on top.
            for (Sprite* sprite : stage->all<Sprite>()) found = sprite->frameName() == frame ? sprite : found;
            return found;
        };
        return leaveThrough(topmost,
                            {"button_continue_0001.png", "options_buttons_0001.png", "comicContinue.png",
                             "hud_buttons_0001.png", "encyclopedia_tow_creep_close_0001.png",
                             "LevelSelect_Back_0001.png", "encyclopedia_button_close_0001.png"},
                            [this] { return stage->first<GameView>() || stage->first<WelcomeScene>(); });
    }

    void iceCreamBout(RandomPlayer& player) {
        constexpr std::array kScenes{"GetNeedLayer",   "MakeStep1Layer", "MakeStep2Layer",    "MakeStep3Layer",
                                     "MakeStep4Layer", "MakeStep5Layer", "MakeIcecreamLayer", "IceDecLayer",
                                     "IceOneDecLayer", "TakePhotoLayer"};
        // Jumps only from the home screen. If the last bout quit elsewhere, play simply continues
        // there.
        if (stage->first<HomeLayer>()) goToScene(kScenes[player.roll(kScenes.size())], SceneChange::atOnce);
        for (int spell = 0; spell < 6; ++spell) {
            player.play(5 + player.roll(30));
            const std::string picture = player.roll(3) > 0 ? files().find("hand.png")->string() : "";
            // Album and camera results arrive whatever scene is showing, asked for or not, and
            // each scene has to cope with them. Two of three rolls name a picture that exists.
            MainThreadCall::pushMesssage(player.roll(2) ? kAlbumResult : kPictureCaptured, picture);
        }
    }

    bool leaveToTheHomeScreen() {
        const auto named = [](std::string_view name) { return director().scene()->find(name); };
        // Where neither button can be seen, the back key has to lead home.
        return leaveThrough(named, {"btn_ok", "btn_yes"}, [this] { return stage->first<HomeLayer>(); });
    }

private:
    std::optional<Stage> stage;
};

TEST_F(RandomPlay, TheGame) {
    playLaunches(App::game, {1136, 640}, &RandomPlay::gameBout, &RandomPlay::leaveToTheMap);
}

TEST_F(RandomPlay, TheIceCreamMaker) {
    playLaunches(App::icecream, {640, 960}, &RandomPlay::iceCreamBout, &RandomPlay::leaveToTheHomeScreen);
}

} // namespace
} // namespace vortland
