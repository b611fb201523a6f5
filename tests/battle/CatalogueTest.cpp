/*
 * Animation sets are built into the shared assets and looked up by name, to check their frames,
 * their length and which of them remain after a release. A second part plays a sound and a piece
 * of music under different stored settings and asks the stage what was heard. Each test makes its
 * own Stage first, and the sets or settings must be in place before anything is looked up or
 * played.
 */
#include "Classes/battle/LoadingScene.h"
#include "Classes/battle/MyAnimation.h"
#include "Classes/battle/SoundManager.h"
#include "engine/assets/Assets.h"
#include "engine/store/Store.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>

namespace vortland {
namespace {

TEST(MyAnimationTest, RangesCountEitherWayAndMayEndOnARestingPose) {
    const Stage stage;
    LoadingScene::loadSouce();
    const struct {
        const char *name, *first, *last;
        std::size_t count;
        float seconds;
    } cases[] = {
        {"Thug_runleft", "desertThug_0001.png", "desertThug_0022.png", 22, 0.88f},
        {"WaspQueen_death", "wasp_queen_0043.png", "wasp_queen_0053.png", 11, 1.1f},
        {"level2_shoot_top", "tower_archer_lvl3_shooter_0011.png", "tower_archer_lvl3_shooter_0002.png", 9, 0.36f},
        {"MechsTower_layer3_r", "tower_mechs_layer3_0008.png", "tower_mechs_layer3_0001.png", 8, 0.32f},
    };
    for (const auto& [name, first, last, count, seconds] : cases) {
        const Animation* animation = assets().animation(name);
        ASSERT_EQ(animation->frames().size(), count) << name;
        EXPECT_EQ(animation->frames().front()->name, first);
        EXPECT_EQ(animation->frames().back()->name, last);
        EXPECT_FLOAT_EQ(animation->duration(), seconds) << name;
    }
    // These are looked up with findAnimation(), whose empty result stands for a missing name.
    for (const char* absent : {"WaspQueen_attack", "Elite_runup", "Boss_Efreeti_skill"})
        EXPECT_FALSE(assets().findAnimation(absent)) << absent;
}

TEST(MyAnimationTest, BossSetsAreBuiltWithoutTheirSheetsAndCanBeReleased) {
    const Stage stage;
    MyAnimation::init_BossEfreeti();
    MyAnimation::init_BossCanibal();
    ASSERT_TRUE(assets().findAnimation("Boss_Efreeti_cloud"));
    // No sheet was loaded, so the set is registered by name but its animations hold no frames.
    EXPECT_THAT(assets().findAnimation("Boss_Efreeti_cloud")->frames(), testing::IsEmpty());
    MyAnimation::release_BossEfreeti();
    MyAnimation::release_BossCanibal();
    for (const char* name :
         {"Boss_Efreeti_cloud", "Efreeti_death", "Boss_Canibal_skill", "CanibalBoos_Offspring_runup"}) {
        EXPECT_FALSE(assets().findAnimation(name)) << name;
    }
    // The release is partial: this one stays registered after the rest of its set has gone.
    EXPECT_TRUE(assets().findAnimation("Boss_Canibal_jump"));
}

TEST(SoundManagerTest, EffectsNeedExactlyOneAndOnlyZeroPausesTheMusic) {
    // The value 2 tells the two rules apart, since it silences the effect but lets the music run.
    for (const int setting : {0, 1, 2}) {
        Stage stage;
        store().setInt("backeffect", setting);
        store().setInt("backmusic", setting);
        SoundManager::playBomb();
        SoundManager::playJungleBattle();
        EXPECT_EQ(stage.sounds().heard("Sound_Bomb1.wav"), setting == 1);
        // The track is chosen under each setting, even when it is paused, so it is there to be
        // resumed.
        EXPECT_THAT(stage.sounds().music, testing::EndsWith("savage_music_jungle_battle.wav"));
        EXPECT_EQ(stage.sounds().musicPaused, setting == 0);
    }
}

} // namespace
} // namespace vortland
