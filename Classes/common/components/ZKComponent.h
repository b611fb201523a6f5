// Behaviours that can be attached to any node: tapping, dragging, turning and a timed run of pictures. Each reports
// what happens as named events, to the functions given to addListners.
#pragma once

#include "Classes/common/DynObject.h"
#include "Classes/common/components/OperateListner.h"
#include "engine/layout/AudioComponent.h"

#include <map>

namespace vortland {

/// It is named after its registered class, so `node->component("TouchMoveComponent")` finds it.
class ZKComponent : public Component, public DynObject {
public:
    static ZKComponent* create() { return make<ZKComponent>(); }
    ~ZKComponent() override;

    /// The part joins and leaves the owner with this component, and is enabled and disabled with it. It replaces an
    /// earlier part of the same class.
    void addSubComponent(ZKComponent* part);

    /// A disabled component takes no touches and sends no events.
    void setEnabled(bool enabled) override;
    /// Takes its touches out of drawing order: below 0 before everything else, above 0 after.
    void setTouchPorit(int priority);

    /// Listeners of one event are called in the order of adding.
    OperateListner* addListners(std::string_view key, OperateListner::Callback callback);
    OperateListner* addListners(std::string_view key, std::function<void()> callback);
    OperateListner* addListners(OperateListner* listener);
    void removeListner(OperateListner* listener);
    /// Removes the first listener of that event, or all of them.
    void removeListner(std::string_view key, bool all);

    void dispatcherEvent(std::string_view key) { dispatcherEventWithData(key, {}); }
    void dispatcherEventWithData(std::string_view key, const DynAny& data);

    /// These run only while the owner is on stage.
    Timer schedule(std::function<void()> callback, float interval, TimerOptions options = {});
    Timer scheduleOnce(std::function<void()> callback, float delay);
    static void unSchedule(Timer& timer) { timer.cancel(); }
    static bool isSchedule(const Timer& timer) { return timer.isActive(); }

    /// The sound that the layout gave to the owner or to a node below it, if any. A paused loop is resumed.
    void playSound();
    void pauseSound();
    void stopSound();

protected:
    void init() override;
    void onAdd() override;
    void onRemove() override;

    /// Called once, to listen on lifeNode().
    virtual Listener* createLis() { return nullptr; }
    Listener* listener() const { return listener_; }
    /// A child of the owner that carries the component's listener and timers, so they come and go with the owner.
    Node& lifeNode() const { return *lifeNode_; }

private:
    void leaveOwner();

    Ref<Node> lifeNode_ = Node::create();
    Weak<Listener> listener_;
    std::vector<Ref<OperateListner>> listeners_;
    std::map<std::string, Ref<ZKComponent>> subComponents_;
    Weak<AudioComponent> audio_;
    SoundId soundId_ = kNoSound;
};

} // namespace vortland
