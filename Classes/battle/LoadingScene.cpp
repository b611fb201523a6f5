/*
 * Puts up a picture, then loads music, effects, sprite sheets and animations in one go and moves
 * on to the title. The loading is started by a timer instead of directly, so that the scene can be
 * finished first. What is loaded goes into shared services, not into the layer, and so outlives
 * this scene.
 */
#include "Classes/battle/LoadingScene.h"

#include "Classes/battle/MyAnimation.h"
#include "Classes/ui/title/WelcomeScene.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"

namespace vortland {
namespace {

// Music and effects are kept in separate tables because the audio service preloads them through
// different calls. A track missing here is simply not preloaded by this scene.
constexpr std::string_view kMusic[] = {"sound/savage_music_theme.wav", "sound/savage_music_desert_battle.wav",
                                       "sound/Map_Theme_1.wav"};

// clang-format off
constexpr std::string_view kEffects[] = {
    "sound/Sound_GUIButtonCommon.wav", "sound/Sound_GUIOpenTowerMenu.wav", "sound/GUITransitionClose.wav",
    "sound/GUITransitionOpen.wav", "sound/Archer_Ready.wav", "sound/Artillery_Ready.wav", "sound/Mage_Ready.wav",
    "sound/Barrack_Ready.wav", "sound/Sound_WaveIncoming.wav", "sound/Sound_WinStars.wav", "sound/Sound_LooseLife.wav",
    "sound/Sound_NextWaveReady.wav", "sound/Sound_TowerBuilding.wav", "sound/Sound_TowerOpenDoor.wav",
    "sound/Sound_TowerSell.wav", "sound/Sound_TowerUpgrade.wav", "sound/Sound_VictoryCheer.wav",
    "sound/Sound_ArrowHit2.wav", "sound/Sound_ArrowHit3.wav", "sound/Sound_ArrowRelease3.wav",
    "sound/Sound_ArrowRelease2.wav", "sound/Sound_Bomb1.wav", "sound/Sound_MageShot.wav",
    "sound/Sound_QuestCompleted.wav", "sound/Sound_QuestFailed.wav", "sound/Sound_FireballUnleash.wav",
    "sound/Sound_FireballHit.wav", "sound/Archer_Taunt1.wav", "sound/Archer_Taunt2.wav", "sound/Barrack_Taunt1.wav",
    "sound/Barrack_Taunt2.wav", "sound/Mage_Taunt1.wav", "sound/Mage_Taunt2.wav", "sound/Barrack_Move.wav",
    "sound/Artillery_Taunt1.wav", "sound/Artillery_Taunt2.wav", "sound/crossbow_eagle.wav",
    "sound/crossbow_multishot.wav", "sound/crossbow_taunt_ready.wav", "sound/axlethrower_totem_vanish.wav",
    "sound/axlethrower_totem_weakness.wav", "sound/axlethrower_totem_spirits.wav", "sound/axlethrower_taunt_totem1.wav",
    "sound/dwaarp_attack.wav", "sound/dwaarp_drillIn.wav", "sound/dwaarp_drillOut.wav", "sound/dwaarp_lavaSmash.wav",
    "sound/mecha_dropoil.wav", "sound/mecha_spawn.wav", "sound/mecha_taunt_ready.wav", "sound/mecha_walk.wav",
    "sound/archmage_attack.wav", "sound/archmage_precharge.wav", "sound/archmage_taunt_ready.wav",
    "sound/archmage_twister.wav", "sound/necromancer_attack.wav", "sound/necromancer_deathknight_taunt_2.wav",
    "sound/necromancer_taunt_dknight.wav", "sound/necromancer_taunt_ready.wav", "sound/assassin_taunt_ready.wav",
    "sound/Reinforcements_Event2.wav", "sound/inapp_cash.wav", "sound/inapp_freeze.wav", "sound/inapp_hearts.wav",
    "sound/Sound_RallyPointPlaced.wav", "sound/earthquake_taunt_ready.wav", "sound/boss_efreeti_clapping.wav",
    "sound/boss_efreeti_death.wav", "sound/boss_efreeti_evillaugh.wav", "sound/boss_mono_chestdrum.wav",
    "sound/boss_mono_chimps_1.wav", "sound/boss_mono_chimps_2.wav", "sound/boss_mono_chimps_3.wav",
    "sound/boss_mono_death.wav",
};

/// Each level loads its own sheets besides.
constexpr std::string_view kSheets[] = {
    "mainmenu_spritesheet_32_1-hd.plist", "mainmenu_spritesheet_32_2-hd.plist", "map_spritesheet_16_a-hd.plist",
    "ingame_gui-hd.plist", "common_spritesheet_16_a_2-hd.plist", "map_spritesheet_16_a_3-hd.plist",
    "map_spritesheet_32_2-hd.plist", "map_spritesheet_16_na-hd.plist", "map_spritesheet_32-hd.plist", "towers-hd.plist",
    "common_spritesheet_16_na_2_IPAD2-hd.plist", "common_spritesheet_32-hd.plist",
    "gui_menu_sprite_campaign_32-hd.plist", "gui_menu_sprite_iron_32-hd.plist", "gui_menu_sprite_heroic_32-hd.plist",
    "common_spritesheet_16_na-hd.plist", "map_spritesheet_16_na_2-hd.plist", "cinematics_comic1-hd.plist",
    "enemies_desert_3-hd.plist", "enemies_desert-hd.plist", "enemies_jungle-hd.plist", "enemies_jungle_2-hd.plist",
};
// clang-format on

} // namespace

void LoadingScene::init() {
    // The file holds the picture on its side, so it is turned by a quarter to stand upright on the
    // screen.
    addAt(Sprite::fromFile("Default@2x2.png"), screenSize().centre())->setRotation(-90);
    // Even with no delay, the timer lets init return first. Called directly, logic would load
    // everything and replace the scene while this layer was still being made. As logic is static,
    // the timer needs no pointer to the layer.
    after(0, logic);
}

void LoadingScene::logic() {
    // Loading runs to its end before the next line, so the title and the scenes after it find
    // these assets in place.
    loadSouce();
    director().replaceScene(WelcomeScene::createScene());
}

// Touches no member of the layer, so it can also be called without a loading scene on stage. The
// order of its steps matters only where the animations follow the sheets.
void LoadingScene::loadSouce() {
    for (const std::string_view track : kMusic) audio().preloadMusic(track);
    audio().setEffectsVolume(1);
    for (const std::string_view effect : kEffects) audio().preloadEffect(effect);
    // The sheets must come before the animations below, which are put together from frames looked
    // up by name.
    for (const std::string_view sheet : kSheets) assets().loadSheet(sheet);
    // The jungle and desert sets leave out the underground kinds and the two bosses, which have
    // init functions of their own.
    MyAnimation::init_jungle();
    MyAnimation::init_desert();
    MyAnimation::init();
}

} // namespace vortland
