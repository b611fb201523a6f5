#include "Classes/icecream/opening/CrossLayer.h"

#include "Classes/common/components/TouchMoveComponent.h"
#include "Classes/icecream/Effects.h"
#include "Classes/icecream/creatures/FishNode.h"
#include "Classes/icecream/opening/Scenery.h"
#include "Classes/icecream/opening/SpeechCloud.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"

namespace vortland {
namespace {

const SceneRegistration<CrossLayer> kRegistration("CrossLayer");

constexpr float kRight = 1, kLeft = -1;
constexpr float kSecondsBeforeHouse = 12;
constexpr float kLowestSwim = 300;
/// Far enough to the side to be off the screen.
constexpr Point kOffstage{1000, 0};

constexpr const char* kSwimmers[] = {"fish1", "fish2", "fish3", "jelly_fish", "shark", "turtle"};

struct Visitor {
    const char* name;
    float heading;
    const char* line;
};
constexpr Visitor kVisitors[] = {{"fish1", kRight, "I want ice cream."},
                                 {"fish2", kLeft, " I want ice cream, too."},
                                 {"fish3", kLeft, "Wow, Ice Cream."},
                                 {"turtle", kRight, "I want ice cream."}};

float headingOf(const FishNode* creature) {
    return -creature->scaleX();
}

void setHeading(FishNode* creature, float heading) {
    creature->setScale(-heading, 1);
}

/// Across the screen, and back at another height.
Action patrol(FishNode* swimmer, float seconds) {
    const auto pass = [=](float heading) {
        const Action turn = call([=] {
            const int rise = randomInt(0, static_cast<int>(0.6f * screenSize().height) - 1);
            swimmer->setPosition({swimmer->position().x, kLowestSwim + static_cast<float>(rise)});
            setHeading(swimmer, -heading);
        });
        return sequence(swimmer->speaking(), moveBy(seconds, {(screenSize().width + 600) * heading, 0}), turn);
    };
    return forever(sequence(pass(headingOf(swimmer)), pass(-headingOf(swimmer))));
}

} // namespace

void CrossLayer::init() {
    StepScene::init();
    node("house")->setVisible(false);
}

void CrossLayer::arrived() {
    StepScene::arrived();
    enlivenHouse(*studioLayer);
}

FishNode* CrossLayer::addCreature(std::string name) {
    FishNode* creature = node("layout")->add(FishNode::create(std::move(name)));
    creature->swim();
    return creature;
}

void CrossLayer::showMoreFish() {
    const Size screen = screenSize();
    for (int i = 0; i < std::ssize(kSwimmers); ++i) {
        const bool goesRight = i % 2 == 0;
        const auto lane = static_cast<float>(i);
        FishNode* swimmer = swimmers_.emplace_back(addCreature(kSwimmers[i]));
        swimmer->setTag(i);
        swimmer->setPosition(
            {goesRight ? -400 : screen.width + 400, kLowestSwim + std::floor(0.1f * screen.height * lane)});
        setHeading(swimmer, goesRight ? kRight : kLeft);
        swimmer->run(patrol(swimmer, 6 + 0.6f * lane));
    }

    FishNode* shell = addCreature("shell");
    placeOver(shell, node("shell"), kOffstage);
    playEffect(kFlyInSound);
    shell->run(moveBy(1, -kOffstage));
    ActionHelper::delayFunc(kSecondsBeforeHouse, this, [this] { showHouse(); });
}

void CrossLayer::showHouse() {
    ripple(node<Sprite>("selkara"), 20, 30);
    springIn(node("house"), kShowTop, [this] {
        node("house_shadow")->setVisible(true);
        node("house_shadow")->setZ(-1);
        sendSwimmersAway();
        ActionHelper::delayFunc(2, this, [this] { showFishTitle(); });
    });
}

void CrossLayer::sendSwimmersAway() {
    for (FishNode* swimmer : std::exchange(swimmers_, {})) {
        swimmer->stopActions();
        swimmer->run(repeat(2, moveBy(1, {screenSize().width * headingOf(swimmer), 0})));
    }
}

void CrossLayer::showFishTitle() {
    for (int i = 0; i < std::ssize(kVisitors); ++i) {
        const Point approach = kOffstage * kVisitors[i].heading;
        const auto turn = static_cast<float>(i);
        FishNode* visitor = addCreature(kVisitors[i].name);
        visitor->setTag(i);
        setHeading(visitor, kVisitors[i].heading);
        placeOver(visitor, node(filledIn("%s_bg", kVisitors[i].name)), -approach);
        visitor->run(sequence(delay(0.3f * turn), moveBy(1, approach), visitor->speaking(), delay(1.5f + 0.5f * turn),
                              call([this, visitor] { showCloud(visitor); })));
    }
}

void CrossLayer::showCloud(FishNode* visitor) {
    const int i = visitor->tag();
    const bool isLast = i == std::ssize(kVisitors) - 1;
    const SpeechCloud cloud(visitor, "layoutdata/cloud.csb", {-100, 60});
    cloud.setText(kVisitors[i].line);
    cloud.open(
        sequence(delay(2 + 0.5f * static_cast<float>(i)), hide(), isLast ? call([this] { scaleHouse(); }) : Action()));
}

void CrossLayer::scaleHouse() {
    Node* house = node("house");
    Node* view = node("layout");
    const Point toMiddle = view->position() - NodalHelper::getLocationPosByOtherNode(view, house);
    house->run(scaleTo(1, 1.1f));
    view->run(sequence(together(scaleTo(1, 1.2f), moveBy(1, toMiddle)), call([this] { openDoor(); })));
}

void CrossLayer::openDoor() {
    playEffect("sound/gear_01.mp3");
    node("signboard")
        ->run(sequence(rotateTo(1, -38), changePicture("layoutdata/PNG/interim/signboard0.png"), rotateTo(1, 0)));
    Node* sign = node("icecream");
    sign->stopActions();
    sign->setRotation(0);
    sign->run(sequence(moveTo(1, {17, 280}), moveTo(1, sign->position()), call([this] { swingDoor(); })));
}

void CrossLayer::swingDoor() {
    Emitter* sparkles = node<Emitter>("door_p");
    node("door")->run(sequence(changePicture("layoutdata/PNG/interim/door1.png"), delay(0.5f),
                               changePicture("layoutdata/PNG/interim/door2.png"),
                               call([sparkles] { showAndRestart(sparkles); }), sound(kSparkleSound), delay(2),
                               call([sparkles] { sparkles->stop(); }), delay(1),
                               call([] { goToScene("GetNeedLayer", SceneChange::fade); })));
}

void CrossLayer::addCompoent() {
    Node* bowl = node("bowl");
    TouchMoveComponent* drag = bowl->addComponent(TouchMoveComponent::create());
    drag->setMoveType(kMoveBackIfMissed);
    drag->setTarget(ZKRect::create(NodalHelper::getNodeRectInWorld(bowl)));
    drag->addListners(ComponentTouchBegan, [this] { stopPrompt(); });
    drag->addListners(ComponentTouchCancle, [this] { stopPrompt(); });
    drag->addListners(ComponentTouchEnd, [drag] { drag->setEnabled(false); });
}

} // namespace vortland
