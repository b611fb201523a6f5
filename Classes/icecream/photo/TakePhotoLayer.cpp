/*
 * Runs the group photo, where the served creatures swim in around the child's body and can be
 * dragged or turned. The body arrives once the last seated guest has settled. Touching the head
 * pushes the photo booth as a scene on top, and arrived() then fetches the face from the slot in
 * use. btn_next locks the buttons and leaves for the next scene after four seconds.
 */
#include "Classes/icecream/photo/TakePhotoLayer.h"

#include "Classes/icecream/Effects.h"
#include "Classes/icecream/FoodData.h"
#include "Classes/icecream/creatures/FishNode.h"
#include "Classes/icecream/photo/Booth.h"
#include "Classes/icecream/photo/CamerLayer.h"
#include "Classes/icecream/photo/PeopleData.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace vortland {
namespace {

const SceneRegistration<TakePhotoLayer> kRegistration("TakePhotoLayer");

/// The way that the creature of each slot swims in: 1 is rightwards.
constexpr float kHeadings[] = {1, -1, 1, -1, -1, -1, 1, 1};
constexpr int kSlots = std::ssize(kHeadings);

constexpr float kSecondsBetweenGuests = 0.5f;
constexpr int kBodyZ = 100;
// The name by which changeHead() finds an earlier face to remove.
constexpr const char* kFaceName = "ClippingNode";

/// The face, a little enlarged, seen through the opening in the middle of a head of that size.
Node* framed(Sprite* face, Size head) {
    constexpr float kOverlap = 10;
    constexpr float kZoom = 0.2f;
    constexpr Point kFaceOffset{0, -40};
    Sprite* opening = Sprite::fromFile("PNG/head(1).png");
    opening->setPosition(head.centre());
    // The larger ratio makes the face cover the opening both ways. An opening of 190 by 290 and a
    // face of 400 by 500 give 0.5 and 0.6, so the scale is 0.6 plus the zoom, 0.8.
    const float cover = std::max((opening->size().width + kOverlap) / face->size().width,
                                 (opening->size().height + kOverlap) / face->size().height);
    face->setScale(cover + kZoom);
    ClipNode* clip = ClipNode::create(opening, kInsideMask);
    clip->setName(kFaceName);
    clip->addAt(face, head.centre() + kFaceOffset);
    return clip;
}

} // namespace

void TakePhotoLayer::init() {
    StepScene::init();
    node("body")->setVisible(false);
    ActionHelper::delayFunc(1, this, [this] {
        showFish();
        addCompoent();
    });
    // Done here and not in arrived(), which has to find the face that the booth saved; moving on
    // to another slot there would leave that face behind.
    PeopleData::beginVisit();
}

void TakePhotoLayer::arrived() {
    StepScene::arrived();
    logTrace("callback");
    changeBody();
    changeHead(PeopleData::getPeopleFace(PeopleData::getCamerPeopele()));
}

void TakePhotoLayer::showFish() {
    node("body")->setZ(kBodyZ);
    const FoodData::Names served = FoodData::getFileImages();
    // With no guests there is no last one to bring the body in.
    if (served.empty()) showUI();
    const int seated = std::min(static_cast<int>(served.size()), kSlots);
    for (int i = 0; i < std::ssize(served); ++i) {
        // Of ten creatures the first eight swim to slots and two are strewn about. The one in slot
        // 7 counts as the last, since 7 + 1 equals seated.
        i < seated ? bringToSlot(served[i], i, i + 1 == seated) : strew(served[i]);
    }
}

void TakePhotoLayer::bringToSlot(const std::string& creature, int slot, bool isLast) {
    Node* place = node(filledIn("temp_pos%d", slot + 1));
    if (creature == "selkara") place->setPosition({place->position().x, centreFor(place).y});
    // The guest starts one approach short of the slot's centre and moves by exactly that much, so
    // it ends on the centre. With heading -1 the approach is reversed, and the guest comes from
    // the other side.
    const Point approach = kOffRight * kHeadings[slot];
    FishNode* guest = place->addAt(FishNode::create(creature), place->size().centre() - approach, -1);
    guest->setName(creature);
    guest->setHeading(kHeadings[slot]);
    guest->swim();
    playEffect(kFlyInSound);
    const auto settle = [this, place, isLast] {
        // What is dragged is the slot's node, which carries the guest, and only once the guest has
        // arrived.
        addMoveCompoent(place);
        if (isLast) showUI();
    };
    // Slot 0 sets off at once, and slot 3 after 1.5 seconds.
    guest->run(sequence(delay(static_cast<float>(slot) * kSecondsBetweenGuests), guest->speaking(), moveBy(1, approach),
                        call(settle)));
}

void TakePhotoLayer::strew(const std::string& creature) {
    // A creature has no size of its own to be touched in, so it gets a box like a slot's.
    const Node* model = node("temp_pos1");
    Node* place = model->parent()->add(Node::create());
    place->setSize(model->size());
    place->setAnchor(model->anchor());
    const Point anywhere{100 + randomUpTo(499), 100 + randomUpTo(599)};
    place->setPosition(NodalHelper::getNodePosLocation(place, anywhere));
    addAtCentre(place, FishNode::create(creature))->setName(creature);
    addMoveCompoent(place);
}

// Tells a tap from a drag: isMoved_ is cleared when a touch begins and set by any move, so a touch
// that ends with it still clear turns the guest round. The flag is shared by all the guests.
void TakePhotoLayer::addMoveCompoent(Node* guest) {
    TouchMoveComponent* drag = makeDraggable(guest, {.type = kMoveFree, .raised = false});
    drag->addListners(ComponentTouchBegan, [this] { isMoved_ = false; });
    drag->addListners(ComponentTouchMove, [this, guest] {
        // Keeps the guest at least 100 above the bottom of the screen and 50 in from its top and
        // right edges.
        NodalHelper::nodeMoveLimit(guest, NodalHelper::getNodePosLocation(guest, {0, 100}),
                                   NodalHelper::getNodePosLocation(guest, screenSize().at(1, 1) - Point{50, 50}));
        isMoved_ = true;
    });
    drag->addListners(ComponentTouchEnd, [this, guest, drag] {
        if (isMoved_) return;
        // Off during the half-second turn, because a tap in the middle would negate a passing
        // value: from 0.4 the guest would end at -0.4 and stay squeezed.
        drag->setEnabled(false);
        guest->run(sequence(scaleTo(0.5f, -guest->scaleX(), 1), call([drag] { drag->setEnabled(true); })));
    });
}

void TakePhotoLayer::showUI() {
    arcIn(node("body"), [this] { showFireworks(); });
}

// Neither listener swallows its touch, so the touch can still reach other nodes under the finger.
void TakePhotoLayer::addCompoent() {
    onTouchBegan(node("head"), [this] { onHeadTouched(); })->setSwallowTouches(false);
    onTouchBegan(node("body_limit"), [this] { onBodyTouched(); })->setSwallowTouches(false);
}

void TakePhotoLayer::onHeadTouched() {
    if (!btnEnable_) return;
    stopPrompt();
    playEffect(kChooseSound);
    // Pushed rather than replaced, so the guests stay where the child put them.
    director().pushScene(Scene::holding(CamerLayer::create()));
}

void TakePhotoLayer::onBodyTouched() {
    stopPrompt();
    playEffect(kChooseSound);
    changeBody();
}

void TakePhotoLayer::changeBody() {
    // The count's parity alternates between body0 and body1, at a touch and also at each arrival.
    node<Sprite>("body")->setFile(filledIn("layoutdata/PNG/body%d.png", ++bodyCount_ % 2));
}

/// Without a face the head shows its own again, and pulses to be tapped.
void TakePhotoLayer::changeHead(Sprite* face) {
    Node* head = node("head");
    // The pulse must stop before the scale is reset, or it would go on changing it; stopped
    // midway, it would leave the head at an odd size.
    head->stopActions();
    head->setScale(1);
    if (Node* earlier = head->childNamed(kFaceName)) earlier->remove();
    node("btn_6")->setVisible(!face);
    if (!face) return head->run(ActionHelper::createScaleAction());

    head->add(framed(face, head->size()), 1);
    addBurst(head, "particles/fullScreen/flowerStar.plist", 10);
    playEffect(kWinSound);
}

void TakePhotoLayer::touchEnd(Widget* widget) {
    if (!btnEnable_) return;
    logTrace("{}", widget->name());
    if (widget->name() != "btn_next") return;
    // Blocks a second press, and a trip to the booth, during the four seconds before the scene
    // changes.
    btnEnable_ = false;
    putOutOfSight(widget);
    playEffect(StudioLayer::generalBtnSound);
    showManyHearts();
    ActionHelper::delayFunc(4, this, goToGetNeed);
}

void TakePhotoLayer::goToGetNeed() {
    goToScene("GetNeedLayer", SceneChange::fade);
}

} // namespace vortland
