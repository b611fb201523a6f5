/*
 * Loads a layout file as the layer's child and gives its widgets one shared press handler. The
 * handler goes onto the widgets found when the layer has arrived and is removed when it begins to
 * leave; `isChange_` also blocks presses outside that span. An accepted release passes to
 * `clickBtn`, then to the click sound, then to `clickCallback`.
 */
#include "Classes/common/screens/StudioLayer.h"

#include "Classes/common/helpers/ActionHelper.h"
#include "Classes/common/helpers/NodalHelper.h"
#include "engine/layout/AudioComponent.h"
#include "engine/scene/Director.h"

namespace vortland {
namespace {

const auto kClassInfo = DynClassInfo::of<StudioLayer>("StudioLayer");

constexpr int kJellyTag = 521;
// The last two numbers of a step dip in turn, by less and less (0.8, 0.8, 0.86, 0.88, 0.89). The
// first and last steps are both 1, 1, so the squeeze ends at plain scale.
constexpr ScaleStep kJelly[] = {{0, 1, 1},          {0.156f, 1, 0.8f},  {0.132f, 0.8f, 1}, {0.12f, 1, 0.86f},
                                {0.108f, 0.88f, 1}, {0.096f, 1, 0.89f}, {0.084f, 1, 1}};

void playClickSound(Button& button) {
    const AudioComponent* own = AudioComponent::within(button);
    own ? own->play() : audio().playEffect(StudioLayer::generalBtnSound);
}

} // namespace

void StudioLayer::initWithFile(std::string path) {
    load(std::move(path), screenSize());
}

void StudioLayer::initWithFileNoLayout(std::string path) {
    load(std::move(path), std::nullopt);
    // After a failed load there is no layout to measure, and the layer keeps the size it had.
    if (rootNode_) setSize(rootNode_->size());
}

void StudioLayer::load(std::string path, std::optional<Size> size) {
    filePath_ = std::move(path);
    // The old layout goes first, so an empty path or a failed load clears the layer.
    if (rootNode_) rootNode_->remove();
    rootNode_ = filePath_.empty() ? nullptr : Layout::load(filePath_, size);
    if (rootNode_) add(rootNode_.get());
}

Point StudioLayer::getPosinWord(std::string_view name) const {
    const Node* node = getNodeByName(name);
    return node ? NodalHelper::getNodeWordPos(node, node->anchor()) : Point{};
}

SoundId StudioLayer::playNodeSound(std::string_view name) const {
    const Node* node = getNodeByName(name);
    const AudioComponent* sound = node ? AudioComponent::of(*node) : nullptr;
    return sound ? sound->play() : kNoSound;
}

void StudioLayer::playAction(std::string_view name, std::function<void()> atEnd, bool loop) {
    if (!rootNode_) return;
    if (atEnd) lastFrameCallback_ = std::move(atEnd);
    rootNode_->play(name, loop ? Playback::loop : Playback::once, [this] {
        // The member is emptied before the call. The callback can therefore start another action
        // with its own `atEnd`, and a second end finds nothing to run.
        if (const auto callback = std::exchange(lastFrameCallback_, nullptr)) callback();
    });
}

void StudioLayer::arrived() {
    // A widget may have been moved out of this layer by the time it is pressed.
    registLisnter([layer = Weak(this)](Widget* sender, Widget::Press press) {
        if (layer) layer->touchBtn(sender, press);
    });
    isChange_ = false;
}

void StudioLayer::leaving() {
    isChange_ = true;
    registLisnter(nullptr);
}

void StudioLayer::registLisnter(const Widget::PressHandler& handler) {
    NodalHelper::visitAllNode(rootNode_, [&](Node* node) {
        if (auto* widget = dynamic_cast<Widget*>(node)) widget->setPressHandler(handler);
    });
}

void StudioLayer::touchBtn(Widget* sender, Widget::Press press) {
    if (isChange_) return;
    auto* button = dynamic_cast<Button*>(sender);
    if (press == Widget::Press::began) {
        if (clickAction_ != kClickActionJelly || !(button || dynamic_cast<CheckBox*>(sender))) return;
        // A quick second press would otherwise run two squeezes at once on the same scale.
        sender->stopAction(kJellyTag);
        sender->run(ActionHelper::scaleThrough(kJelly), kJellyTag);
    } else if (press == Widget::Press::ended) {
        clickBtn(sender);
        if (button) playClickSound(*button);
        // The call works on a copy, since the callback may replace `clickCallback` or destroy this
        // layer while it runs.
        if (const auto callback = clickCallback) callback(sender);
    }
}

} // namespace vortland
