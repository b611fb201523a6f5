// The scene graph. y points up, rotation is in degrees clockwise, and a node's position is where its anchor lies,
// measured from its parent's lower-left corner. Children draw by z, ties in order of adding, negative z behind the
// parent.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/input/Listener.h"
#include "engine/motion/Action.h"
#include "engine/motion/Task.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace vortland {

class Canvas;

constexpr float kOpaque = 255;
constexpr int kNoTag = -1;

/// Where and how strongly a node draws.
struct Pen {
    Transform toWorld;
    float opacity = 1;
};

class Node : public Object {
public:
    static Node* create() { return make<Node>(); }
    ~Node() override;

    Point position() const { return position_; }
    void setPosition(Point position) { position_ = position; }
    /// As fractions of the size. (0, 0) for a plain node, the centre for sprites, labels and layers.
    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor) { anchor_ = anchor; }
    /// True for layers and scenes: the position is the lower-left corner, and the anchor only the pivot.
    bool isPlacedByCorner() const { return placedByCorner_; }
    void setPlacedByCorner(bool byCorner) { placedByCorner_ = byCorner; }
    /// The content size: unscaled, and for a sprite untrimmed.
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    float rotation() const { return rotation_; }
    void setRotation(float rotation) { rotation_ = rotation; }

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, with all its ancestors.
    bool isShown() const;
    /// From 0 to kOpaque. It holds for the children too only after setFadesChildren(true).
    float opacity() const { return opacity_; }
    void setOpacity(float opacity);
    void setFadesChildren(bool fades) { fadesChildren_ = fades; }
    /// Multiplies what this node draws, not its children.
    Colour colour() const { return colour_; }
    void setColour(Colour colour) { colour_ = colour; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    Transform toParent() const;
    Transform toWorld() const;
    Point toWorld(Point own) const { return toWorld()(own); }
    Point fromWorld(Point world) const { return toWorld().inverse()(world); }
    /// The box around the content, in the parent's space.
    Rect bounds() const { return toParent().bounds({{}, size_}); }
    bool containsWorldPoint(Point world) const { return Rect{{}, size_}.contains(fromWorld(world)); }

    /// Takes ownership of the child, from its former parent if it had one, and returns it. It keeps its z unless given
    /// one.
    template <class T>
    T* add(T* child) {
        adopt(child);
        return child;
    }
    template <class T>
    T* add(T* child, int z) {
        child->setZ(z);
        return add(child);
    }
    template <class T>
    T* addAt(T* child, Point position, int z = 0) {
        child->setPosition(position);
        return add(child, z);
    }
    /// Leaves the parent, and ends the actions and timers of this node and all below it.
    void remove();
    /// Leaves the parent; actions and timers wait until it is added again.
    void detach();
    void removeChildren();
    /// Does nothing when no child has the tag.
    void removeChildTagged(int tag);

    Node* parent() const { return parent_; }
    int z() const { return z_; }
    void setZ(int z);
    /// In drawing order. Walk a copy if the walk adds, removes or reorders children.
    const std::vector<Ref<Node>>& children() const;
    Node* childTagged(int tag) const;
    Node* childNamed(std::string_view name) const;
    /// The first node of that name in a depth-first search that starts with this one.
    Node* find(std::string_view name);

    /// Takes ownership of the component, which must have no owner yet, and returns it.
    template <class T>
    T* addComponent(T* component) {
        attach(component);
        return component;
    }
    /// The first component of that name, or null.
    Component* component(std::string_view name) const;
    void removeComponent(Component* component);
    void removeComponents();

    /// True from entered() to exited(). Actions, timers and listeners work only on stage, and wait otherwise.
    bool isOnStage() const { return phase_ != Phase::offStage; }

    void run(Action action, int tag = kNoTag);
    /// Stops every action with that tag.
    void stopAction(int tag);
    void stopActions();
    bool hasAction(int tag) const;
    /// Holds or releases the actions that are running now.
    void setActionsPaused(bool paused);

    /// A timer calls at most once in a frame, never in the frame that started it, and does not drift.
    Timer every(float interval, TimerOptions options, std::function<void()> callback);
    Timer every(float interval, std::function<void()> callback) { return every(interval, {}, std::move(callback)); }
    Timer after(float seconds, std::function<void()> callback);
    /// The callback gets the frame time in seconds.
    Timer eachFrame(std::function<void(float)> callback);
    void cancelTimers();

    Listener* listenToTouches(TouchHandlers handlers);
    /// The callback gets the code of each released key.
    Listener* listenToKeys(std::function<void(int)> callback);
    /// Hears Input::announce.
    Listener* listenTo(std::string eventName, std::function<void()> callback);

    /// Draws this node and all below it, unless it is hidden. `outer` is the pen of its parent's space.
    void visit(Canvas& canvas, const Pen& outer);

protected:
    // The four hooks fire for every node, with or without a transition. An override need not call Node's.
    /// It has come on stage; its children have already heard.
    virtual void entered() {}
    /// The transition into its scene is over; its children have already heard.
    virtual void arrived() {}
    /// The transition out of its scene begins; its children hear next.
    virtual void leaving() {}
    /// It has left the stage; its children hear next.
    virtual void exited() {}

    /// Draws this node alone, in its own space.
    virtual void draw(Canvas&, const Pen&) {}
    /// Draws the children behind, this node, and the children in front. Override it to wrap all of that in an effect.
    virtual void drawTree(Canvas& canvas, const Pen& pen);

private:
    friend class Director;
    friend class Input;
    friend class Listener;
    friend class Task;

    enum class Phase : std::uint8_t { offStage, entering, onStage, leaving };

    void adopt(Node* child);
    void attach(Component* component);
    void enter();
    void arrive();
    void leave();
    void exit();
    void tellChildren(void (Node::*step)());
    void endTasksBelow();
    void endTasks(Task::Kind kind, std::optional<int> tag = {});
    Listener* addListener(Listener::Kind kind);

    Point position_;
    Point anchor_;
    Size size_;
    Point scale_{1, 1};
    float rotation_ = 0;
    float opacity_ = kOpaque;
    Colour colour_;
    int z_ = 0;
    int tag_ = kNoTag;
    bool visible_ = true;
    bool placedByCorner_ = false;
    bool fadesChildren_ = false;
    mutable bool childrenSorted_ = true;
    Phase phase_ = Phase::offStage;
    /// Numbers the children in order of adding.
    std::uint32_t childrenAdded_ = 0;
    std::uint32_t birthOrder_ = 0;
    Node* parent_ = nullptr;
    mutable std::vector<Ref<Node>> children_;
    /// Kept alive by the scheduler; a task takes itself out when it ends.
    std::vector<Task*> tasks_;
    std::vector<Ref<Listener>> listeners_;
    std::vector<Ref<Component>> components_;
    std::string name_;
};

} // namespace vortland
