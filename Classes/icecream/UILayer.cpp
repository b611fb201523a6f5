/*
 * Lays the home, more-games and photo buttons over a scene and shows finger hints. touchEnd()
 * tells the buttons apart by node name; for a photo, saveAbumle() draws the running scene into a
 * texture and passes it to a panel. The hints of showHit() remove themselves, while showTipMove()
 * keeps its hand in moveFinger_ for hideHit() to remove.
 */
#include "Classes/icecream/UILayer.h"

#include "Classes/common/screens/AblumLayer.h"
#include "Classes/common/screens/MyDialog.h"
#include "Classes/common/systemfunction/EventMotionCotrol.h"
#include "Classes/icecream/Effects.h"
#include "Classes/icecream/SceneChain.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace vortland {
namespace {

const auto kClassInfo = DynClassInfo::of<UILayer>("UILayer");

constexpr int kPhotoPanelZ = 30;
constexpr int kHintZ = 100;
// As fractions of the picture: 17% from the left and 85% up.
constexpr Point kFingerTip{0.17f, 0.85f};
constexpr float kSceneScaleInPhoto = 0.9f;
// "bg" is listed because it is drawn separately, not because the photo lacks it.
constexpr std::string_view kLeftOutOfPhoto[] = {"btn_next",   "btn_more_ui", "btn_home_ui", "btn_image_ui",
                                                "border",     "popcron_ui",  "bg",          "finger",
                                                "btn_change", "tapeat",      "eat_again"};

/// The background at full size, and before it the rest of the scene a little smaller, without buttons or hints.
RenderTexture* snapshotOf(Scene* scene) {
    // Earlier visibility is remembered for each node, so that one that was already hidden stays
    // hidden after the photo.
    std::vector<std::pair<Node*, bool>> wasVisible;
    Node* background = nullptr;
    NodalHelper::visitAllNode(scene, [&](Node* node) {
        if (std::ranges::count(kLeftOutOfPhoto, node->name()) == 0) return;
        wasVisible.emplace_back(node, node->isVisible());
        node->setVisible(false);
        if (node->name() == "bg") background = node;
    });

    scene->setScale(kSceneScaleInPhoto);
    RenderTexture* snapshot = RenderTexture::drawn(screenSize(), [&](Canvas& canvas) {
        if (background) {
            background->setVisible(true);
            // Visited directly rather than through the scene, so the scene's scale of 0.9 doesn't
            // reach it.
            background->visit(canvas, {});
            // Hidden again, or the visit to the whole scene would draw it a second time, smaller.
            background->setVisible(false);
        }
        scene->visit(canvas, {});
    });
    // Sets a fixed 1 instead of an earlier value, so the scene is expected to have been unscaled.
    scene->setScale(1);

    for (const auto& [node, visible] : wasVisible) node->setVisible(visible);
    return snapshot;
}

} // namespace

void UILayer::init() {
    BaseStepLayer::init();
    studioLayer = add(StudioLayer::create("UILayer.csb"));
}

void UILayer::hidePhoto() {
    node("btn_image_ui")->setVisible(false);
}

void UILayer::touchEnd(Widget* widget) {
    const std::string& name = widget->name();
    if (name == "btn_home_ui") MyDialog::ask("Are you sure you \nwant to start over?", returnHome);
    if (name == "btn_more_ui") systemFunction.showMoreGame();
    if (name == "btn_image_ui") {
        saveAbumle();
        playEffect("sound/button_camera.mp3");
    }
}

// Being static, it can be given to the dialog as a plain function that holds no pointer to this
// layer.
void UILayer::returnHome() {
    EventMotionCotrol::setMultTouch(false);
    goHome(SceneChange::atOnce);
}

void UILayer::saveAbumle() {
    // The panel switches it on again.
    input().setEnabled(false);
    // Taken before the panel is added, so that the panel isn't in its own picture.
    RenderTexture* snapshot = snapshotOf(director().scene());
    AblumLayer* panel = add(AblumLayer::create(), kPhotoPanelZ);
    panel->setMaskPath("png/photo_shadow.png");
    panel->setRender(snapshot);
    playEffect("sound/general/pop_up_open.mp3");
}

Sprite* UILayer::addHintFinger() {
    Sprite* hand = addAtCentre(this, Sprite::fromFile("layoutdata/PNG/finger.png"), kHintZ + 1);
    hand->setAnchor(kFingerTip);
    return hand;
}

void UILayer::showHit() {
    // Removal after two seconds also ends the arrows' endless pulse, which takes one second a
    // round and so shows twice.
    const Action brieflyThere = sequence(delay(2), removeSelf());
    Sprite* arrows = addAtCentre(this, Sprite::fromFile("png/hint4.png"), kHintZ);
    arrows->setRotation(40);
    arrows->setScale(1.5f);
    arrows->run(forever(sequence(scaleTo(0.5f, 1.5f, 2), scaleTo(0.5f, 1.5f))));
    arrows->run(brieflyThere);
    // Both hands start in the middle and move apart, one up to the right and one down to the left.
    for (const Point spread : {Point{100, 100}, Point{-100, -100}}) {
        Sprite* hand = addHintFinger();
        ActionHelper::runMoveHideAction(hand, hand->position(), hand->position() + spread, 0.8f);
        hand->run(brieflyThere);
    }
}

void UILayer::showTipMove() {
    // Removes an earlier hand first, since moveFinger_ can keep track of just one.
    hideHit();
    moveFinger_ = addHintFinger();
    // The three moves add up to 50, 0, so each round ends to the right of the middle. The hand is
    // put back while hidden, and reappears after a second.
    moveFinger_->run(forever(sequence(show(), moveBy(2, {100, 100}), moveBy(2, {-100, -150}), moveBy(2, {50, 50}),
                                      hide(), place(size().centre()), delay(1))));
}

void UILayer::hideHit() {
    if (Sprite* hand = std::exchange(moveFinger_, nullptr)) hand->remove();
}

} // namespace vortland
