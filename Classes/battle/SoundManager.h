/*
 * Maps game events to sound files, so that callers name an event and the file paths stay in one
 * place. Each public play method passes a fixed path to playMusic() or playEffect(), and these two
 * consult the store at the time of the call. The class has only static members and keeps no state
 * of its own, so a changed switch needs no notice to this class before the next sound.
 */
#pragma once

#include <string_view>

namespace vortland {

/// The two switches in the store, shared by all save slots: 1 is on, which is also the default, and 0 is off.
constexpr std::string_view kMusicSwitchKey = "backmusic";
// The text of a key is what the setting is stored under. With another text the lookup would miss a
// saved choice and fall back to the default.
constexpr std::string_view kEffectsSwitchKey = "backeffect";

/// Names every sound of the game by its event. The player's two switches are read anew for each sound.
class SoundManager final {
public:
    // True only for a stored 1, so any other number silences the effects. The music switch is
    // tested the other way round: only a stored 0 pauses a track.
    static bool cheakEffectState();

    // A track plays once. With the music switched off it is started and left paused, ready for the switch.
    static void playWelcomeBackMusic() { playMusic("sound/savage_music_theme.wav"); }
    // The track methods are static and take no arguments, so each fits the plain function pointer
    // LevelPlan::playMusic. A parameter, even one with a default, would change the type and break
    // that.
    static void playGameTheme1() { playMusic("sound/Map_Theme_1.wav"); }
    static void playDesertBattle() { playMusic("sound/savage_music_desert_battle.wav"); }
    static void playJungleBattle() { playMusic("sound/savage_music_jungle_battle.wav"); }

    // Menus, waves and rings
    static void playClickEffect() { playEffect("sound/Sound_GUIButtonCommon.wav"); }
    static void playIncomingWave() { playEffect("sound/Sound_WaveIncoming.wav"); }
    static void playNextWaveReady() { playEffect("sound/Sound_NextWaveReady.wav"); }
    static void playQuestCompleted() { playEffect("sound/Sound_QuestCompleted.wav"); }
    static void playQuestFailed() { playEffect("sound/Sound_QuestFailed.wav"); }
    static void playWinStars() { playEffect("sound/Sound_WinStars.wav"); }
    static void playTowerMenu() { playEffect("sound/Sound_GUIOpenTowerMenu.wav"); }
    static void playTowerBuilding() { playEffect("sound/Sound_TowerBuilding.wav"); }
    static void playTowerUpdate() { playEffect("sound/Sound_TowerUpgrade.wav"); }
    static void playTowerSell() { playEffect("sound/Sound_TowerSell.wav"); }
    // Level4 plays this with its first wave, just before the ship's door starts to open.
    static void playShipOpen() { playEffect("sound/ship_path_break.wav"); }

    // The arrow line
    static void playArrowRelease() { playEffect("sound/Sound_ArrowRelease2.wav"); }
    // The two shoot methods play the hit sounds, whereas playArrowRelease() plays the one for
    // letting go. The file numbers run one ahead: 1 plays Hit2 and 2 plays Hit3.
    static void playArrowShoot1() { playEffect("sound/Sound_ArrowHit2.wav"); }
    static void playArrowShoot2() { playEffect("sound/Sound_ArrowHit3.wav"); }
    // The plain ready call plays the Ready file, while numbers 2 and 3 play Taunt1 and Taunt2, so
    // the file number is one behind the method's. The artillery, barracks and mage lines follow
    // the same scheme.
    static void playArcherReady() { playEffect("sound/Archer_Ready.wav"); }
    static void playArcher2Ready() { playEffect("sound/Archer_Taunt1.wav"); }
    static void playArcher3Ready() { playEffect("sound/Archer_Taunt2.wav"); }
    static void playCrossbowReady() { playEffect("sound/crossbow_taunt_ready.wav"); }
    static void playCrossbowMultishot() { playEffect("sound/crossbow_multishot.wav"); }
    static void playCrossbowEagle() { playEffect("sound/crossbow_eagle.wav"); }
    static void playTotemReady() { playEffect("sound/axlethrower_taunt_totem1.wav"); }
    // Plays the file for a vanishing totem, so listen to it before using the call for another
    // event.
    static void playTotemShot() { playEffect("sound/axlethrower_totem_vanish.wav"); }
    static void playTotemSpirits() { playEffect("sound/axlethrower_totem_spirits.wav"); }
    static void playTotemWeakness() { playEffect("sound/axlethrower_totem_weakness.wav"); }

    // The artillery line
    static void playArtilleryReady() { playEffect("sound/Artillery_Ready.wav"); }
    static void playArtillery2Ready() { playEffect("sound/Artillery_Taunt1.wav"); }
    static void playArtillery3Ready() { playEffect("sound/Artillery_Taunt2.wav"); }
    static void playBomb() { playEffect("sound/Sound_Bomb1.wav"); }
    static void playEarthquakeReady() { playEffect("sound/earthquake_taunt_ready.wav"); }
    // The earthquake methods draw on two families of file names: the ready call uses an earthquake
    // file, and the other four use dwaarp files.
    static void playEarthquakeHit() { playEffect("sound/dwaarp_attack.wav"); }
    static void playEarthquakeDrillin() { playEffect("sound/dwaarp_drillIn.wav"); }
    static void playEarthquakeDrillOut() { playEffect("sound/dwaarp_drillOut.wav"); }
    static void playEarthquakeLava() { playEffect("sound/dwaarp_lavaSmash.wav"); }
    static void playMechReady() { playEffect("sound/mecha_taunt_ready.wav"); }
    static void playMechLoading() { playEffect("sound/mecha_spawn.wav"); }
    static void playMechWalk() { playEffect("sound/mecha_walk.wav"); }
    static void playMechShit() { playEffect("sound/mecha_dropoil.wav"); }

    // The barracks line
    static void playBarrackReady() { playEffect("sound/Barrack_Ready.wav"); }
    static void playBarrack2Ready() { playEffect("sound/Barrack_Taunt1.wav"); }
    static void playBarrack3Ready() { playEffect("sound/Barrack_Taunt2.wav"); }
    static void playBarrackOpendoor() { playEffect("sound/Sound_TowerOpenDoor.wav"); }
    static void playBarrackMove() { playEffect("sound/Barrack_Move.wav"); }
    // Plays a ready taunt, although the method is named for a move; playBarrackMove() has a
    // separate move file.
    static void playAssassinMove() { playEffect("sound/assassin_taunt_ready.wav"); }

    // The mage line
    static void playMageTowerReady() { playEffect("sound/Mage_Ready.wav"); }
    static void playMageTower2Ready() { playEffect("sound/Mage_Taunt1.wav"); }
    static void playMageTower3Ready() { playEffect("sound/Mage_Taunt2.wav"); }
    static void playMageTowerShot() { playEffect("sound/Sound_MageShot.wav"); }
    static void playArchmageReady() { playEffect("sound/archmage_taunt_ready.wav"); }
    static void playArchmagePrecharge() { playEffect("sound/archmage_precharge.wav"); }
    static void playArchmageShot() { playEffect("sound/archmage_attack.wav"); }
    static void playArchmageTwister() { playEffect("sound/archmage_twister.wav"); }
    static void playNecTowerReady() { playEffect("sound/necromancer_taunt_ready.wav"); }
    static void playNecShot() { playEffect("sound/necromancer_attack.wav"); }
    // The two DK calls play different files, and the file names do not mirror the method names:
    // this one plays taunt_2 and playDKReady() plays taunt_dknight.
    static void playDKTaunt() { playEffect("sound/necromancer_deathknight_taunt_2.wav"); }
    static void playDKReady() { playEffect("sound/necromancer_taunt_dknight.wav"); }

    // Powers and backpack items
    static void playFireballUnleash() { playEffect("sound/Sound_FireballUnleash.wav"); }
    static void playFireballHit() { playEffect("sound/Sound_FireballHit.wav"); }
    static void playReinforcement() { playEffect("sound/Reinforcements_Event2.wav"); }
    static void playFreeze() { playEffect("sound/inapp_freeze.wav"); }
    static void playRallyPointPlaced() { playEffect("sound/Sound_RallyPointPlaced.wav"); }
    static void playCash() { playEffect("sound/inapp_cash.wav"); }
    static void playHearts() { playEffect("sound/inapp_hearts.wav"); }

    // Bosses
    static void playEfreetiLaugh() { playEffect("sound/boss_efreeti_evillaugh.wav"); }
    static void playEfreetiClap() { playEffect("sound/boss_efreeti_clapping.wav"); }
    static void playEfreetiDeath() { playEffect("sound/boss_efreeti_death.wav"); }
    static void playChestdrum() { playEffect("sound/boss_mono_chestdrum.wav"); }
    static void playChimps_1() { playEffect("sound/boss_mono_chimps_1.wav"); }
    static void playChimps_2() { playEffect("sound/boss_mono_chimps_2.wav"); }
    static void playChimps_3() { playEffect("sound/boss_mono_chimps_3.wav"); }
    static void playMonoDeath() { playEffect("sound/boss_mono_death.wav"); }

private:
    // Starts the track before looking at the switch, because a track that was never started could
    // not be resumed later.
    static void playMusic(std::string_view file);
    // Both helpers are private, so a new sound needs a named method above. The paths passed here
    // are string literals, which live as long as the program, so the view stays valid.
    static void playEffect(std::string_view file);
};

} // namespace vortland
