/*
 * Stores a sound as a component on a child node, with the same name on both, so that it can be
 * found again by name alone. Lookups check the component's type too, and give null when the child
 * or the component is absent.
 */
#include "engine/layout/AudioComponent.h"

namespace vortland {
namespace {

constexpr const char* kAudio = "Audio";

AudioComponent* heldBy(const Node* holder) {
    return holder ? dynamic_cast<AudioComponent*>(holder->component(kAudio)) : nullptr;
}

} // namespace

AudioComponent::AudioComponent(std::string file, Playback playback) : file_(std::move(file)), playback_(playback) {
    setName(kAudio);
}

void AudioComponent::giveTo(Node& node, std::string file, Playback playback) {
    Node* holder = node.add(Node::create());
    holder->setName(kAudio);
    holder->addComponent(make<AudioComponent>(std::move(file), playback));
}

AudioComponent* AudioComponent::of(const Node& node) {
    return heldBy(node.childNamed(kAudio));
}

AudioComponent* AudioComponent::within(Node& node) {
    // A direct child wins over whatever the wider search would meet first.
    AudioComponent* own = of(node);
    return own ? own : heldBy(node.find(kAudio));
}

} // namespace vortland
