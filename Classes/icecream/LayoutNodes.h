#pragma once

#include "Classes/common/components/TouchNodeComponent.h"
#include "Classes/common/helpers/NodalHelper.h"
#include "Classes/common/screens/StudioLayer.h"
#include "engine/assets/Assets.h"
#include "engine/layout/Emitter.h"

namespace vortland {

/// A Node, Sprite, Widget or Emitter that the layout must have. If it lacks it, that is logged once and an empty one
/// stands in.
template <class T = Node>
T* nodeIn(StudioLayer& layout, std::string_view name) {
    if (T* found = layout.getNodeByName<T>(name)) return found;
    assets().reportOnce(name, "the layout has no such node");
    if constexpr (std::same_as<T, Emitter>) {
        return layout.add(make<Emitter>(ParticleFile{}));
    } else {
        return layout.add(make<Button>(nullptr));
    }
}

/// A screen that reaches the nodes of its layout by name.
template <class Screen>
class WithLayout : public Screen {
protected:
    /// Never null.
    template <class T = Node>
    T* node(std::string_view name) const {
        return nodeIn<T>(*this->studioLayer, name);
    }

    void hideNodes(std::initializer_list<std::string_view> names) const {
        for (const std::string_view name : names) node(name)->setVisible(false);
    }
};

/// Puts a node on the anchor of another, which may have a different parent.
inline void placeOver(Node* node, const Node* other, Point offset = {}) {
    node->setPosition(NodalHelper::getLocationPosByOtherNode(node, other) + offset);
}

/// For a button that has done its job. It stays visible, so nothing that waits for it to be hidden brings it back.
inline void putOutOfSight(Node* button) {
    button->stopActions();
    button->setPosition({10000, 100000});
}

template <class T>
T* addAtCentre(Node* parent, T* child, int z = 0) {
    return parent->addAt(child, parent->size().centre(), z);
}

/// Calls `touched` whenever a finger comes down on the node, for as long as the component is enabled.
inline TouchNodeComponent* onTouchBegan(Node* node, std::function<void()> touched) {
    TouchNodeComponent* component = node->addComponent(TouchNodeComponent::create());
    component->addListners(ComponentTouchBegan, std::move(touched));
    return component;
}

} // namespace vortland
