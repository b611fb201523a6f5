/*
 * Plays the title card and then moves on to the home screen. The steps are chained by callbacks:
 * the tent rises, then the girl jumps in, and then the food and the logo appear. The change of
 * scene hangs on a separate timer set in init(), so it comes after eight seconds however far that
 * chain has got.
 */
#include "Classes/icecream/opening/LoadingLayer.h"

#include "Classes/icecream/Effects.h"
#include "Classes/icecream/SceneChain.h"
#include "Classes/icecream/opening/HomeLayer.h"

namespace vortland {
namespace {

const RegistHelp kListed("LoadingLayer", LoadingLayer::create);

constexpr float kSecondsShown = 8;
constexpr const char* kFoodRows[] = {"donut", "BBQ", "cupcake"};
constexpr int kFoodsInRow = 3;
constexpr float kSecondsBetweenRows = 1.2f;
constexpr ScaleStep kSettle[] = {{0.104f, 1, 0.9f},  {0.088f, 0.92f, 1}, {0.08f, 1, 0.96f},
                                 {0.072f, 0.98f, 1}, {0.064f, 1, 0.99f}, {0.056f, 0.99f, 1}};

// The three columns wait 0, 0.4 and 0.8 seconds and grow for 0.35, 0.5 and 0.65, so a row fills
// from its first column to its last. Only the last one plays the sound and goes on bobbing.
void popUp(Node* food, int column) {
    const bool isLast = column == kFoodsInRow - 1;
    const auto turn = static_cast<float>(column);
    const Action bob = forever(sequence(moveBy(0.9f, {0, 10}), moveBy(0.9f, {0, -10})));
    food->setVisible(true);
    food->setScale(0);
    food->run(sequence(delay(turn * 0.4f), scaleTo(0.35f + turn * 0.15f, 1),
                       isLast ? sound("sound/general/loading_3.mp3") : Action(), ActionHelper::scaleThrough(kSettle),
                       isLast ? bob : Action()));
}

} // namespace

void LoadingLayer::init() {
    BaseStepLayer::init();
    studioLayer = add(StudioLayer::create("loading_android/LoadingScene.csb"));
    for (Node* child : node("optionlayer")->children()) child->setVisible(false);

    Node* tent = node("tent");
    tent->setScale(1, 0);
    tent->setVisible(true);
    tent->run(sequence(eased(ease::backOut, scaleTo(0.5f, 1)), call([this] { showGirl(); })));
    ActionHelper::delayFunc(kSecondsShown, this, enCallBack);
}

void LoadingLayer::showGirl() {
    playEffect(kFlyInSound);
    Node* girl = node("girl");
    // Read before the girl is moved aside, so that the jump ends where the layout put her.
    const Point home = girl->position();
    girl->setVisible(true);
    girl->setPosition(home + Point{200, 60});
    girl->setScale(0.4f);
    girl->run(jumpTo(0.8f, home, 200));
    girl->run(sequence(scaleTo(0.8f, 1), ActionHelper::getScaleBtnAction(), call([this] { showFood(); })));
}

void LoadingLayer::showFood() {
    float wait = 0;
    for (const char* kind : kFoodRows) {
        // The rows start after 0, 1.2 and 2.4 seconds.
        ActionHelper::delayFunc(wait, this, [this, kind] {
            for (int i = 0; i < kFoodsInRow; ++i) popUp(node(filledIn("%s%d", kind, i)), i);
        });
        wait += kSecondsBetweenRows;
    }
    Node* logo = node("logo");
    logo->setVisible(true);
    logo->setOpacity(0);
    logo->run(fadeIn(0.5f));
}

void LoadingLayer::enCallBack() {
    goToScene(HomeLayer::create(), SceneChange::pageTurn);
    installAppWideHandlers();
}

} // namespace vortland
