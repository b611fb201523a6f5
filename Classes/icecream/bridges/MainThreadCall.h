// The camera and the photo album of the Java side. Their pictures come back on a Java thread, which only queues the
// path; the game thread loads the picture and hands it to the scene.
#pragma once

#include "Classes/common/SingleInstance.h"
#include "Classes/icecream/bridges/MessageQueue.h"
#include "engine/render/Texture.h"

namespace vortland {

/// Empties the queue in every frame, from the first getInstance() on.
class MainThreadCall final : public SingleInstance<MainThreadCall> {
public:
    MainThreadCall();

    /// The only call that may be made on any thread.
    static void pushMesssage(kMessage kind, std::string path);

    /// Null for an empty path, and for a file that is no usable picture.
    static Texture* loadPicture(const std::string& path);

private:
    static void update();
};

} // namespace vortland
