#pragma once

#include "Classes/icecream/bridges/CameraHelper.h"
#include "Classes/icecream/photo/Booth.h"

namespace vortland {

/// Gets a picture from the camera or the album. It leaves a hole in the screen for the camera's live picture, and
/// shows the face that was saved before in its place, if there is one.
class CamerLayer final : public Booth, public CaptureCallback {
public:
    static CamerLayer* create() { return make<CamerLayer>(); }

    void completeCapture(Texture* picture) override;

private:
    void init() override;
    void entered() override;
    void exited() override;
    void touchEnd(Widget* widget) override;
    void close() override;

    void openCamera();
    void deleteFace();
    void capture();
    void endCapture();
    void onAlbumPicture(Texture* picture);
    void adjust(Texture* picture, float scale);
    void tellOfNoAccessTo(std::string_view what);

    /// From the press of the shutter to the camera's answer, while input is off.
    bool isCapturing_ = false;
    Timer patience_;
    bool cameraOpen_ = false;
    Weak<Sprite> faceSprite_;
};

} // namespace vortland
