#pragma once

#include "Classes/common/components/TimerChangeComponent.h"
#include "Classes/icecream/Ripples.h"

namespace vortland {

/// What a bowl or a box holds. While it is stirred it ripples and goes through a list of pictures; a rest loses
/// nothing. It is a handle on nodes that belong to the vessel.
class Mixture final {
public:
    /// Lies over the vessel's other children and under its `rim`.
    Mixture(Node* vessel, Node* rim, Ripples::Strength strength = {});

    /// As large as the vessel, with its middle on the vessel's anchor.
    Node* content() const { return ripples_.content(); }
    /// Makes one of the vessel's children a part of the mixture, where it lies.
    void take(Node* ingredient);

    /// `done` is called when the last picture has been reached. Whatever an earlier list left stays underneath.
    void setStages(std::vector<std::string> pictures, float secondsEach, std::function<void()> done);
    void stir();
    void rest();
    /// Puts the last picture, lying still, in its place.
    void settle();

private:
    Node* vessel_;
    Ripples ripples_;
    TimerChangeComponent* stages_ = nullptr;
    std::string lastPicture_;
};

} // namespace vortland
