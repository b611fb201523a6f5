/*
 * Runs the soft-ice machine from the choice of flavour to the filled cone. The stages call one
 * another: the panel slides in, a creature hands over the cone, its landing opens the flavours,
 * the first choice arms the lever, and the lever starts the pour. The filling gauge ends the pour,
 * after which the finished cone is brought forward and the next scene follows. Until the lever is
 * thrown the flavour can still be changed; chooseMark_ tells the first choice from later ones.
 */
#include "Classes/icecream/making/MakeIcecreamLayer.h"

#include "Classes/icecream/FoodData.h"
#include "Classes/icecream/making/HandOver.h"
#include "engine/scene/Gauge.h"

namespace vortland {
namespace {

const SceneRegistration<MakeIcecreamLayer> kRegistration("MakeIcecreamLayer");

constexpr int kFlavours = 24;
constexpr int kColumns = 6;
constexpr int kRows = 2;
/// The room that the panel sets aside for an icon; what is left over is shared out between them.
constexpr Size kIconCell{65, 37};

constexpr std::array kStreams{"ice_fall1", "ice_fall2", "ice_fall3"};
constexpr Point kFall{0, -427};
constexpr float kSecondsBetweenStreams = 0.7f;

/// The cone from back to front. While it fills, the streams fall between its cream and its front.
constexpr std::array kConeParts{"cone_down", "cone_in", "cone_up"};
constexpr int kConeBackZ = -1200;
constexpr int kCreamZ = -1100;
constexpr int kFirstStreamZ = -1000;
constexpr int kFinishedPartZ = 1000;

/// The second page lies to the right of the panel.
Point iconPlace(int flavour, Size panel) {
    // What the icons leave over is split into equal gaps, one more than there are icons. On a
    // panel of 600 by 200 that gives (600 - 390) / 7 = 30 across and (200 - 74) / 3 = 42 down.
    const Size gap{(panel.width - kColumns * kIconCell.width) / (kColumns + 1),
                   (panel.height - kRows * kIconCell.height) / (kRows + 1)};
    const int page = flavour / (kColumns * kRows);
    // The first row belongs at the top, so it counts one row below it. On a panel of 600 by 200,
    // flavour 14 falls on the second page in the third column of the upper row, at x = 600 + 2 *
    // 95 + 30 + 32.5 = 852.5 and y = 79 + 42 + 18.5 = 139.5.
    const int rowsBelow = kRows - 1 - flavour / kColumns % kRows;
    const auto along = [](int before, float cell, float space) {
        return static_cast<float>(before) * (cell + space) + space + cell / 2;
    };
    return {static_cast<float>(page) * panel.width + along(flavour % kColumns, kIconCell.width, gap.width),
            along(rowsBelow, kIconCell.height, gap.height)};
}

} // namespace

void MakeIcecreamLayer::init() {
    StepScene::init();
    node("cone_down")->setZ(kConeBackZ);
    node("cone_in")->setZ(kCreamZ);
    for (int z = kFirstStreamZ; const char* name : kStreams) node(name)->setZ(z++);
    panel_ = node("color_bg");
    addFlavourIcons();
    addMoveCompoent();
    // Starts one page to the left, so that showUI() has a page to scroll back.
    panel_->setPosition(panel_->position() - panel_->size().at(1, 0));
}

void MakeIcecreamLayer::addFlavourIcons() {
    for (int flavour = 0; flavour < kFlavours; ++flavour) {
        Node* icon = panel_->addAt(Sprite::fromFile(filledIn("layoutdata/PNG/icecream2/machine_color/%d.png", flavour)),
                                   iconPlace(flavour, panel_->size()));
        icon->setTag(flavour);
        flavourTaps_.push_back(onTouchBegan(icon, [this, icon] { onFlavourChosen(icon); }));
    }
    enableFlavours(false);
}

void MakeIcecreamLayer::addMoveCompoent() {
    Node* strip = node("color_bg_down");
    TouchMoveComponent* drag = makeDraggable(strip, {.type = kMoveFree});
    drag->setSwallowTouches(false);
    drag->addListners(ComponentTouchBegan, [this] { panel_->stopActions(); });
    drag->addListners(ComponentTouchMove, [this, strip, home = strip->position()](ZKComponent*, OperateListner* event) {
        // The strip only senses the finger: it is put back at once, and the panel takes the
        // movement in its place.
        strip->setPosition(home);
        panel_->setPosition(panel_->position() + event->value<Point>());
        // Both limits have the same height, so the panel moves sideways only, over one page: from
        // x -300 to 300 if it is 600 wide.
        NodalHelper::nodeMoveLimit(panel_, panel_->size().at(-0.5f, 0.5f), panel_->size().centre());
    });
}

void MakeIcecreamLayer::enableFlavours(bool enabled) {
    for (TouchNodeComponent* taps : flavourTaps_) taps->setEnabled(enabled);
}

void MakeIcecreamLayer::showUI() {
    // To its place and not by a page, since a finger may have scrolled it already.
    panel_->run(moveTo(1, panel_->size().centre()));
    showCone();
}

void MakeIcecreamLayer::showCone() {
    const HandOver cone{.slot = "cone",
                        .picture = "layoutdata/PNG/icecream2/cone1_1.png",
                        .offset = {-60, 120},
                        .scale = 0.2f,
                        .swing = -400,
                        .whooshes = false};
    FishNode* selkara = welcome({.creature = "selkara",
                                 .animation = "newAnimation_hello_cone",
                                 .from = beyondRightEdge(200, 0),
                                 .speaksAfter = 0.5f,
                                 .z = 10});
    selkara->run(sequence(swimTo(selkara, {200, 0}, 2), pulse(),
                          handingOver(selkara, node("cone_up"), cone, [this] { offerFlavours(); }), delay(1),
                          selkara->playing("newAnimation_hello", 1), farewell(selkara, kOffRight, 1)));
}

void MakeIcecreamLayer::offerFlavours() {
    node("cone_down")->setVisible(true);
    enableFlavours(true);
    // The middle of the panel, unless it has been scrolled away.
    pointAt(panel_, panel_->size().centre() - panel_->position());
}

void MakeIcecreamLayer::onFlavourChosen(Node* icon) {
    const bool isFirstChoice = !chooseMark_;
    const int flavour = icon->tag();
    stopPrompt();
    if (chooseMark_) chooseMark_->remove();
    chooseMark_ = addAtCentre(icon, Sprite::fromFile("png/choose.png"));
    playEffect(kChooseSound);
    FoodData::setNameIndex("color", flavour);
    for (const char* name : kStreams)
        node<Sprite>(name)->setFile(filledIn("layoutdata/PNG/icecream2/cream_fall/%d_2.png", flavour));
    node<Sprite>("cone_in")->setFile(filledIn(kSoftIcePictures, flavour));
    // Arming the lever at each choice would add another listener to its area every time.
    if (isFirstChoice) touchExchangeBtn();
}

void MakeIcecreamLayer::touchExchangeBtn() {
    const Node* lever = node("exchange_btn");
    hintDrag(lever, lever, {-80, 0});
    Node* area = node("btn_limit");
    onTouchBegan(area, [this, area] {
        area->removeComponents();
        startDispensing();
    });
}

void MakeIcecreamLayer::startDispensing() {
    stopPrompt();
    // The streams and the cream have their pictures by now, and another choice would change them
    // during the pour.
    enableFlavours(false);
    node<Sprite>("exchange_btn")->setFile("layoutdata/PNG/icecream2/btn1.png");
    fallAction();
    startLoop(kThickPourSound);

    auto* cream = node<Sprite>("cone_in");
    cream->setVisible(true);
    // The cream itself stays invisible and only its gauge shows, which is why the fading must not
    // pass on to children.
    cream->setOpacity(0);
    cream->setFadesChildren(false);
    Gauge* level = addAtCentre(cream, make<Gauge>(cream->frame(), Gauge::Sweep::upwards));
    level->setPercentage(50);
    level->run(sequence(fillTo(10, 100), call([this] { finishDispensing(); })));
}

void MakeIcecreamLayer::fallAction() {
    // Each stream starts again in front of the others.
    const Action toFront =
        callWithNode([](Node& stream) { stream.setZ(stream.z() + static_cast<int>(kStreams.size())); });
    // The streams set out at 0, 0.7 and 1.4 seconds. At its first return the first one goes from
    // -1000 to -997, which is above the -998 of the last; steps of three keep their numbers
    // distinct.
    for (float wait = 0; const char* name : kStreams) {
        Node* stream = node(name);
        stream->run(sequence(delay(wait), forever(sequence(moveBy(2, kFall), place(stream->position()), toFront))));
        wait += kSecondsBetweenStreams;
    }
}

void MakeIcecreamLayer::finishDispensing() {
    stopLoop();
    for (const char* name : kStreams) node(name)->setVisible(false);
    node<Sprite>("exchange_btn")->setFile("layoutdata/PNG/icecream2/btn0.png");
    for (int z = 0; const char* name : kConeParts) {
        Node* part = node(name);
        // The parts go to 1000, 2000 and 3000, so the cone keeps its order from back to front.
        part->setZ(z += kFinishedPartZ);
        part->run(leapTo(centreFor(part)));
    }
    run(sequence(delay(1), call([this] { addBurst(this, "particles/fullScreen/flowerHeart.plist", kStarsZ); }),
                 sound(kDoneSound), delay(2), goingTo("IceOneDecLayer", SceneChange::atOnce)));
}

} // namespace vortland
