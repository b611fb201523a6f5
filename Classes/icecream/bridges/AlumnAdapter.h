#pragma once

#include "Classes/common/SingleInstance.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace vortland {

/// The Java side's photo album.
class AlumnAdapter final : public SingleInstance<AlumnAdapter> {
public:
    /// Gets null for a file that is no usable picture.
    using Callback = std::function<void(Texture*)>;

    AlumnAdapter();

    /// The callback hears of the chosen picture in a later frame, but only while `asker` is still on stage. It hears
    /// nothing when the user cancels.
    void openAlumn(Node* asker, Callback callback);

    /// For MainThreadCall.
    void deliver(const std::string& albumPath) const;

private:
    Weak<Node> asker_;
    Callback callback_;
};

} // namespace vortland
