/*
 * Passes the flag to a static Java method, and just logs a line when that was not called.
 */
#include "Classes/common/systemfunction/EventMotionCotrol.h"

#include "Classes/common/jni/JavaCall.h"
#include "engine/core/Log.h"

namespace vortland {

void EventMotionCotrol::setMultTouch(bool enabled) {
    if (!callStaticJava("com/common/zkview/ZK_glView", {"setMultTouch", "(Z)V"}, {enabled}).called) {
        logTrace("not fount======");
    }
}

} // namespace vortland
