/*
 * Turns a press of the back key into an event that handlers hear in turn. The flag is cleared
 * before each announcement, and once a handler returns true the remaining ones are skipped.
 */
#include "Classes/common/screens/KeyBackEvent.h"

#include "engine/input/Input.h"
#include "engine/scene/Director.h"

namespace vortland {
namespace {

constexpr const char* kBackEvent = "onBack";

} // namespace

KeyBackEvent::KeyBackEvent() {
    Listener* keys = director().backstage().listenToKeys([this](int key) {
        if (key != kBackKey) return;
        onBackFalag_ = false;
        input().announce(kBackEvent);
    });
    keys->setPriority(1);
}

void KeyBackEvent::addBackEvent(std::function<bool()> handler, Node* node) {
    node->listenTo(kBackEvent, [this, handler = std::move(handler)] {
        if (!onBackFalag_) onBackFalag_ = handler();
    });
}

} // namespace vortland
