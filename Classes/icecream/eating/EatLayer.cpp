/*
 * Runs the eating step, in which a kept picture of the food is bitten away beside a waiting
 * creature. Once started, the plate and the creature come in separately, and biting is switched on
 * only when the plate has arrived. From then on the eating sprite drives the scene through two
 * callbacks: bites bring crumbs and reactions, and the share eaten decides when the meal is over.
 * The end unlocks the buttons through btnEnable_ and replaces the creature's waiting with its
 * happy routine.
 */
#include "Classes/icecream/eating/EatLayer.h"

#include "Classes/icecream/Effects.h"
#include "Classes/icecream/FoodData.h"
#include "Classes/icecream/KeptPictures.h"
#include "Classes/icecream/eating/Manners.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace vortland {
namespace {

const SceneRegistration<EatLayer> kRegistration("EatLayer");

constexpr float kEnoughEaten = 0.75f;
constexpr int kBitesPerReaction = 6;
constexpr float kReactionSeconds = 2.5f;
constexpr int kCrumbBursts = 4;
constexpr float kCrumbSpread = 50;
constexpr int kCrumbsZ = 15;

constexpr float kButtonFlightSeconds = 1.1f;

} // namespace

void EatLayer::init() {
    StepScene::init();
    cupName_ = FoodData::getCupName();
    selectName_ = FoodData::getSelectName();
    node("btn_next")->setVisible(false);
}

void EatLayer::start() {
    showUI();
    ActionHelper::delayFunc(0.3f, this, [this] { showFish(); });
}

void EatLayer::showUI() {
    Node* plate = node("cone_bg");
    plate->setZ(10);
    plate->setScale(0.7f);

    eatSprite_ = EatSprite::create();
    eatSprite_->eatPic = "png/eat.png";
    eatSprite_->eatSound = "sound/eat 2.mp3";
    eatSprite_->percentCallback = [this](float eaten) { onEatPercent(eaten); };
    eatSprite_->biteCallback = [this](Point world) { onBite(world); };
    // Bites stay off while the plate is still moving; invite() turns them on when it has come to
    // rest.
    eatSprite_->setEnable(false);
    Sprite* food = keptPicture(cupName_);
    // No food would measure as all eaten.
    eatSprite_->setCheckEnable(food != nullptr);
    if (food) {
        food->setPosition(plate->size().centre());
        eatSprite_->addSprite(food);
        eatSprite_->CloneSprite();
    }
    plate->add(eatSprite_, 1);

    arcInQuietly(
        plate, [this] { invite(); }, kShowLeft);
}

void EatLayer::invite() {
    eatSprite_->setEnable(true);
    Node* hint = node("tapeat");
    // The listener is added only when the hint has arrived, so an earlier tap cannot send it off
    // half way in. It removes itself at the first tap, so the hint leaves once.
    const auto leaveAtFirstTap = [this, hint] {
        addComponent(TouchNodeComponent::create())
            ->addListners(ComponentTouchEnd, [this, hint](ZKComponent* touch, OperateListner*) {
                touch->setEnabled(false);
                removeComponent(touch);
                hint->run(eased(ease::elasticIn(1), moveBy(0.5f, kOffTop)));
            });
    };
    bounceInQuietly(hint, kShowTop, leaveAtFirstTap);
}

void EatLayer::showFish() {
    fish_ = node("layout")->add(FishNode::create(selectName_), 1);
    fish_->setName(selectName_);
    placeOver(fish_, node("fish_bg"), kOffRight);
    if (selectName_ == "selkara") fish_->setPosition({fish_->position().x, centreFor(fish_).y});
    fish_->playAction(mannersOf(selectName_).waiting, FishNode::kForever);
    fish_->playCreatureSound();
    fish_->run(moveBy(1, kOffLeft));
}

void EatLayer::onBite(Point world) {
    for (int i = 0; i < kCrumbBursts; ++i) {
        addBurst(studioLayer, kChipsFile, studioLayer->fromWorld(world) + jitter(kCrumbSpread), kCrumbsZ)
            ->setPicture(filledIn("png/%d.png", randomInt(1, 4)));
    }
    eatfish();
}

void EatLayer::eatfish() {
    // Reactions come on the 6th, 12th and 18th bite and so on, since the count goes up before it
    // is tested.
    if (++biteCount_ % kBitesPerReaction != 0) return;
    const Manners& manners = mannersOf(selectName_);
    addBurst(fish_, kHeartsFile, manners.breath);
    // The hearts come either way, but a reaction that is still running is not started afresh.
    if (!manners.savouring || reaction_.isActive()) return;
    fish_->playAction(manners.savouring, 1);
    // The reference outlives the delay, because mannersOf() points into a constant table.
    reaction_ = after(kReactionSeconds, [this, &manners] { fish_->playAction(manners.waiting, FishNode::kForever); });
}

void EatLayer::onEatPercent(float eaten) {
    if (eaten <= kEnoughEaten) return;
    logTrace("isEatEnd");
    checkEnd();
}

void EatLayer::checkEnd() {
    eatSprite_->setEnable(false);
    eatSprite_->setVisible(false);
    btnEnable_ = true;

    Node* next = node("btn_next");
    ActionHelper::showBackInOut(next, next->position(), kShowRight, nullptr, kButtonFlightSeconds);
    next->setVisible(true);

    Node* again = node("eat_again");
    // A button that is already in view is neither announced nor flown in again; it only gets the
    // scale action below.
    if (!again->isVisible()) {
        studioLayer->playNodeSound("eat_again");
        playEffect(kFlyInSound);
        ActionHelper::showBackInOut(again, again->position(), kShowTop, nullptr, kButtonFlightSeconds);
        again->setVisible(true);
    }
    again->run(ActionHelper::createScaleAction());

    playEffect(kWinSound);
    endfish();
}

void EatLayer::endfish() {
    // A reaction still pending would otherwise put the waiting animation back over the happy
    // routine.
    reaction_.cancel();
    const Manners& manners = mannersOf(selectName_);
    manners.rejoice({fish_, centreFor(fish_), manners.breath});
}

void EatLayer::touchEnd(Widget* widget) {
    if (!btnEnable_) return;
    logTrace("{}", widget->name());
    if (widget->name() == "eat_again") goToScene(create(), SceneChange::fade);
    if (widget->name() == "btn_next") {
        playEffect(StudioLayer::generalBtnSound);
        // Closes the gate again, so a second tap cannot ask for another ad and another change of
        // scene.
        btnEnable_ = false;
        showAdThen(kTypeCrosspromoAds, goToTakePhoto);
    }
}

void EatLayer::goToTakePhoto() {
    goToScene("TakePhotoLayer", SceneChange::fade);
}

} // namespace vortland
