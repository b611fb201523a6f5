/*
 * Keeps the tree of nodes: who owns whom, what is on stage, where it lies and in what order it
 * draws. Adding, detaching and the Director move nodes from phase to phase, and tellChildren
 * carries each step down the tree. Drawing goes down from visit, which builds the pen, to
 * drawTree, which orders the children around their parent.
 */
#include "engine/scene/Node.h"

#include "engine/core/Clock.h"
#include "engine/motion/Scheduler.h"

#include <algorithm>

namespace vortland {

Node::~Node() {
    while (!tasks_.empty()) tasks_.back()->end();
    // Others may still hold these listeners and children, so their pointers back are cleared.
    for (const Ref<Listener>& listener : listeners_) listener->owner_ = nullptr;
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(float opacity) {
    opacity_ = std::clamp(opacity, 0.0f, kOpaque);
}

Transform Node::toParent() const {
    const Point pivot = size_.at(anchor_);
    Transform transform = Transform::placing(placedByCorner_ ? position_ + pivot : position_, rotation_, scale_);
    // Moves the pivot onto its place. Unrotated, with size 100 by 50, a central anchor, position
    // (200, 100) and scale 2, the pivot (50, 25) scales to (100, 50), which leaves the origin at
    // (100, 50).
    transform.origin -= transform.direction(pivot);
    return transform;
}

Transform Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

void Node::adopt(Node* child) {
    child->detach();
    child->parent_ = this;
    child->birthOrder_ = ++childrenAdded_;
    // The list stays sorted unless the new child lies below the last one, because ties go by birth
    // order.
    if (!children_.empty() && children_.back()->z_ > child->z_) childrenSorted_ = false;
    children_.emplace_back(child);
    if (isOnStage()) child->enter();
    // Under a parent that is still entering, the child arrives together with it.
    if (phase_ == Phase::onStage) child->arrive();
}

void Node::remove() {
    detach();
    endTasksBelow();
}

void Node::detach() {
    if (!parent_) return;
    // Done while the parent is still known, so that the hooks can reach it.
    exit();
    // A hook may have detached it already.
    if (Node* parent = std::exchange(parent_, nullptr)) std::erase(parent->children_, this);
}

void Node::removeChildren() {
    tellChildren(&Node::remove);
}

void Node::removeChildTagged(int tag) {
    if (Node* child = childTagged(tag)) child->remove();
}

void Node::setZ(int z) {
    if (std::exchange(z_, z) != z && parent_) parent_->childrenSorted_ = false;
}

const std::vector<Ref<Node>>& Node::children() const {
    if (!std::exchange(childrenSorted_, true)) {
        // The birth order settles ties, which this sort would not keep in order by itself.
        std::ranges::sort(children_, {},
                          [](const Ref<Node>& child) { return std::pair(child->z_, child->birthOrder_); });
    }
    return children_;
}

Node* Node::childTagged(int tag) const {
    for (const Ref<Node>& child : children()) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::childNamed(std::string_view name) const {
    for (const Ref<Node>& child : children()) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

Node* Node::find(std::string_view name) {
    if (name_ == name) return this;
    for (const Ref<Node>& child : children()) {
        if (Node* found = child->find(name)) return found;
    }
    return nullptr;
}

void Node::tellChildren(void (Node::*step)()) {
    // The copy keeps the children alive and the walk valid while hooks add or remove some. One
    // that has left meanwhile is passed over.
    for (const Ref<Node>& child : std::vector(children())) {
        if (child->parent_ == this) (child->*step)();
    }
}

void Node::enter() {
    if (phase_ != Phase::offStage || (parent_ && !parent_->isOnStage())) return;
    // Set before the children are told, as they enter only under a parent on stage.
    phase_ = Phase::entering;
    tellChildren(&Node::enter);
    // A child's hook may have taken this node off the stage.
    if (phase_ == Phase::entering) entered();
}

void Node::arrive() {
    if (phase_ != Phase::entering) return;
    phase_ = Phase::onStage;
    tellChildren(&Node::arrive);
    if (phase_ == Phase::onStage) arrived();
}

void Node::leave() {
    if (phase_ == Phase::offStage || phase_ == Phase::leaving) return;
    phase_ = Phase::leaving;
    leaving();
    tellChildren(&Node::leave);
}

void Node::exit() {
    // Makes leaving() come before exited() even without a transition. After one, the phase is
    // already leaving and this does nothing.
    leave();
    if (phase_ == Phase::offStage) return;
    phase_ = Phase::offStage;
    exited();
    tellChildren(&Node::exit);
}

void Node::endTasksBelow() {
    while (!tasks_.empty()) tasks_.back()->end();
    for (const Ref<Node>& child : children_) child->endTasksBelow();
}

void Node::endTasks(Task::Kind kind, std::optional<int> tag) {
    // Backwards, because a task that ends takes itself out and shifts those behind it.
    for (std::size_t i = tasks_.size(); i-- > 0;) {
        if (tasks_[i]->kind() == kind && (!tag || tasks_[i]->tag() == *tag)) tasks_[i]->end();
    }
}

void Node::run(Action action, int tag) {
    tasks_.push_back(scheduler().startAction(*this, std::move(action), tag));
}

void Node::stopAction(int tag) {
    endTasks(Task::Kind::action, tag);
}

void Node::stopActions() {
    endTasks(Task::Kind::action);
}

bool Node::hasAction(int tag) const {
    return std::ranges::any_of(tasks_,
                               [tag](Task* task) { return task->kind() == Task::Kind::action && task->tag() == tag; });
}

void Node::setActionsPaused(bool paused) {
    for (Task* task : tasks_) {
        if (task->kind() == Task::Kind::action) task->setPaused(paused);
    }
}

Timer Node::every(float interval, TimerOptions options, std::function<void()> callback) {
    return Timer(tasks_.emplace_back(scheduler().startTimer(*this, interval, options, std::move(callback))));
}

Timer Node::after(float seconds, std::function<void()> callback) {
    return every(seconds, {.times = 1}, std::move(callback));
}

Timer Node::eachFrame(std::function<void(float)> callback) {
    return every(0, [callback = std::move(callback)] { callback(static_cast<float>(kFrameTime)); });
}

void Node::cancelTimers() {
    endTasks(Task::Kind::timer);
}

Listener* Node::addListener(Listener::Kind kind) {
    return listeners_.emplace_back(make<Listener>(*this, kind));
}

Listener* Node::listenToTouches(TouchHandlers handlers) {
    Listener* listener = addListener(Listener::Kind::touch);
    listener->touch_ = std::move(handlers);
    return listener;
}

Listener* Node::listenToKeys(std::function<void(int)> callback) {
    Listener* listener = addListener(Listener::Kind::key);
    listener->key_ = std::move(callback);
    return listener;
}

Listener* Node::listenTo(std::string eventName, std::function<void()> callback) {
    Listener* listener = addListener(Listener::Kind::event);
    listener->eventName_ = std::move(eventName);
    listener->event_ = std::move(callback);
    return listener;
}

void Node::visit(Canvas& canvas, const Pen& outer) {
    // An outer opacity of 0.5 and an own one of 102 give 0.5 * 102 / 255 = 0.2.
    if (visible_) drawTree(canvas, {outer.toWorld * toParent(), outer.opacity * opacity_ / kOpaque});
}

void Node::drawTree(Canvas& canvas, const Pen& pen) {
    // Without fading, the children start again from 1, whatever the opacity above them.
    const Pen inner{pen.toWorld, fadesChildren_ ? pen.opacity : 1};
    // The iterator is kept across draw and goes on in the second loop, so drawing must not add,
    // remove or reorder children.
    auto child = children().begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(canvas, inner);
    if (pen.opacity > 0) draw(canvas, pen);
    for (; child != children_.end(); ++child) (*child)->visit(canvas, inner);
}

} // namespace vortland
