#pragma once

#include "engine/core/Object.h"

#include <any>
#include <string>
#include <string_view>

namespace vortland {

class ZKComponent;

// The events that components send, and the data that comes with each.
constexpr std::string_view ComponentTouchBegan = "ComponentTouchBegan";
/// A Point: the step of a drag, or for a tap component the finger's place in the world.
constexpr std::string_view ComponentTouchMove = "ComponentTouchMove";
/// The finger has been held still.
constexpr std::string_view ComponentTouchMoveStand = "ComponentTouchMoveStand";
/// A Point: the step of a drag inside targets, whether or not the node could follow it.
constexpr std::string_view ComponentTouchMoveALL = "ComponentTouchMoveALL";
/// Released outside, or a drag has sprung back.
constexpr std::string_view ComponentTouchCancle = "ComponentTouchCancle";
/// An int: the index of the target under the dragged node, or -1.
constexpr std::string_view ComponentTouchMoveInRect = "ComponentTouchMoveInRect";
/// An int for a drag onto targets, as above; a Point for a tap; otherwise nothing.
constexpr std::string_view ComponentTouchEnd = "ComponentTouchEnd";
/// An int: the index of the new frame.
constexpr std::string_view FrameChange = "FrameChange";
constexpr std::string_view FrameChangeeEnd = "FrameChangeeEnd";
constexpr std::string_view TouchRoateteEnd = "TouchRoateteEnd";

using DynAny = std::any;

/// One function that listens to one event of a component.
class OperateListner final : public Object {
public:
    using Callback = std::function<void(ZKComponent*, OperateListner*)>;

    static OperateListner* create(std::string_view key, Callback callBack) {
        OperateListner* listener = make<OperateListner>();
        listener->key = key;
        listener->callBack = std::move(callBack);
        return listener;
    }

    /// The data of the event being delivered; T's zero when that is not a T.
    template <class T>
    T value() const {
        const T* held = std::any_cast<T>(&data);
        return held ? *held : T{};
    }

    Callback callBack;
    std::string key;
    bool enable = true;
    DynAny data;
};

} // namespace vortland
