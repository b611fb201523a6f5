/*
 * Runs the real engine frame by frame and acts as its player. The constructor catches the log and
 * builds the Engine on a data folder, a sound recorder and a clock that follows the seed. launch()
 * or showNode() then puts a scene on, and touches go in through input(), followed by frames from
 * step(). The node searches walk the running scene afresh at each call. Logged problems gather
 * until the destructor weighs them against the expected ones.
 */
#include "tests/support/Stage.h"

#include "engine/assets/Files.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "tests/support/OffscreenWindow.h"

namespace vortland {
namespace {

void walk(Node& node, const std::function<void(Node&)>& visit) {
    visit(node);
    for (const Ref<Node>& child : node.children()) walk(*child, visit);
}

void complain(const std::string& complaint) {
    Stage::onUnexpected ? Stage::onUnexpected(complaint) : logProblem("{}", complaint);
}

} // namespace

Stage::Stage(const StageSetup& setup) {
    // The sink comes before the engine, so that lines logged while it starts up are kept too.
    setLogSink([this](Severity severity, const std::string& line) {
        log_.push_back(line);
        if (severity == Severity::problem) problems_.push_back(line);
    });
    if (setup.drawing) offscreenWindow(setup.window);
    seedRandom(setup.seed);
    // The calendar is in milliseconds and moves with the director's clock: with seed 1 and now()
    // at 2.5, it reads 1 * 1000 + 2500 = 3500.
    engine_ = std::make_unique<Engine>(
        Platform{.package = VORTLAND_PACKAGE,
                 .dataFolder = setup.dataFolder.empty() ? scratch_.path() : setup.dataFolder,
                 .windowPixels = setup.window,
                 .renderDevice = setup.drawing ? makeGlDevice() : makeNullDevice(),
                 .soundOutput = sounds_.recorder(),
                 .calendarTime = [seed = setup.seed] { return seed * 1000 + std::lround(director().now() * 1000); },
                 .openUrl = [this](const std::string& address) { openedUrls_.push_back(address); }});
    files().setSearchPaths({"layoutdata/", "td/"});
}

Stage::~Stage() {
    // The engine goes while the sink still listens, so problems logged on its way out count. The
    // sink must be gone before reportProblems(): a complaint that falls back to the log would
    // otherwise grow problems_ while it is being looped over.
    engine_.reset();
    setLogSink({});
    reportProblems();
}

void Stage::reportProblems() {
    for (const std::string& expected : expectedProblems_) {
        // Each expectation uses up one line, so two equal ones need two logged problems.
        const auto logged = std::ranges::find_if(
            problems_, [&](const std::string& line) { return line.find(expected) != std::string::npos; });
        if (logged == problems_.end()) {
            complain("expected a problem about: " + expected);
        } else {
            problems_.erase(logged);
        }
    }
    for (const std::string& line : problems_) complain("logged: " + line);
}

void Stage::launch(App app) {
    application_ = &startApplication(app);
    application_->launched();
    engine_->start();
}

void Stage::showNode(Node* node) {
    auto* scene = dynamic_cast<Scene*>(node);
    director().replaceScene(scene ? scene : Scene::holding(node));
    step();
}

void Stage::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        engine_->step();
        if (afterEachFrame) afterEachFrame();
    }
}

void Stage::advance(double seconds) {
    step(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

bool Stage::advanceUntil(const std::function<bool()>& condition, double atMostSeconds) {
    // The condition is tested before the first frame and again after the last, so a limit of 0
    // still tests it once.
    for (long frames = std::lround(atMostSeconds * kFramesPerSecond); !condition(); --frames) {
        if (frames == 0) return false;
        step();
    }
    return true;
}

void Stage::press(Point location, int finger) {
    input().fingerDown(finger, location);
    step();
}

void Stage::move(Point location, int finger) {
    input().fingerMoved(finger, location);
    step();
}

void Stage::release(Point location, int finger) {
    input().fingerUp(finger, location);
    step();
}

void Stage::tap(Point location) {
    press(location);
    release(location);
}

void Stage::drag(Point from, Point to, int moves) {
    press(from);
    // With 10 moves from x 0 to x 100, the finger visits 10, 20 and so on up to 100; with the
    // press and the release, the drag takes 12 frames.
    for (int i = 1; i <= moves; ++i) move(mix(from, to, static_cast<float>(i) / static_cast<float>(moves)));
    release(to);
}

void Stage::pressBack() {
    input().keyReleased(kBackKey);
    step();
}

void Stage::goToBackground() {
    input().cancelTouches();
    application_->enteredBackground();
    step();
}

void Stage::comeToForeground() {
    application_->enteringForeground();
    step();
}

void Stage::forEachNode(const std::function<void(Node&)>& visit) const {
    if (Scene* scene = director().scene()) walk(*scene, visit);
}

Node* Stage::spriteShowing(std::string_view frameName) const {
    for (Sprite* sprite : all<Sprite>()) {
        if (sprite->frameName() == frameName && sprite->isShown()) return sprite;
    }
    return nullptr;
}

bool Stage::showsText(std::string_view text) const {
    return std::ranges::any_of(all<Label>(), [&](Label* label) { return label->text() == text && label->isShown(); });
}

Image Stage::screenshot() {
    draw();
    return canvas().readWindow(director().view());
}

void Stage::saveScreenshot(const std::filesystem::path& png) {
    if (const Outcome saved = writePng(screenshot(), png); !saved) logProblem("{}: {}", png.string(), saved.reason());
}

} // namespace vortland
