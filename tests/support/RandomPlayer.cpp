/*
 * Plays at random from a seeded generator. play repeats act until the time is up or the program
 * quits, and act draws a number that picks one kind of input, followed by a short random pause.
 * Targets come from the sprites on screen at that moment. The generator is shared by every choice,
 * so adding, removing or reordering a roll changes all that follows for a given seed.
 */
#include "tests/support/RandomPlayer.h"

#include "engine/scene/Sprite.h"

namespace vortland {
namespace {

constexpr int kSecondFinger = 1;

} // namespace

void RandomPlayer::play(double seconds) {
    const double end = director().now() + seconds;
    while (director().now() < end && !director().isQuitting()) act();
    // Lifts a finger left down by useSecondFinger, so that a later play starts with it up.
    if (std::exchange(secondFingerIsDown_, false)) stage_.release(anywhere(), kSecondFinger);
}

void RandomPlayer::act() {
    // Out of 200: 60 are single taps, 40 repeated taps, 35 drags, and just one a trip to the
    // background. The target is drawn even for choices that don't use it.
    const int choice = roll(200);
    const Point target = onSomething();
    if (choice < 60) {
        stage_.tap(target);
    } else if (choice < 100) {
        for (int taps = 2 + roll(3); taps > 0; --taps) stage_.tap(target);
    } else if (choice < 110) {
        stage_.tap(anywhere());
    } else if (choice < 145) {
        const Point end = onSomething();
        stage_.drag(target, end, 1 + roll(12));
    } else if (choice < 155) {
        scribble(target, onSomething());
    } else if (choice < 170) {
        useSecondFinger();
    } else if (choice < 172) {
        stage_.pressBack();
    } else if (choice < 173) {
        stage_.goToBackground();
        stage_.comeToForeground();
    } else if (choice < 176) {
        stage_.draw();
    } else {
        stage_.step(roll(150));
    }
    // Half the time this is 0; otherwise it is 0 to 14.
    stage_.step(roll(2) * roll(15));
}

Point RandomPlayer::anywhere() {
    // Braced values are evaluated from left to right, so x takes the first roll and y the second.
    return screenSize().at({static_cast<float>(roll(1000)) / 1000, static_cast<float>(roll(1000)) / 1000});
}

/// Somewhere on a picture. Each frame name is as likely as any other, so that a hundred tiles don't outweigh a button.
Point RandomPlayer::onSomething() {
    // Sorted by name and not by address, so the same roll finds the same picture in every run.
    std::map<std::string_view, std::vector<Sprite*>> byPicture;
    for (Sprite* sprite : stage_.all<Sprite>()) {
        const bool isOnScreen = Rect{{}, screenSize()}.contains(Stage::centreOf(sprite));
        if (sprite->frame() && sprite->isShown() && isOnScreen) byPicture[sprite->frameName()].push_back(sprite);
    }
    if (byPicture.empty()) return anywhere();
    const auto& alike = std::next(byPicture.begin(), roll(static_cast<int>(byPicture.size())))->second;
    const Sprite* sprite = alike[roll(static_cast<int>(alike.size()))];
    // From 0.20 to 0.79 of each side, which keeps the point away from the picture's edges.
    const auto share = [this] { return static_cast<float>(20 + roll(60)) / 100; };
    return sprite->toWorld(sprite->size().at({share(), share()}));
}

void RandomPlayer::scribble(Point start, Point centre) {
    Point finger = start;
    stage_.press(finger);
    for (int moves = roll(400); moves > 0; --moves) {
        // As the count falls, the angle changes by 20 degrees a move, so 18 moves close a circle
        // around the centre.
        finger = Transform::placing(centre, static_cast<float>(-20 * moves))({30, 0});
        stage_.move(finger);
        if (roll(100) == 0) useSecondFinger();
    }
    stage_.release(finger);
}

void RandomPlayer::useSecondFinger() {
    // The first call only presses. A later one moves the finger and then lifts it two times out of
    // three.
    if (!std::exchange(secondFingerIsDown_, true)) return stage_.press(onSomething(), kSecondFinger);
    const Point place = onSomething();
    stage_.move(place, kSecondFinger);
    secondFingerIsDown_ = roll(3) == 0;
    if (!secondFingerIsDown_) stage_.release(place, kSecondFinger);
}

} // namespace vortland
