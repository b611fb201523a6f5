/*
 * Runs the photo panel from its entrance to its exit. setRender() keeps the snapshot's image and
 * puts the picture into the layout; it needs the studioLayer that init() makes. The album and
 * share buttons first ask for a permission, and the answer comes back through onPermission(),
 * which starts save() or share(). Input is held off during the animations and while saving, and
 * holdsInput_ records this so that leaving() can give it back.
 */
#include "Classes/common/screens/AblumLayer.h"

#include "Classes/common/RuntimePermission/RuntimePermissionManager.h"
#include "Classes/common/screens/MyDialog.h"
#include "engine/assets/Files.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/ClipNode.h"

namespace vortland {
namespace {

const auto kClassInfo = DynClassInfo::of<AblumLayer>("AblumLayer");

constexpr const char* kLayoutPath = "popLayer/albumLayer.csb";
constexpr const char* kSaved = "Image was saved to your Camera Roll!";
constexpr const char* kNotSaved = "Failed, Please enable photo access in Privacy Setting!";
/// The snapshot is this much larger than its mask, so that no gap shows.
constexpr float kBleed = 10;

// Takes the larger of the two ratios, so that the sprite fills the area and overflows one way
// rather than leaving a gap: a 100 by 50 texture over 200 by 200 is scaled by 4, to 400 by 200.
Sprite* covering(Texture* texture, Size size) {
    Sprite* sprite = Sprite::fromTexture(texture);
    sprite->setScale(std::max(size.width / sprite->size().width, size.height / sprite->size().height));
    return sprite;
}

} // namespace

void AblumLayer::init() {
    BaseStepLayer::init();
    studioLayer = add(StudioLayer::create(kLayoutPath));
}

void AblumLayer::arrived() {
    BaseStepLayer::arrived();
    holdInput(true);
    after(0.01f, [this] {
        studioLayer->playNodeSound("showAudio");
        studioLayer->playAction("in", [this] { holdInput(false); });
    });
}

// The permission manager outlives the panel and its callback captures `this`, so it is dropped
// here. Input is switched on again in case an animation or a save had not finished.
void AblumLayer::leaving() {
    RuntimePermissionManager::getInstance()->callback = nullptr;
    if (holdsInput_) holdInput(false);
}

void AblumLayer::holdInput(bool held) {
    holdsInput_ = held;
    input().setEnabled(!held);
}

void AblumLayer::setRender(RenderTexture* snapshot) {
    // Kept before anything can return early, so saving and sharing work even if the layout has no
    // holder for the picture.
    image_ = snapshot->image();
    const bool masked = !maskPath_.empty() && files().find(maskPath_);
    Node* holder = studioLayer->getNodeByName(masked ? "popup_bg" : "contanier");
    if (!holder) return;
    const Point centre = holder->size().centre();
    if (!masked) {
        holder->addAt(covering(snapshot->texture(), holder->size()), centre);
        return;
    }
    Sprite* mask = Sprite::fromFile(maskPath_);
    mask->setPosition(centre);
    ClipNode* window = holder->add(ClipNode::create(mask, {.alphaThreshold = 0.01f}), -1);
    // With a mask of 200 by 300 the snapshot covers at least 210 by 310, which is 5 or more beyond
    // each edge.
    window->addAt(covering(snapshot->texture(), {mask->size().width + kBleed, mask->size().height + kBleed}), centre);
}

void AblumLayer::touchEnd(Widget* widget) {
    const std::string& name = widget->name();
    if (name == "btn_ablum") askPermission(kSaveRequest);
    if (name == "btn_share") askPermission(kShareRequest);
    if (name == "btn_close") {
        // Stops further clicks while the panel goes out. Nothing here gives input back; that is
        // left to leaving().
        holdInput(true);
        studioLayer->playAction("out", [this] { remove(); });
    }
}

void AblumLayer::askPermission(Request request) {
    RuntimePermissionManager* permissions = RuntimePermissionManager::getInstance();
    // The manager has one callback, so it is set anew for each request. The request's number tells
    // onPermission() which button was pressed.
    permissions->callback = [this](int requestCode, bool granted) { onPermission(requestCode, granted); };
    permissions->requestRuntimePermissions(request);
}

void AblumLayer::onPermission(int requestCode, bool granted) {
    if (!granted) return logTrace("-------->anroid runtime permisson was not  granted,requestcode = {}", requestCode);
    logTrace("-------->anroid runtime permisson was granted,requestcode = {}", requestCode);
    // Put off with after() so that the work does not run inside the manager's callback. A refusal
    // is only logged.
    if (requestCode == kSaveRequest) after(0, [this] { save(); });
    if (requestCode == kShareRequest) after(0, [this] { share(); });
}

void AblumLayer::save() {
    holdInput(true);
    // Gives input back whether or not the picture was saved; without that the panel could not be
    // closed.
    const auto done = [this](bool saved) {
        MyDialog::tell(saved ? kSaved : kNotSaved);
        holdInput(false);
    };
    systemFunction.saveToAlbum(image_, done, mailTitle);
}

void AblumLayer::share() {
    if (const auto file = systemFunction.saveForSharing(image_)) {
        systemFunction.sendEmailAndFilePic(mailTitle, mailcontent, *file);
    } else {
        MyDialog::tell(kNotSaved);
    }
}

} // namespace vortland
