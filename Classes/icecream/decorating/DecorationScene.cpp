/*
 * Runs a cycle: moveFish() brings the creature in, showBubble() releases a page of tokens, and a
 * collected page or the change button calls showNextBubble(), which clears the page and starts
 * again. A tap goes to the derived class, which calls open() when the token is to burst;
 * collectDecoration() then marks the number as taken and addDec() drops the decoration on the
 * cone. pageTokens_ holds the current page, and collected_ keeps taken decorations out of later
 * turns. btn_next ends the cycle and leads through finish(), presentCone() and gotoNext() to the
 * next scene.
 */
#include "Classes/icecream/decorating/DecorationScene.h"

#include "Classes/common/sprites/MultiSprite.h"
#include "Classes/common/systemfunction/EventMotionCotrol.h"
#include "Classes/icecream/Effects.h"
#include "Classes/icecream/FoodData.h"
#include "Classes/icecream/KeptPictures.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace vortland {
namespace {

// Five pages of ten slots for 45 decorations: the last page holds just 40 to 44.
constexpr int kDecorations = 45;
constexpr int kSlotsPerPage = 10;
constexpr int kPages = 5;
constexpr float kSecondsBetweenTokens = 0.4f;
constexpr float kSecondsBetweenChanges = 8;
constexpr const char* kTravellingAnimation = "newAnimation";
constexpr int kJourneyTag = 1;
constexpr int kTokenZ = 10;
constexpr int kDecorationZ = 20;
constexpr int kJumpingZ = 100;
/// The saved picture is this much larger than the decorated area, for whatever sticks out at its sides and top.
constexpr Point kPictureMargin{320, 300};

Action floatAway() {
    return eased(ease::sineOut, moveBy(1, kOffTop));
}

RenderTexture* pictureOf(Node* area) {
    const Size size{std::floor(area->size().width + kPictureMargin.x),
                    std::floor(area->size().height + kPictureMargin.y)};
    // The area is moved for the drawing and then put back. Its bottom middle goes to the bottom
    // middle of the picture, which puts 160 points of margin at either side and the whole 300
    // above: an area of 400 by 500 gives a picture of 720 by 800.
    const Point position = area->position();
    const Point anchor = area->anchor();
    area->setPosition(size.at(0.5f, 0));
    area->setAnchor({0.5f, 0});
    RenderTexture* picture = RenderTexture::of({area}, size);
    area->setPosition(position);
    area->setAnchor(anchor);
    return picture;
}

} // namespace

DecorationScene::DecorationScene(const Variant& variant)
    : StepScene({.layout = variant.layout, .backdrop = Backdrop::desk, .photoButton = true}), variant_(variant) {}

void DecorationScene::init() {
    StepScene::init();
    Node* cone = node("cone");
    // Remembered before the cone goes to the centre. A derived init() may still shift it, since
    // the cone is not sent there until arrived().
    coneHome_ = cone->position();
    cone->setPosition(centreFor(cone));
    creature_ = node("layout")->add(FishNode::create(variant_.creature), variant_.creatureZ);
    placeOver(creature_, node("limit_pos1"), variant_.creatureStart);
    creature_->playAction(kTravellingAnimation, FishNode::kForever);
    EventMotionCotrol::setMultTouch(true);
}

void DecorationScene::arrived() {
    StepScene::arrived();
    node("cone")->run(moveTo(1, coneHome_));
}

void DecorationScene::moveFish() {
    // A journey that is under way would release a second page on top of this one's.
    creature_->stopAction(kJourneyTag);
    // journey() is evaluated here, so it sees the creature's present position and the count before
    // the coming page is added.
    creature_->run(sequence(journey(), creature_->playing(variant_.waitingAnimation, FishNode::kForever),
                            call([this] { showBubble(); })),
                   kJourneyTag);
}

void DecorationScene::showBubble() {
    // With 7 pages shown, 7 % 5 * 10 gives 20, so decorations 20 to 29 come round again. The count
    // goes up before the release, so isPageCountOdd() is true while the first page is released.
    const int first = shownPages_++ % kPages * kSlotsPerPage;
    collectedThisPage_ = 0;
    for (int decoration = first; decoration < std::min(first + kSlotsPerPage, kDecorations); ++decoration) {
        // Slots follow the decoration's number, so a page with gaps leaves the places of taken
        // decorations free.
        if (!collected_.contains(decoration)) release(decoration, decoration - first);
    }
    if (!pageTokens_.empty()) return;
    sendCreatureOff(variant_.afterEmptyPage);
    showNextBubble();
}

void DecorationScene::release(int decoration, int slot) {
    const Point start = creature_->position() + variant_.tokenStart;
    DriftingToken* token = node("layout")->addAt(makeToken(), start, kTokenZ);
    token->setToolPath(filledIn("layoutdata/PNG/dec/%d.png", decoration));
    token->setTag(decoration);
    token->setScale(0);
    token->setisEnable(false);
    token->onTap = [this, token] { onDecorationTouched(token); };
    pageTokens_.push_back(token);

    const Point rest = NodalHelper::getLocationPosByOtherNode(token, node(filledIn("temp_pos%d", slot + 1)));
    const auto grow = [](Growth growth) { return scaleTo(growth.seconds, growth.scale); };
    const Action flight = eased(ease::sineOut, splineThrough(2, {start, start + swerve(), rest}));
    // Slot 9 sets off after 9 * 0.4 = 3.6 seconds. Landing is reported when both the flight and
    // the growth have ended, whichever takes longer.
    token->run(sequence(delay(static_cast<float>(slot) * kSecondsBetweenTokens), sound(kBubblingSound),
                        together(flight, grow(variant_.inFlight)),
                        call([this, token, slot] { onDecorationLanded(token, slot); }), grow(variant_.afterLanding)));
}

void DecorationScene::onDecorationLanded(DriftingToken* token, int slot) {
    // The touch component is added on landing, so a token in flight cannot be tapped; it can be
    // while it still changes to its final scale.
    token->startRun();
    token->setisEnable(true);
    if (slot < std::ssize(pageTokens_) - 1) return;
    sendCreatureOff(variant_.afterPage);
    offerChange();
}

void DecorationScene::sendCreatureOff(Exit exit) {
    creature_->playAction(kTravellingAnimation, FishNode::kForever);
    creature_->run(moveBy(1, {isPageCountOdd() ? exit.whenOdd : exit.whenEven, 0}));
}

void DecorationScene::offerChange() {
    Node* button = node("btn_change");
    // The button's visibility records that it has been offered, so later pages skip the flight.
    if (button->isVisible()) return;
    const Point home = button->position();
    const Point start = centreFor(button);
    const Point bend = start + Point{150, 100 + randomUpTo(49)};
    button->setVisible(true);
    button->setScale(0);
    button->setPosition(start);
    button->run(sequence(together(splineThrough(1, {start, bend, home}), scaleTo(1, 1)),
                         call([this, button] { pointAt(button, variant_.fingerOffset); })));
}

void DecorationScene::open(DriftingToken* token, Action burst) {
    Sprite* picture = token->getBubble();
    if (Node* back = picture->childTagged(DriftingToken::kBackTag)) back->setVisible(false);
    token->stopTouchAction();
    picture->run(sequence(ActionHelper::getScaleBtnAction(), std::move(burst), fadeOut(0.5f),
                          call([this, token] { collectDecoration(token); })));
}

void DecorationScene::collectDecoration(DriftingToken* token) {
    collected_.insert(token->tag());
    if (Node* tool = token->getBubble()->childNamed("tool")) tool->setVisible(false);
    // The last token of a page is not waited for: it leaves, and comes back with the page's next turn.
    if (++collectedThisPage_ >= std::ssize(pageTokens_) - 1) {
        stopActions();
        showNextBubble();
    }
    // The token may just have been sent away, but it stays in the scene until floatAway() ends, so
    // its path and place can still be read.
    addDec(token->getToolPath(), NodalHelper::getNodeWordPos(token));
}

void DecorationScene::addDec(const std::string& picture, Point world) {
    Node* area = node("cone_bg");
    // An area 300 points wide scatters decorations up to 120 points to either side; upwards the
    // limit is the variant's.
    const Point scatter{randomFloat(-0.4f, 0.4f) * area->size().width, randomUpTo(variant_.highestLanding)};
    const Point landing = area->size().centre() + scatter;
    // Runs when the jump ends, so it holds copies of the path and the landing point. The jumper is
    // removed after the lasting decoration is in its place.
    const auto settle = [this, area, picture, landing] {
        ZMB::MultiSprite* decoration = area->addAt(ZMB::MultiSprite::create(picture), landing, kDecorationZ);
        decoration->setSwallowTouches(true);
        decoration->setMoveRect(NodalHelper::getNodeRectInWorld(node("cone_limit")));
        celebrate(decoration, 0);
    };
    Sprite* jumper = area->addAt(Sprite::fromFile(picture), area->fromWorld(world), kJumpingZ);
    jumper->setScale(0.3f);
    jumper->run(sequence(together(jumpTo(1, landing, 150), scaleTo(0.5f, 1)), call(settle), removeSelf()));
}

void DecorationScene::showNextBubble() {
    // The old page must be emptied before the next is released, as showBubble() appends to
    // pageTokens_ and judges the page by what it holds.
    sendTokensAway();
    moveFish();
}

void DecorationScene::sendTokensAway() {
    for (DriftingToken* token : std::exchange(pageTokens_, {})) {
        token->setisEnable(false);
        token->stopTouchAction();
        // One that is still in flight must not go on to land.
        token->stopActions();
        token->run(sequence(floatAway(), removeSelf()));
    }
}

void DecorationScene::touchEnd(Widget* widget) {
    // Once next or reset has been accepted, no further button counts, so the scene is left once.
    if (!buttonsArmed_) return;
    const std::string& name = widget->name();
    logTrace("{}", name);
    if (name == "btn_change") changePage(widget);
    if (name == "btn_next") finish(widget);
    if (name == "btn_reset") {
        buttonsArmed_ = false;
        goToScene(makeAnother(), SceneChange::fade);
    }
}

void DecorationScene::changePage(Widget* button) {
    stopPrompt();
    showNextBubble();
    button->setEnabled(false);
    button->after(kSecondsBetweenChanges, [button] { button->setEnabled(true); });

    Node* next = node("btn_next");
    if (!next->isVisible()) springInQuietly(next, kShowRight);
}

void DecorationScene::finish(Widget* button) {
    EventMotionCotrol::setMultTouch(false);
    buttonsArmed_ = false;
    putOutOfSight(button);
    if (variant_.clicksOnNext) playEffect(StudioLayer::generalBtnSound);
    // Hidden while they are still listed: sendTokensAway() empties pageTokens_.
    for (DriftingToken* token : pageTokens_) token->setVisible(false);
    sendTokensAway();
    // Ends a journey under way, which would otherwise release another page.
    creature_->stopActions();
    creature_->run(sequence(floatAway(), hide(), call([this] { presentCone(); })));
}

void DecorationScene::presentCone() {
    Node* area = node("cone_bg");
    area->run(sequence(leapTo(centreFor(area) + variant_.finalPlace), call([this] { showHearts(); }), delay(2),
                       call([this] { gotoNext(); })));
}

void DecorationScene::gotoNext() {
    const std::string path = keptPicturePath(variant_.pictureName);
    // If it fails, the picture of an earlier order is better than nothing to eat.
    keepPicture(*pictureOf(node("cone_bg")), path);
    logTrace("{}", path);
    FoodData::setCupName(path);
    showAdThen(kTypeCrosspromoAds, goToEatLayer);
}

// Static, so the callback handed to showAdThen() holds no pointer to this scene.
void DecorationScene::goToEatLayer() {
    goToScene("EatLayer", SceneChange::fade);
}

} // namespace vortland
