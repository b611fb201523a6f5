/*
 * Plays the home screen's entrance and then keeps it moving. Once the screen has arrived, the
 * house drops, and a chain of callbacks brings in the creatures, the logo and finally the buttons.
 * The idling consists of endless actions that start along with the logo's entrance. A tap on the
 * logo, or on a creature that came through bringIn, makes it bounce.
 */
#include "Classes/icecream/opening/HomeLayer.h"

#include "Classes/common/SoundPlayer.h"
#include "Classes/common/ads/AdsManager.h"
#include "Classes/icecream/Effects.h"
#include "Classes/icecream/SceneChain.h"
#include "Classes/icecream/opening/Scenery.h"

namespace vortland {
namespace {

const RegistHelp kListed("HomeLayer", HomeLayer::create);

constexpr int kButtonZ = 20;
constexpr Ripples::Strength kGentleCurrent{.waves = 15, .amplitude = 10};
constexpr float kRestSeconds = 0.2f;

Action wandering(Point there, Point back) {
    return forever(sequence(moveBy(2, there), moveBy(2, back), delay(kRestSeconds)));
}

} // namespace

void HomeLayer::init() {
    BaseHomeLayer::init();
    nextLayerName = "CrossLayer";
    studioLayer = add(StudioLayer::create("HomeLayer.csb"));
    hideNodes({"logo", "btn_play", "btn_more", "shell", "fish1", "fish2", "house", "turtle", "selkara"});
    for (const char* name : {"waterplants", "waterplants2", "waterplants1", "selkara_h"}) {
        addNodeAction(node<Sprite>(name), kGentleCurrent);
    }
    enlivenHouse(*studioLayer);
}

void HomeLayer::entered() {
    BaseHomeLayer::entered();
    AdsManager::getInstance()->showAds(kTypeBannerAds);
    AdsManager::getInstance()->setVisiable(kTypeBannerAds, true);
}

void HomeLayer::arrived() {
    BaseHomeLayer::arrived();
    SoundPlayer::getInstance()->playBackGroundMusic("sound/bg.mp3");
    showSlime();
}

void HomeLayer::playClick() {
    studioLayer->setIsChange(true);
    BaseHomeLayer::playClick();
}

void HomeLayer::showAdsCallBack() {
    showAdThen(kTypeInterstitialAds);
    AdsManager::getInstance()->showAds(kTypeBannerAds);
}

void HomeLayer::showSlime() {
    dropHouse(*studioLayer, [this] { showSelkara(); });
}

void HomeLayer::showSelkara() {
    node("hand")->setZ(-1);
    // The two arcs start together, but the chain goes on from selkara's alone.
    arcIn(node("selkara"), [this] { showSpoon(); });
    // Her whoosh serves for the shell too.
    arcInQuietly(node("shell"));
}

void HomeLayer::showSpoon() {
    bringIn("fish1", kShowLeft, [this] { bringIn("fish2", kShowRight, [this] { cakeAction(); }); });
}

void HomeLayer::cakeAction() {
    bringIn("turtle", kShowLeft);
    // The turtle sets out at the same time with nothing to follow it; the shark's landing is what
    // leads to showPlate.
    bringIn("shark", kShowRight, [this] { showPlate(); });
}

void HomeLayer::showPlate() {
    node("hand")->run(swinging(2, -11, 2, 11));
    node("selkara_tail")->run(swinging(2, 6, 2, 11));
    showLogo();
}

void HomeLayer::showLogo() {
    playEffect(kSwoopSound);
    springInQuietly(node("logo"), kShowTop, [this] { showUI(); });
    // Does not wait for the logo, whose own callback leads to showUI.
    startIdling();
}

void HomeLayer::startIdling() {
    node("fish1")->run(swinging(1, -8, 1, 8, kRestSeconds));
    node("shark")->run(swinging(2, 12, 1, -2, kRestSeconds));
    node("fish2")->run(wandering({0, 20}, {2, -20}));
    node("turtle")->run(wandering({20, 20}, {-20, -20}));

    const auto eyes = [shut = node("selkara_eye1"), open = node("selkara_eye2")](bool areOpen) {
        return call([=] {
            shut->setVisible(!areOpen);
            open->setVisible(areOpen);
        });
    };
    // One round lasts 3.4 seconds: the shut eyes show for 0.2 of them and the open ones for the
    // rest.
    node("selkara")->run(forever(sequence(delay(0.2f), eyes(false), delay(0.2f), eyes(true), delay(3))));
}

void HomeLayer::showUI() {
    constexpr float kSpin = 600;
    Node* play = node("btn_play");
    // Turned back by 600 degrees first, so that the spin by 600 ends upright.
    play->setRotation(-kSpin);
    play->setZ(kButtonZ);
    play->setScale(0);
    play->setVisible(true);
    play->run(sequence(together(scaleTo(0.7f, 1), rotateBy(0.7f, kSpin)),
                       forever(sequence(scaleTo(0.9f, 1.1f), scaleTo(0.9f, 0.9f)))));

    constexpr Point kLeap{0, 400};
    Node* more = node("btn_more");
    more->setZ(kButtonZ);
    // Set back from its layout position by the leap, so that the jump by the same amount lands on
    // it.
    more->setPosition(more->position() - kLeap);
    more->setVisible(true);
    more->run(jumpBy(0.9f, kLeap, 500));

    node("logo")->run(ActionHelper::createUpDownPrompt());
    addCompoent(node("logo"));
}

void HomeLayer::bringIn(std::string_view creature, ShowDirection from, std::function<void()> next) {
    Node* picture = node(creature);
    // next is moved into the callback because it is needed after bringIn has returned. It may be
    // empty, as for the turtle. The picture becomes touchable on landing, not before.
    springIn(picture, from, [picture, next = std::move(next)] {
        addCompoent(picture);
        if (next) next();
    });
}

void HomeLayer::addCompoent(Node* node) {
    TouchNodeComponent* touch = node->addComponent(TouchNodeComponent::create());
    touch->addListners(ComponentTouchBegan, [node, touch] {
        // Off until the bounce is over, so that quick taps cannot pile scale actions on one
        // another.
        touch->setEnabled(false);
        playEffect(kChooseSound);
        node->run(sequence(ActionHelper::getScaleBtnAction(), call([touch] { touch->setEnabled(true); })));
    });
}

void HomeLayer::playLeafAnim(Node* leaf, Point target) {
    const auto swing = [](float angle) { return eased(ease::powerInOut(3), rotateBy(2.5f, angle)); };
    // The scene is flat, so turning over shows as growing narrow and wide again.
    const auto turnOver = [width = leaf->scaleX()](Node& node, float t) {
        // The width was taken once at the start, so the factor does not compound. The cosine falls
        // from 1 through 0 at a quarter of the time to -1 halfway, which mirrors the leaf, and is
        // back at 1 at the end.
        node.setScale(width * std::cos(radians(360 * t)), node.scaleY());
    };
    leaf->run(moveTo(2, target));
    // The swinging and turning go on after the two-second move has ended; -80 and 80 cancel, so
    // the angle does not drift.
    leaf->run(forever(sequence(swing(-80), swing(80))));
    leaf->run(forever(tween(2, turnOver)));
}

} // namespace vortland
