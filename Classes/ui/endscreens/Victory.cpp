/*
 * Plays the victory screen as a timed sequence: the badge grows, the two buttons slide down one
 * after the other, and then the stars and the gnome with the gem count appear. The parts that the
 * sequence moves are created beforehand, hidden or small, while the stars are made when their turn
 * comes. Leaving by either button may pass through an ad break first.
 */
#include "Classes/ui/endscreens/Victory.h"

#include "Classes/battle/SoundManager.h"
#include "Classes/ui/MenuParts.h"
#include "Classes/ui/Navigation.h"
#include "engine/core/Text.h"
#include "engine/motion/Actions.h"
#include "engine/scene/Director.h"
#include "engine/store/Store.h"

namespace vortland {
namespace {

/// Everything on this screen moves to one beat, in seconds.
constexpr float kBeat = 0.5f;
// Restart starts where Continue comes to rest, 240 below the centre point, and slides on to 335.
constexpr float kContinueBelowCentre = 240;
constexpr float kRestartBelowCentre = 335;

// Results 4 and 5 give no stars, as does anything else outside 1 to 3.
int starsOf(int result) {
    return result >= 1 && result <= 3 ? result : 0;
}

const char* badgeOf(int result) {
    if (result == 5) return "victoryBadges_0004.png";
    if (result == 4) return "victoryBadges_0003.png";
    return starsOf(result) > 0 ? "victoryBadges_0002.png" : "victoryBadges_0001.png";
}

void onContinueAfterAd() {
    goFromBattleToMap();
}

void onRestartAfterAd(int level, int mode) {
    goToBattle(level, mode);
}

// An even stored number leads through the ad break and an odd one leaves directly. The number is
// only read here.
void leaveBy(std::function<void()> way) {
    store().getInt("VictoryGameAdNum") % 2 == 0 ? afterAdBreak(std::move(way)) : way();
}

} // namespace

void Victory::initVictory(int result, int gems) {
    addDimmer(-1);
    centrePoint_ = screenSize().at(0.5f, 0.7f);
    // From the bottom up, so that each button comes out from behind the one above it.
    restartItem_ = addHiddenButton({"button_restart_0001.png", "button_restart_0002.png"}, kContinueBelowCentre,
                                   [this] { OnRestartTouch(); });
    continueItem_ = addHiddenButton({"button_continue_0001.png", "button_continue_0002.png"}, 0, OnContinueTouch);
    badge_ = addPicture(*this, badgeOf(result), centrePoint_, 1);
    badge_->setScale(0.2f);
    addGnome(gems);

    // With a beat of 0.5 s the badge starts at 0, Continue at 0.5, Restart at 1, and the stars and
    // gems together at 1.5.
    run(sequence(call([this] { VSpriteAnimation(); }), delay(kBeat), call([this] { CItemAnimation(); }), delay(kBeat),
                 call([this] { RItemAnimation(); }), delay(kBeat), call([this, result] { showStar(result); }),
                 call([this] { showGems(); })));
    SoundManager::playQuestCompleted();
}

MenuItem* Victory::addHiddenButton(MenuItem::Face face, float below, std::function<void()> action) {
    MenuItem* item = addButton(*this, std::move(face), centrePoint_ - Point{0, below}, 1, std::move(action));
    item->setVisible(false);
    return item;
}

void Victory::addGnome(int gems) {
    constexpr Point kUnits{180, 50};
    constexpr Point kToNextDigit{-20, 10};
    gemsGnome_ = addPicture(*this, "win_Gnome.png", screenSize().centre() + Point{0, 100});
    gemsGnome_->setVisible(false);
    Point place = kUnits;
    // Digits are peeled off from the units leftwards, with at least two shown: 7 gives 7 then 0,
    // which reads 07, and 125 gives 5, 2, 1.
    for (int shown = 0; shown < 2 || gems > 0; ++shown, gems /= 10, place += kToNextDigit) {
        addPicture(*gemsGnome_, filledIn("win_Gnome_Numbers_000%d.png", gems % 10), place);
    }
}

void Victory::VSpriteAnimation() {
    badge_->run(scaleTo(kBeat, 1));
}

void Victory::CItemAnimation() {
    continueItem_->run(sequence(show(), moveTo(kBeat, centrePoint_ - Point{0, kContinueBelowCentre})));
}

void Victory::RItemAnimation() {
    restartItem_->run(sequence(show(), moveTo(kBeat, centrePoint_ - Point{0, kRestartBelowCentre})));
}

void Victory::showStar(int result) {
    constexpr float kSpacing = 50;
    const int stars = starsOf(result);
    for (int i = 0; i < stars; ++i) {
        // Centres the row whatever the number of stars: three stand at -50, 0 and 50, two at -25
        // and 25.
        const Point offset{static_cast<float>(2 * i - (stars - 1)) * kSpacing / 2, -100};
        Sprite* star = addPicture(*this, "victoryStars_star_0001.png", centrePoint_ + offset, 3);
        star->setScale(0);
        // One star per beat: the third waits 1 s and is full size after 1.5 s.
        star->run(sequence(delay(static_cast<float>(i) * kBeat), scaleTo(kBeat, 1)));
    }
}

void Victory::showGems() {
    gemsGnome_->run(sequence(show(), moveBy(2 * kBeat, {300, 0})));
}

void Victory::OnContinueTouch() {
    leaveBy(onContinueAfterAd);
}

void Victory::OnRestartTouch() {
    // Level and mode are copied, so that the restart does not depend on this screen still being
    // there after the ad.
    leaveBy([level = level, mode = difficult] { onRestartAfterAd(level, mode); });
}

} // namespace vortland
