/*
 * Changes scenes behind two doors that slide in from the sides, meet in the middle and part again.
 * Both doors run the same timetable, but only the left one carries the calls that swap the scenes
 * and end the transition. A change to the timing of one door must therefore be made to the other
 * too.
 */
#include "Classes/ui/TransitionGame.h"

#include "Classes/battle/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/motion/Actions.h"
#include "engine/scene/Director.h"

namespace vortland {
namespace {

constexpr float kShutTime = 1;
/// The screen width that the two doors cover unstretched.
constexpr float kDoorwayWidth = 960;

void playDoorSound(std::string_view file) {
    if (SoundManager::cheakEffectState()) audio().playEffect(file);
}

} // namespace

TransitionGame* TransitionGame::createWithRenderTexture(float duration, Scene* scene, Texture* texture) {
    TransitionGame* transition = create(duration, scene);
    transition->initRenderTexture(texture);
    return transition;
}

void TransitionGame::initRenderTexture(Texture* texture) {
    addAt(Sprite::fromTexture(texture), screenSize().centre());
}

void TransitionGame::entered() {
    // The new scene must stay hidden until the doors have met, or it would show while they are
    // still closing.
    incoming()->setVisible(false);
    playDoorSound("sound/GUITransitionOpen.wav");

    const Point shut = screenSize().centre();
    Sprite* left = addDoor(Side::left);
    // With a duration of 2, each slide takes 2/3 of a second and the swap comes at the end of the
    // first. The way back reads the door's position now, before it has moved, so it leads to the
    // edge of the screen.
    left->run(sequence(moveTo(slideTime_, shut), call([this] { OnSencondActionFinish(); }), delay(kShutTime),
                       moveTo(slideTime_, left->position()), call([this] { LRFinish(); })));
    Sprite* right = addDoor(Side::right);
    right->run(sequence(moveTo(slideTime_, shut), delay(kShutTime), moveTo(slideTime_, right->position())));
}

/// The door stands just off the screen, anchored at its inner edge, with its half of the crest against that edge.
Sprite* TransitionGame::addDoor(Side side) {
    const bool isLeft = side == Side::left;
    const Point innerEdge{isLeft ? 1.0f : 0.0f, 0.5f};

    Sprite* door = addAt(Sprite::fromFrame("transitionDoor.png"), screenSize().at(isLeft ? 0 : 1, 0.5f), 1);
    door->setAnchor(innerEdge);
    // Each door covers half the screen: at a width of 1200 the scale is 1.25. The crest is a child
    // of the door and stretches with it.
    door->setScale(screenSize().width / kDoorwayWidth, 1);
    door->setFlippedX(!isLeft);

    Sprite* crest = Sprite::fromFrame(isLeft ? "transitionLoading_left.png" : "transitionLoading_right.png");
    door->addAt(crest, door->size().at(innerEdge))->setAnchor(innerEdge);
    return door;
}

void TransitionGame::OnSencondActionFinish() {
    playDoorSound("sound/GUITransitionClose.wav");
    incoming()->setVisible(true);
    outgoing()->setVisible(false);
}

} // namespace vortland
