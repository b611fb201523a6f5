/*
 * Lays pictures over the owner and fades from one to the next on a repeating timer. setFrameFile
 * loads them unseen; they join the owner at once or, if there is none yet, in onAdd. Each
 * changeUpdate fades out what is showing and fades in the next picture, with frameIndex_ at -1
 * while the owner itself is showing. After the last one a separate timer calls finish, which
 * settles the owner's final look.
 */
#include "Classes/common/components/TimerChangeComponent.h"

#include "engine/motion/Actions.h"

namespace vortland {
namespace {

const auto kClassInfo = DynClassInfo::of<TimerChangeComponent>("TimerChangeComponent");

constexpr const char* kFrameName = "changing";
constexpr float kFadeSeconds = 0.2f;
constexpr float kOpacityAtFirstSight = 100;

} // namespace

void TimerChangeComponent::setFrameFile(const std::vector<std::string>& paths) {
    for (const Ref<Sprite>& frame : std::exchange(frames_, {})) frame->remove();
    unSchedule(changing_);
    unSchedule(finishing_);
    frameIndex_ = -1;
    for (const std::string& path : paths) {
        Sprite* frame = frames_.emplace_back(Sprite::fromFile(path));
        frame->setName(kFrameName);
        frame->setOpacity(0);
    }
    if (owner()) addFrames();
}

void TimerChangeComponent::onAdd() {
    ZKComponent::onAdd();
    addFrames();
}

void TimerChangeComponent::addFrames() {
    for (const Ref<Sprite>& frame : frames_) owner()->addAt(frame.get(), owner()->size().centre(), 1);
}

void TimerChangeComponent::start() {
    // With no pictures, or after finish has emptied the list, isAtLastFrame is true, so start does
    // nothing.
    if (!isEnabled() || isAtLastFrame() || !owner()) return;
    playSound();
    if (!isSchedule(changing_)) changing_ = schedule([this] { changeUpdate(); }, delayPerUnit_);
    changing_.setPaused(false);
    owner()->setActionsPaused(false);
}

void TimerChangeComponent::stop() {
    pauseSound();
    changing_.setPaused(true);
    if (owner()) owner()->setActionsPaused(true);
}

void TimerChangeComponent::changeUpdate() {
    // Otherwise the owner's fade would take the pictures, its children, with it.
    owner()->setFadesChildren(false);
    if (frameIndex_ < 0) {
        fadeOwnerOut();
    } else {
        frames_[frameIndex_]->run(fadeOut(kFadeSeconds));
    }

    Sprite* frame = frames_[++frameIndex_];
    frame->setOpacity(kOpacityAtFirstSight);
    frame->run(fadeIn(kFadeSeconds));
    // With three pictures the index goes 0, 1, 2, and at 2 the timer ends.
    if (isAtLastFrame()) {
        unSchedule(changing_);
        // A timer of its own, so that stop() cannot hold up the end.
        finishing_ = scheduleOnce([this] { finish(); }, kFadeSeconds);
    }
    dispatcherEventWithData(FrameChange, frameIndex_);
}

void TimerChangeComponent::fadeOwnerOut() {
    for (const Ref<Node>& child : owner()->children()) {
        if (child->name() != kFrameName) child->run(fadeOut(kFadeSeconds));
    }
    owner()->run(fadeOut(kFadeSeconds));
}

void TimerChangeComponent::finish() {
    // With a single picture the owner's own fade-out is just ending, and it must not undo the
    // opacity set below.
    owner()->stopActions();
    if (auto* sprite = dynamic_cast<Sprite*>(owner())) {
        sprite->setFrame(frames_.back()->frame());
        for (const Ref<Sprite>& frame : frames_) frame->remove();
    }
    frames_.clear();
    owner()->setOpacity(kOpaque);
    stopSound();
    dispatcherEvent(FrameChangeeEnd);
}

} // namespace vortland
