/*
 * Plays the ice-cream game by looking at the current scene and making the touches it is ready for.
 * playUntil alternates short waits with act, which picks one routine by the scene's registered
 * name or by the buttons that are shown. The routines check nodes for readiness just before
 * touching them, and no progress is kept between acts. The one thing carried over is finger_, the
 * last point touched by stir or turnKnob, which letGo needs in order to lift the finger there.
 */
#include "tests/support/OrderPlayer.h"

#include "Classes/common/screens/BaseStepLayer.h"
#include "Classes/icecream/creatures/DriftingToken.h"
#include "engine/core/Random.h"

namespace vortland {
namespace {

constexpr double kSecondsBetweenActs = 0.1;
constexpr float kStirRadius = 35;
constexpr float kKnobRadius = 100;
constexpr float kDegreesPerFrame = 12;

Node* find(std::string_view name) {
    return director().scene()->find(name);
}

bool isShown(std::string_view name) {
    return find(name) && find(name)->isShown();
}

Point centreOf(std::string_view name) {
    return Stage::centreOf(find(name));
}

// A unit vector: 0 degrees gives (0, 1) and 90 degrees gives (1, 0). Callers multiply it by a
// radius.
Point clockwiseFromTop(float angle) {
    return {std::sin(radians(angle)), std::cos(radians(angle))};
}

// One enabled touch component of these kinds is enough. A null node takes no touches, so callers
// may pass the result of a failed search.
bool takesTouches(const Node* node) {
    for (const char* kind : {"TouchMoveComponent", "TouchNodeComponent", "TouchRotateComponent"}) {
        if (node && node->component(kind) && node->component(kind)->isEnabled()) return true;
    }
    return false;
}

} // namespace

// The condition is tested before the first act, so nothing is touched if it already holds. The
// deadline is in the director's time and is looked at only between acts, so a long act can run
// past it.
bool OrderPlayer::playUntil(const std::function<bool()>& condition, double atMostSeconds) {
    const double deadline = director().now() + atMostSeconds;
    while (!stage_.advanceUntil(condition, kSecondsBetweenActs)) {
        if (director().now() > deadline) return false;
        act();
    }
    return true;
}

bool OrderPlayer::playTo(std::string_view className) {
    return playUntil([&] { return sceneName() == className; });
}

bool OrderPlayer::isReady(std::string_view name) {
    return takesTouches(find(name));
}

// Also empty when the scene has no BaseStepLayer or the layer has no class info.
std::string OrderPlayer::sceneName() const {
    const BaseStepLayer* layer = director().isChangingScene() ? nullptr : stage_.first<BaseStepLayer>();
    return layer && layer->getClassInfo() ? layer->getClassInfo()->className : "";
}

// At 12 degrees a move, 30 moves make a full turn. The loop watches the director's clock, so it
// ends only because time passes during the moves.
void OrderPlayer::stir(std::string_view tool, Point around, double seconds) {
    stage_.press(finger_ = centreOf(tool));
    const double end = director().now() + seconds;
    for (float angle = 0; director().now() < end; angle += kDegreesPerFrame) {
        stage_.move(finger_ = around + clockwiseFromTop(angle) * kStirRadius);
    }
}

void OrderPlayer::turnKnob(float angle) {
    const Point centre = centreOf("time_in");
    stage_.press(finger_ = centre + clockwiseFromTop(0) * kKnobRadius);
    // Step 0 is the top itself, so 120 degrees takes 11 moves, from 0 to 120. An angle between
    // steps is cut down: 125 also stops at 120.
    for (int step = 0; step <= static_cast<int>(angle / kDegreesPerFrame); ++step) {
        stage_.move(finger_ = centre + clockwiseFromTop(static_cast<float>(step) * kDegreesPerFrame) * kKnobRadius);
    }
}

void OrderPlayer::act() {
    // During a change sceneName is empty, and without this return the act would fall through to
    // serve.
    if (director().isChangingScene()) return;
    const std::string scene = sceneName();
    // Comes before the scene names, so the button is pressed in whatever scene shows it.
    if (isShown("btn_play")) return stage_.tap(find("btn_play"));
    if (scene == "GetNeedLayer") return tapIfReady("left_bg");
    if (scene == "MakeStep1Layer") return makeBatter();
    if (scene == "MakeStep2Layer") return colourCreams();
    if (scene == "MakeStep3Layer") return marble();
    if (scene == "MakeStep4Layer") return freeze();
    if (scene == "MakeStep5Layer") return scoopBalls();
    if (scene == "MakeIcecreamLayer") return workMachine();
    serve();
}

void OrderPlayer::makeBatter() {
    for (const char* liquid : {"heavycream", "sweetmilk", "vanilla"}) carryIfReady(liquid, "bowl");
    for (const char* tool : {"bowl_mac", "spoon"}) stirIfReady(tool, tool);
}

void OrderPlayer::colourCreams() {
    tapIfReady("shell");
    for (const char* colour : {"purple", "green", "cyan", "blue"}) {
        const std::string bowl = fmt::format("smallbowl{}", randomInt(1, 4));
        // A bowl that already holds this node is passed over. The colour then waits for a later
        // act, when another bowl may be drawn.
        if (!find(bowl)->find("smallbowl_color_in")) carryIfReady(fmt::format("foodcoloring_{}", colour), bowl);
    }
    for (int number = 1; number <= 4; ++number) {
        const Node* unsettled = find(fmt::format("smallbowl{}", number))->find("nodeGrid");
        // Stirs one bowl and returns; the next act looks again and goes on to the first bowl that
        // still shows its grid.
        if (unsettled && unsettled->isVisible()) return stirIfReady("spoon", fmt::format("limit_{}", number));
    }
}

void OrderPlayer::marble() {
    carryIfReady("spoon", isShown("spoon_in") ? "glassbox" : "smallbowl_temp");
    stirIfReady("knife", "knife");
}

void OrderPlayer::freeze() {
    carryIfReady("glassbox", "machine");
    tapIfReady("machine");
    // The knob may not take touches until a later act, since carrying the box and tapping the
    // machine come first.
    if (!isReady("time_in")) return;
    turnKnob(120);
    letGo();
}

void OrderPlayer::scoopBalls() {
    // With 2 balls wished for, scooping goes on until cone_in2 is shown, and then btn_next is
    // tapped. With 3 it goes on until cone_in3, after which nothing more is touched here.
    if (!isShown(fmt::format("cone_in{}", wishes_.balls))) {
        carryIfReady("scooper", isShown("scooper_in") ? "cone_limit" : "limit");
    } else if (wishes_.balls == 2 && isShown("btn_next")) {
        stage_.tap(find("btn_next"));
    }
}

void OrderPlayer::workMachine() {
    const Node* icon = find("color_bg")->childTagged(wishes_.flavour);
    if (!takesTouches(icon)) return;
    // Dragging the strip by the icon's distance from the middle brings the icon there: one that is
    // 300 to the right needs a drag of 300 to the left. The tap comes after the drag, when the
    // icon can be reached.
    const float beyondMiddle = Stage::centreOf(icon).x - screenSize().width / 2;
    const Point strip = centreOf("color_bg_down");
    stage_.drag(strip, strip - Point{beyondMiddle, 0});
    stage_.tap(icon);
    tapIfReady("btn_limit");
}

// Handles the scenes that act does not name. The order matters: a shown btn_next ends the act
// before tokens or random taps are considered.
void OrderPlayer::serve() {
    if (isShown("btn_next")) return stage_.tap(find("btn_next"));
    if (isShown("btn_change") && isShown("finger")) return stage_.tap(find("btn_change"));
    if (const auto tokens = stage_.all<DriftingToken>(); !tokens.empty()) {
        return stage_.tap(tokens[randomInt(0, static_cast<int>(tokens.size()) - 1)]);
    }
    if (sceneName() == "EatLayer") stage_.tap(screenSize().at(randomFloat(0.2f, 0.8f), randomFloat(0.15f, 0.75f)));
}

void OrderPlayer::tapIfReady(std::string_view name) {
    if (isReady(name)) stage_.tap(find(name));
}

void OrderPlayer::carryIfReady(std::string_view tool, std::string_view target) {
    // Only the tool is checked for readiness; the target must be in the scene.
    if (isReady(tool)) stage_.drag(centreOf(tool), centreOf(target), 20);
}

void OrderPlayer::stirIfReady(std::string_view tool, std::string_view vessel) {
    if (!isReady(tool)) return;
    stir(tool, centreOf(vessel), 1);
    letGo();
}

} // namespace vortland
