/*
 * Gives a component named events, timers, a sound and parts of its own, all tied to its stay on an
 * owner. Joining an owner attaches the life node, makes the touch listener and brings in the
 * parts; leaving undoes this and drops the event listeners. The enabled flag is handed on to the
 * touch listener and the parts, and it also gates the sending of events.
 */
#include "Classes/common/components/ZKComponent.h"

#include <algorithm>

namespace vortland {
namespace {

const auto kClassInfo = DynClassInfo::of<ZKComponent>("ZKComponent");

} // namespace

ZKComponent::~ZKComponent() {
    stopSound();
}

void ZKComponent::init() {
    const DynClassInfo* info = getClassInfo();
    // A class without registered info takes the base class's name, and parts are keyed by that
    // name.
    setName((info ? *info : kClassInfo).className);
}

void ZKComponent::onAdd() {
    audio_ = AudioComponent::within(*owner());
    owner()->add(lifeNode_.get());
    // The life node is attached first. The listener is kept from one stay to the next and made
    // again only if it is gone.
    if (!listener_) listener_ = createLis();
    if (listener_) listener_->setEnabled(isEnabled());
    for (const auto& [name, part] : subComponents_) {
        if (!part->owner()) owner()->addComponent(part.get());
    }
}

void ZKComponent::onRemove() {
    // Functions given to addListners last for one stay on an owner.
    listeners_.clear();
    stopSound();
    lifeNode_->remove();
    for (const auto& [name, part] : subComponents_) part->leaveOwner();
}

void ZKComponent::leaveOwner() {
    if (owner()) owner()->removeComponent(this);
}

void ZKComponent::addSubComponent(ZKComponent* part) {
    // The reference keeps the earlier part alive while it leaves, which happens before the new one
    // joins the owner.
    if (const Ref<ZKComponent> earlier = std::exchange(subComponents_[part->name()], part)) earlier->leaveOwner();
    part->setEnabled(isEnabled());
    if (owner() && !part->owner()) owner()->addComponent(part);
}

void ZKComponent::setEnabled(bool enabled) {
    Component::setEnabled(enabled);
    if (listener_) listener_->setEnabled(enabled);
    for (const auto& [name, part] : subComponents_) part->setEnabled(enabled);
}

void ZKComponent::setTouchPorit(int priority) {
    // This takes effect only once the listener exists, so call it after the component has joined
    // an owner.
    if (listener_) listener_->setPriority(priority);
}

OperateListner* ZKComponent::addListners(std::string_view key, OperateListner::Callback callback) {
    return addListners(OperateListner::create(key, std::move(callback)));
}

OperateListner* ZKComponent::addListners(std::string_view key, std::function<void()> callback) {
    return addListners(key, [callback = std::move(callback)](ZKComponent*, OperateListner*) { callback(); });
}

OperateListner* ZKComponent::addListners(OperateListner* listener) {
    return listeners_.emplace_back(listener);
}

void ZKComponent::removeListner(OperateListner* listener) {
    std::erase(listeners_, listener);
}

void ZKComponent::removeListner(std::string_view key, bool all) {
    const auto listens = [key](const Ref<OperateListner>& listener) { return listener->key == key; };
    if (all) {
        std::erase_if(listeners_, listens);
    } else if (const auto first = std::ranges::find_if(listeners_, listens); first != listeners_.end()) {
        listeners_.erase(first);
    }
}

void ZKComponent::dispatcherEventWithData(std::string_view key, const DynAny& data) {
    if (!isEnabled()) return;
    // Copies of the list and of each function, since a listener may change either.
    for (const Ref<OperateListner>& listener : std::vector(listeners_)) {
        // Read at each listener's turn, so one that an earlier callback switched off is skipped,
        // while one removed meanwhile is still called from the copy.
        if (!listener->enable || listener->key != key) continue;
        listener->data = data;
        if (const auto callback = listener->callBack) callback(this, listener);
    }
}

Timer ZKComponent::schedule(std::function<void()> callback, float interval, TimerOptions options) {
    return lifeNode_->every(interval, options, std::move(callback));
}

Timer ZKComponent::scheduleOnce(std::function<void()> callback, float delay) {
    return schedule(std::move(callback), delay, {.times = 1});
}

void ZKComponent::playSound() {
    if (!audio_) return;
    // A loop that already has an id is resumed, since playing it again would start a second one.
    if (audio_->loops() && soundId_ != kNoSound) return audio().resumeEffect(soundId_);
    soundId_ = audio_->play();
}

void ZKComponent::pauseSound() {
    if (audio_ && audio_->loops()) audio().pauseEffect(soundId_);
}

void ZKComponent::stopSound() {
    // Clearing the id makes a second stop do nothing and lets the next playSound start afresh.
    if (soundId_ != kNoSound) audio().stopEffect(std::exchange(soundId_, kNoSound));
}

} // namespace vortland
