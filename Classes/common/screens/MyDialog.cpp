/*
 * Shows a message or a question over the running scene and reports the answer. A button or the
 * back key sets result_, then dismiss() plays the way out and hands the result to the callback.
 * The changing flag is set during both animations.
 */
#include "Classes/common/screens/MyDialog.h"

#include "Classes/common/screens/KeyBackEvent.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"

namespace vortland {
namespace {

constexpr int kDialogZ = 600;

} // namespace

MyDialog* MyDialog::ask(std::string question, std::function<void()> confirmed) {
    MyDialog* dialog = create(std::move(question), twoBtnPath);
    dialog->callback = [confirmed = std::move(confirmed)](MyDialog*, int result) {
        // A refusal closes the dialog without calling anything.
        if (result == kConfirmed) confirmed();
    };
    return director().scene()->add(dialog);
}

MyDialog* MyDialog::tell(std::string message) {
    return director().scene()->add(create(std::move(message), oneBtnPath));
}

void MyDialog::init() {
    StudioLayer::init();
    setZ(kDialogZ);
    if (Label* label = getNodeByName<Label>(lableName)) label->setText(text_);
    bgWidget = getNodeByName(bgName);
    KeyBackEvent::getInstance()->addBackEvent([this] { return onBack(); }, this);
}

void MyDialog::arrived() {
    StudioLayer::arrived();
    show();
}

void MyDialog::show() {
    setIsChange(true);
    playNodeSound("showAudio");
    playAction("in", [this] { setIsChange(false); });
}

void MyDialog::clickBtn(Widget* widget) {
    const std::string& name = widget->name();
    if (name == okName || name == yesName) result_ = kConfirmed;
    if (name == noName || name == closeName) result_ = kRefused;
    // A widget with any other name leaves the result undecided, and the dialog stays open.
    if (result_ != kUndecided) dismiss();
}

bool MyDialog::onBack() {
    if (!getIsChange()) {
        result_ = kRefused;
        dismiss();
    }
    // The press is taken even during an animation, when it does nothing, so that it cannot reach
    // the screen behind.
    return true;
}

void MyDialog::dismiss() {
    setIsChange(true);
    playAction("out", [this] {
        remove();
        if (callback) callback(this, result_);
    });
}

} // namespace vortland
