/*
 * Lets the child fit a photo behind a window and saves what lies in the face's outline.
 * setPicSprite() has to supply the photo, which then handles its own dragging and pinching within
 * the limits set here. On btn_ok the face is drawn again off screen from the photo's current pose
 * and written to the next slot, and the booth closes.
 */
#include "Classes/icecream/photo/AdjustLayer.h"

#include "Classes/common/screens/MainScene.h"
#include "Classes/common/systemfunction/EventMotionCotrol.h"
#include "Classes/icecream/Effects.h"
#include "Classes/icecream/photo/CamerLayer.h"
#include "Classes/icecream/photo/PeopleData.h"
#include "engine/core/Random.h"

namespace vortland {
namespace {

const RegistHelp kListed("AdjustLayer", AdjustLayer::create);

/// From the middle of the screen.
constexpr Rect kWindow{{-230, -274}, {464, 510}};
constexpr Point kPhotoStart{0, 150};
constexpr float kPhotoShrink = 0.2f;
/// Where the corner of the saved face lies in the layout's "optionLayer", and how much larger it is on the screen.
constexpr Point kFaceCorner{158.19f, 306.27f};
constexpr float kFaceZoom = 1.3f;
constexpr const char* kPraises[] = {"sound/Voice Over/new/good job.mp3", "sound/Voice Over/new/great.mp3",
                                    "sound/Voice Over/new/well done.mp3", "sound/Voice Over/new/wonderful.mp3"};

} // namespace

void AdjustLayer::init() {
    BaseStepLayer::init();
    build("AdjustLayer.csb", "png/photo2_shadoe.png", kInsideMask);
    addAtCentre(this, copyOfBackground(), -1);
}

void AdjustLayer::entered() {
    BaseStepLayer::entered();
    // Pinching needs a second finger, so multi-touch is on just while this screen is on stage.
    EventMotionCotrol::setMultTouch(true);
    playEffect("sound/Voice Over/adjust photo.mp3");
}

void AdjustLayer::exited() {
    EventMotionCotrol::setMultTouch(false);
}

void AdjustLayer::setPicSprite(CamerSprite* photo) {
    if (picSprite_) picSprite_->remove();
    // kWindow is relative to the middle of the layer: it reaches from 230 left of it to 234 right,
    // and from 274 below to 236 above. Its centre is thus 2 right of the middle and 19 below.
    const Rect window{size().centre() + kWindow.origin, kWindow.size};
    picSprite_ = clipNode_->addAt(photo, window.centre() + kPhotoStart, 1);
    photo->setFocusrect(window);
    photo->setMoveRect(window);
    photo->setCenterPoint(window.centre());
    // Starts from the scale that the caller set, so 1 becomes 0.8.
    photo->setScale(photo->scaleX() - kPhotoShrink);
    photo->setSwallowTouches(true);

    if (bgSprite_) bgSprite_->remove();
    bgSprite_ = clipNode_->addAt(copyOfBackground(), clipNode_->stencil()->position());
    bgSprite_->setScale(3.5f);
}

void AdjustLayer::touchEnd(Widget* widget) {
    const std::string& name = widget->name();
    if (name == "btn_reset" || name == "btn_photo") handOverTo(CamerLayer::create());
    if (name == "btn_ok" && picSprite_) saveFace();
    if (name == "btn_ok" || name == "btn_close") close();
}

// The mask is enlarged by 1.3 to match the screen, where the photo's pose was chosen, and the
// whole clip is then shrunk by 1/1.3. The mask so ends at its own size, which is the size of the
// texture.
RenderTexture* AdjustLayer::renderFace() const {
    Sprite* mask = Sprite::fromFile("PNG/head.png");
    mask->setAnchor({});
    mask->setScale(kFaceZoom);
    ClipNode* face = ClipNode::create(mask, kInsideMask);
    face->setScale(1 / kFaceZoom);

    Sprite* behind = face->add(copyOfBackground());
    behind->setAnchor({});
    behind->setScale(3);

    // The point of the photo under the face's corner becomes its anchor, and so lands on the
    // texture's origin, with turn and scale applied about it. In a photo of 800 by 600, the point
    // (200, 150) gives the anchor (0.25, 0.25).
    const Point corner = picSprite_->fromWorld(node("optionLayer")->toWorld(kFaceCorner));
    Sprite* photo = face->add(Sprite::fromFrame(picSprite_->frame()));
    photo->setAnchor({corner.x / photo->size().width, corner.y / photo->size().height});
    photo->setRotation(picSprite_->rotation());
    photo->setScale(picSprite_->scaleX());
    return RenderTexture::of({face}, mask->size());
}

void AdjustLayer::saveFace() const {
    const int slot = PeopleData::getCamerPeopele() + 1;
    // The slot in use changes only after a successful save, so a failure leaves the earlier face
    // in place.
    if (!PeopleData::savePeople(*renderFace(), slot)) return;
    PeopleData::setCamerPeople(slot);
    playEffect(kPraises[randomInt(0, std::ssize(kPraises) - 1)]);
}

} // namespace vortland
