/*
 * Chains objects through their own pointers, at construction and again when their count falls to
 * zero; sweep() deletes those still at zero.
 */
#include "engine/core/Object.h"

namespace vortland {
namespace {

Object* firstListed = nullptr;

} // namespace

Object::Object() {
    listForSweep();
}

Object::~Object() = default;

void Object::listForSweep() {
    if (listed_) return;
    listed_ = true;
    nextListed_ = std::exchange(firstListed, this);
}

const std::shared_ptr<bool>& Object::aliveFlag() {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
}

void Object::sweep() {
    while (Object* object = firstListed) {
        firstListed = object->nextListed_;
        if (object->references_ > 0) {
            // Off the list but alive: clearing the flag lets letGo() list it again later.
            object->listed_ = false;
            continue;
        }
        if (object->alive_) *object->alive_ = false;
        // Its destructor may release further objects, which join the front of the list and go in
        // this same loop.
        delete object;
    }
}

} // namespace vortland
