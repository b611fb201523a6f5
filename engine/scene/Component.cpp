/*
 * Lets a node own, find and drop components. The owner is set before onAdd runs, so the hook can
 * already use its node.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace vortland {

void Node::attach(Component* component) {
    components_.emplace_back(component);
    component->owner_ = this;
    component->onAdd();
}

Component* Node::component(std::string_view name) const {
    const auto found = std::ranges::find(components_, name, [](const auto& each) { return each->name(); });
    return found == components_.end() ? nullptr : found->get();
}

void Node::removeComponent(Component* component) {
    if (std::erase(components_, component) == 0) return;
    component->onRemove();
    component->owner_ = nullptr;
}

// Takes the latest first and reads the list afresh each time, so one that a hook attaches goes
// too.
void Node::removeComponents() {
    while (!components_.empty()) removeComponent(components_.back());
}

} // namespace vortland
