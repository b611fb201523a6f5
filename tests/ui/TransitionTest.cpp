/*
 * Steps through one door transition of three seconds and checks it before the swap, after the
 * swap, shortly before the end and just past it.
 */
#include "Classes/ui/TransitionGame.h"
#include "engine/assets/Assets.h"
#include "tests/ui/MenuStage.h"

namespace vortland {
namespace {

TEST(Doors, SwapTheScenesWhileTheyCoverTheScreen) {
    MenuStage stage({.window = {1280, 640}});
    stage.launchToMap();
    // Drops the sounds made on the way to the map, so that only these doors are counted.
    stage.sounds().started.clear();
    // The references keep both scenes alive, so they can still be examined once the director has
    // moved on.
    const Ref<Scene> from = director().scene();
    const Ref<Scene> to = Scene::create();
    stage.show(TransitionGame::createWithRenderTexture(3, to, assets().frame("logo.png")->texture));
    const std::vector<Sprite*> doors = stage.pictures("transitionDoor.png");
    ASSERT_EQ(doors.size(), 2u);

    stage.advance(0.9);
    EXPECT_TRUE(from->isVisible() && !to->isVisible());
    EXPECT_TRUE(stage.sounds().heard("GUITransitionOpen.wav") && !stage.sounds().heard("GUITransitionClose.wav"));

    stage.advance(1);
    EXPECT_TRUE(!from->isVisible() && to->isVisible());
    EXPECT_EQ(stage.sounds().count("GUITransitionClose.wav"), 1);
    // At 1.9 seconds the doors meet without a gap and reach both edges, which hides the swap.
    EXPECT_NEAR(doors[0]->bounds().left(), 0, 0.01);
    EXPECT_NEAR(doors[0]->bounds().right(), doors[1]->bounds().left(), 0.01);
    EXPECT_NEAR(doors[1]->bounds().right(), 1280, 0.01);

    stage.advance(1);
    EXPECT_TRUE(director().isChangingScene());
    stage.advance(0.2);
    EXPECT_EQ(director().scene(), to.get());
}

} // namespace
} // namespace vortland
