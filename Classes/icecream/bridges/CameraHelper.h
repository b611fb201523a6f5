#pragma once

#include "Classes/common/SingleInstance.h"
#include "engine/render/Texture.h"

namespace vortland {

class CaptureCallback {
public:
    /// Stops being the camera's delegate, if it still is.
    virtual ~CaptureCallback();

    /// Null when no usable picture was taken.
    virtual void completeCapture(Texture* picture) = 0;
};

/// The Java side's camera. Without one, every call is logged and skipped.
class CameraHelper final : public SingleInstance<CameraHelper> {
public:
    CameraHelper();

    bool isCameraEnable() const;
    void open() const;
    void close() const;
    /// Returns whether the Java side could be asked.
    bool swapFrontAndBackCameras() const;
    /// The picture reaches the delegate in a later frame.
    void capture() const;

    /// For MainThreadCall. A picture that comes while there is no delegate is dropped.
    void captureEnd(const std::string& androidCameraSavePath) const;

    CaptureCallback* delegate = nullptr;
};

} // namespace vortland
