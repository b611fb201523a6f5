/*
 * Obtains a picture from the camera or the album and passes it to an AdjustLayer, which takes over
 * the scene. init() either shows the saved face or opens the camera, and cameraOpen_ records
 * which, as it decides what btn_camer does. A capture ends through completeCapture(), called by
 * the camera or, with null, by the timer; endCapture() then restores input.
 */
#include "Classes/icecream/photo/CamerLayer.h"

#include "Classes/common/screens/MainScene.h"
#include "Classes/common/screens/MyDialog.h"
#include "Classes/icecream/Effects.h"
#include "Classes/icecream/bridges/AlumnAdapter.h"
#include "Classes/icecream/photo/AdjustLayer.h"
#include "Classes/icecream/photo/PeopleData.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

namespace vortland {
namespace {

const RegistHelp kListed("CamerLayer", CamerLayer::create);

/// A camera that has not answered by then counts as having taken no picture.
constexpr float kLongestCaptureSeconds = 10;

CameraHelper& camera() {
    return *CameraHelper::getInstance();
}

void popUp(Node* node, Action then = {}) {
    node->setScale(0);
    node->run(sequence(eased(ease::backOut, scaleTo(0.5f, 1)), std::move(then)));
}

} // namespace

void CamerLayer::init() {
    BaseStepLayer::init();
    build("CamerLayer.csb", "png/photo_shadow.png", {.inverted = true, .alphaThreshold = kInsideMask.alphaThreshold});
    clipNode_->addAt(copyOfBackground(), size().centre());

    faceSprite_ = PeopleData::getPeopleFace(PeopleData::getCamerPeopele());
    if (faceSprite_) {
        frame()->addAt(faceSprite_.get(), frame()->fromWorld(size().centre()), 2);
        node("photo_btn_reversal")->setVisible(false);
    } else {
        openCamera();
    }
    // Growing the stencil from 0 opens the hole in step with the frame.
    popUp(clipNode_->stencil());
    const char* voice = cameraOpen_ ? "sound/Voice Over/take picture pop up.mp3" : "sound/Voice Over/delete photo.mp3";
    popUp(frame(), sound(voice));
}

void CamerLayer::entered() {
    BaseStepLayer::entered();
    camera().delegate = this;
}

void CamerLayer::exited() {
    // Cleared only if it is still this layer, so that another one's registration survives.
    if (camera().delegate == this) camera().delegate = nullptr;
    if (cameraOpen_) camera().close();
    // Leaving in the middle of a capture would otherwise keep input switched off.
    endCapture();
}

void CamerLayer::close() {
    // Detached before the scene is popped, so that the camera no longer reports to a screen on its
    // way out.
    camera().delegate = nullptr;
    Booth::close();
}

void CamerLayer::touchEnd(Widget* widget) {
    const std::string& name = widget->name();
    if (name == "btn_close") close();
    if (name == "btn_delete") deleteFace();
    // With the camera open this is the shutter; with a saved face on show it discards that face
    // and opens the camera for a new one.
    if (name == "btn_camer") cameraOpen_ ? capture() : deleteFace();
    if (name == "btn_album") {
        AlumnAdapter::getInstance()->openAlumn(this, [this](Texture* picture) { onAlbumPicture(picture); });
    }
    if (name == "photo_btn_reversal" && !isCapturing_ && camera().isCameraEnable()) camera().swapFrontAndBackCameras();
}

void CamerLayer::openCamera() {
    camera().open();
    cameraOpen_ = true;
    node("photo_btn_reversal")->setVisible(true);
    node("btn_delete")->setVisible(false);
    // Without a live picture the hole would be black.
    node("curtain")->setVisible(!camera().isCameraEnable());
}

void CamerLayer::deleteFace() {
    if (faceSprite_) faceSprite_->remove();
    PeopleData::removePeopleFace(PeopleData::getCamerPeopele());
    openCamera();
}

void CamerLayer::capture() {
    if (isCapturing_) return;
    if (!camera().isCameraEnable()) return tellOfNoAccessTo("camera");
    isCapturing_ = true;
    input().setEnabled(false);
    // Set before the camera is asked, so that even an immediate answer finds the timer there to
    // cancel.
    patience_ = after(kLongestCaptureSeconds, [this] { completeCapture(nullptr); });
    camera().capture();
}

void CamerLayer::endCapture() {
    patience_.cancel();
    // The exchange makes repeated calls harmless: input is switched on only by the call that finds
    // a capture under way.
    if (std::exchange(isCapturing_, false)) input().setEnabled(true);
}

void CamerLayer::completeCapture(Texture* picture) {
    endCapture();
    // Scales the picture to the height of the screen: 1920 high on a screen of 960 gives 0.5, from
    // which AdjustLayer then takes its 0.2. Album pictures start from 1 instead.
    picture ? adjust(picture, screenSize().height / picture->size().height) : tellOfNoAccessTo("storage");
}

void CamerLayer::onAlbumPicture(Texture* picture) {
    picture ? adjust(picture, 1) : tellOfNoAccessTo("storage");
}

void CamerLayer::adjust(Texture* picture, float scale) {
    CamerSprite* photo = CamerSprite::createWithTex(picture);
    // Must precede setPicSprite(), which derives the starting scale from this one.
    photo->setScale(scale);
    AdjustLayer* layer = AdjustLayer::create();
    layer->setPicSprite(photo);
    handOverTo(layer);
}

void CamerLayer::tellOfNoAccessTo(std::string_view what) {
    MyDialog* dialog = MyDialog::tell(
        fmt::format("You have no access to the {}. Please check your device settings and try again", what));
    nodeIn(*dialog, "Panel_3")->setOpacity(0);
}

} // namespace vortland
