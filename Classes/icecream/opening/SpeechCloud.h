#pragma once

#include "Classes/common/screens/StudioLayer.h"

namespace vortland {

/// A handle on a cloud that a creature carries. Its words read the right way also when the creature is mirrored.
class SpeechCloud final {
public:
    SpeechCloud(Node* speaker, std::string layoutPath, Point offset);

    /// The cloud's picture, which is hidden until it opens.
    Node* body() const;
    void setText(std::string_view text) const;
    /// Shows the body after a moment, and then runs the action on it.
    void open(Action then = {}) const;

private:
    StudioLayer* layout_;
};

} // namespace vortland
