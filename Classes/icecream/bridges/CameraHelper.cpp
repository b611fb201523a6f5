/*
 * Passes camera commands to Java and brings the captured picture back. Commands go through
 * callCamera(), which logs whether the Java method was called. A capture returns as a path on a
 * Java thread, is queued as a message, and reaches the current delegate through captureEnd().
 */
#include "Classes/icecream/bridges/CameraHelper.h"

#include "Classes/common/jni/JavaCall.h"
#include "Classes/icecream/bridges/MainThreadCall.h"
#include "engine/core/Log.h"

namespace vortland {
namespace {

constexpr const char* kHere = "--------------------->>>>>>>>>here ";

JavaReply callCamera(std::string_view operation, JavaMethod method) {
    JavaReply reply = callStaticJava("com/common/camera/CameraInterface", method);
    logFromJni(fmt::format("JNI: {} method {}!", operation, reply.called ? "exit" : "not exit"));
    logTrace("{}", reply.called ? "jni:此函数存在" : "jni:此函数不存在");
    return reply;
}

} // namespace

CaptureCallback::~CaptureCallback() {
    // A reference to the helper's own pointer, so that clearing it takes effect there. The
    // comparison keeps a dying callback from removing another that has since taken its place.
    CaptureCallback*& delegate = CameraHelper::getInstance()->delegate;
    if (delegate == this) delegate = nullptr;
}

CameraHelper::CameraHelper() {
    // Creates the message queue's instance here, before this object can ask Java for a capture.
    MainThreadCall::getInstance();
}

bool CameraHelper::isCameraEnable() const {
    logTrace("called the isCameraEnable method!");
    return callCamera("isCameraEnable", {"isCameraEnable", "()Z"}).as<bool>();
}

void CameraHelper::open() const {
    logTrace("CameraHelper : open");
    callCamera("open", {"openCamera", "()V"});
}

void CameraHelper::close() const {
    logTrace("{}", kHere);
    callCamera("close", {"closeCamera", "()V"});
}

bool CameraHelper::swapFrontAndBackCameras() const {
    logTrace("CameraHelper : swapFrontAndBackCameras");
    // True means that the Java method was called, not that the camera has changed: its "()V"
    // signature returns nothing.
    return callCamera("swapFrontAndBackCameras", {"switchCamera", "()V"}).called;
}

void CameraHelper::capture() const {
    logTrace("{}", kHere);
    callCamera("capture", {"capture", "()V"});
}

void CameraHelper::captureEnd(const std::string& androidCameraSavePath) const {
    // With no delegate the picture isn't even loaded, so a capture that ends after its callback is
    // destroyed has no effect.
    if (delegate) delegate->completeCapture(MainThreadCall::loadPicture(androidCameraSavePath));
}

/// Called on a Java thread.
extern "C" JNIEXPORT void JNICALL Java_com_common_camera_CameraInterface_pictureCaptureNative(JNIEnv* env, jclass,
                                                                                              jstring path) {
    MainThreadCall::pushMesssage(kPictureCaptured, JNIHelper::fromJava(*env, path));
}

} // namespace vortland
