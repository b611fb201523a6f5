#pragma once

#include "engine/core/Object.h"

#include <string>

namespace vortland {

class Node;

/// A named behaviour that can be attached to any node, with Node::addComponent.
class Component : public Object {
public:
    const std::string& name() const { return name_; }
    /// Null while it is not attached, and once the node has gone.
    Node* owner() const { return owner_; }

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }

protected:
    void setName(std::string name) { name_ = std::move(name); }

    /// The owner is set during both.
    virtual void onAdd() {}
    virtual void onRemove() {}

private:
    friend class Node;

    std::string name_;
    Weak<Node> owner_;
    bool enabled_ = true;
};

} // namespace vortland
