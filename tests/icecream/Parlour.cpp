/*
 * Supplies what the ice cream tests share: finding nodes, waiting for something to happen,
 * answering dialogs and playing up to the customers' request. The waiting functions rest on
 * waitUntil, which lets simulated time pass and throws when its limit is reached. A lookup that
 * must succeed throws as well, so a test ends at the first thing that goes wrong.
 */
#include "tests/icecream/Parlour.h"

#include "Classes/common/screens/MyDialog.h"
#include "Classes/icecream/opening/HomeLayer.h"

#include <cstdlib>
#include <stdexcept>

namespace vortland {
namespace {

// Null when the variable is not set, which the callers take as no pictures wanted.
const char* shotFolder() {
    return std::getenv("VORTLAND_SHOTS");
}

} // namespace

Parlour::Parlour(Pixels pixels)
    : Parlour(
          std::make_shared<Stage>(StageSetup{.window = kWindow, .drawing = pixels == Pixels::drawn || shotFolder()})) {}

Node* Parlour::node(std::string_view name) const {
    if (Node* found = director().scene()->find(name)) return found;
    throw std::runtime_error(fmt::format("the scene has no node \"{}\"", name));
}

// A missing node counts as not shown, so a misspelt name also passes where false is expected.
bool Parlour::isShown(std::string_view name) const {
    const Node* found = director().scene()->find(name);
    return found && found->isShown();
}

void Parlour::answerDialog(std::string_view button) {
    // The dialog must have stopped changing, not merely exist, before its button is tapped.
    waitUntil("a dialog", [this] { return stage.first<MyDialog>() && !stage.first<MyDialog>()->getIsChange(); });
    stage.tap(stage.first<MyDialog>()->find(button));
    waitUntil("the dialog to go", [this] { return !stage.first<MyDialog>(); });
}

void Parlour::waitUntil(std::string_view what, const std::function<bool()>& condition, double atMostSeconds) {
    if (!stage.advanceUntil(condition, atMostSeconds))
        throw std::runtime_error(fmt::format("waited in vain for {}", what));
}

void Parlour::waitUntilShown(std::string_view name) {
    waitUntil(name, [&] { return isShown(name); });
}

void Parlour::waitForScene(std::string_view className) {
    waitUntil(className, [&] {
        // During a change no layer is accepted, so this returns only when the new scene has fully
        // taken over.
        const BaseStepLayer* layer = director().isChangingScene() ? nullptr : stage.first<BaseStepLayer>();
        return layer && layer->getClassInfo() && layer->getClassInfo()->className == className;
    });
}

void Parlour::playToRequest() {
    stage.launch(App::icecream);
    waitForScene<HomeLayer>();
    waitUntilShown("btn_play");
    stage.advance(1);
    tap("btn_play");
    waitForScene("CrossLayer");
    waitForScene("GetNeedLayer");
}

void Parlour::chooseCustomer(std::string_view place) {
    // The picture is there before it can be touched; a tap that came before this component would
    // be lost.
    waitUntil(place, [&] { return node(place)->component("TouchNodeComponent"); });
    tap(place);
}

void Parlour::shot(const std::string& name) {
    // Does nothing unless a folder has been named, so tests can call it freely.
    if (shotFolder()) stage.saveScreenshot(std::filesystem::path(shotFolder()) / (name + ".png"));
}

} // namespace vortland
