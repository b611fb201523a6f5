/*
 * Opens the Java photo album and passes the chosen picture to whoever asked. openAlumn() stores
 * the asker and its callback; the native function merely queues the path it gets, and deliver()
 * later loads the picture and calls back.
 */
#include "Classes/icecream/bridges/AlumnAdapter.h"

#include "Classes/common/jni/JavaCall.h"
#include "Classes/icecream/bridges/MainThreadCall.h"
#include "engine/core/Log.h"

namespace vortland {

AlumnAdapter::AlumnAdapter() {
    MainThreadCall::getInstance();
}

void AlumnAdapter::openAlumn(Node* asker, Callback callback) {
    // A new request replaces the previous asker and callback, even if that one is still
    // unanswered.
    asker_ = asker;
    callback_ = std::move(callback);
    if (!callStaticJava("com/common/alumn/AlumnAdapter", {"openAlumn", "()V"}).called) logTrace("not fount======");
}

void AlumnAdapter::deliver(const std::string& albumPath) const {
    if (!asker_ || !asker_->isOnStage()) return;
    // A copy, since the function may open the album again.
    if (const Callback callback = callback_) callback(MainThreadCall::loadPicture(albumPath));
}

/// Called on a Java thread.
extern "C" JNIEXPORT void JNICALL Java_com_common_alumn_AlumnAdapter_resultPath(JNIEnv* env, jclass, jstring path) {
    MainThreadCall::pushMesssage(kAlbumResult, JNIHelper::fromJava(*env, path));
}

} // namespace vortland
