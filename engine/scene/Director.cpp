/*
 * Keeps a stack of scenes and one running scene, and brings the two into line between frames. The
 * calls that change scenes only alter the stack or quit; applySceneChanges then compares its top
 * with running_ and moves scenes on and off the stage. A transition lies on the stack like a
 * scene, until finishTransition puts its incoming scene in its place.
 */
#include "engine/scene/Director.h"

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/motion/RunsInPause.h"
#include "engine/motion/Scheduler.h"

#include <algorithm>

namespace vortland {
namespace {

class Backstage final : public Node, public RunsInPause {};

Transition* asTransition(Scene* scene) {
    return dynamic_cast<Transition*>(scene);
}

} // namespace

Size screenSize() {
    return director().view().designSize();
}

// The backstage node has no parent to bring it on stage, so that is done by hand.
Director::Director(Size windowPixels) : view_(windowPixels), backstage_(make<Backstage>()) {
    backstage_->enter();
    backstage_->arrive();
}

void Director::replaceScene(Scene* scene) {
    if (!stack_.empty()) stack_.pop_back();
    pushScene(scene);
}

void Director::pushScene(Scene* scene) {
    // A transition that is covered before its end is not played again when it is uncovered.
    if (Transition* covered = stack_.empty() ? nullptr : asTransition(stack_.back())) finishTransition(*covered);
    stack_.emplace_back(scene);
}

void Director::popScene() {
    if (stack_.size() <= 1) return quit();
    stack_.pop_back();
}

void Director::popToRootScene() {
    if (stack_.size() > 1) stack_.resize(1);
}

bool Director::isChangingScene() const {
    return asTransition(running_) || (!stack_.empty() && stack_.back() != running_);
}

// Divides a whole count instead of adding up frame times, so that no rounding error builds up.
double Director::now() const {
    return static_cast<double>(frames_) / kFramesPerSecond;
}

std::vector<Node*> Director::rootsOnStage() const {
    if (Transition* transition = asTransition(running_)) {
        return {transition, transition->incoming(), transition->outgoing(), backstage_};
    }
    if (running_) return {running_, backstage_};
    return {backstage_};
}

void Director::step() {
    applySceneChanges();
    ++frames_;
    scheduler().tick(paused_);
    applySceneChanges();
}

void Director::finishTransition(Transition& transition) {
    const auto entry = std::find(stack_.begin(), stack_.end(), &transition);
    if (entry != stack_.end()) *entry = transition.incoming();
}

void Director::applySceneChanges() {
    // A loop, because the hooks called below may change the stack again.
    while (!stack_.empty() && stack_.back() != running_) {
        input().cancelTouches();
        Scene* next = stack_.back();
        Scene* old = running_;
        if (Transition* ending = asTransition(old)) old = windUp(*ending);

        if (Transition* transition = asTransition(next)) {
            transition->outgoing_ = old ? old : Scene::create();
            running_ = next;
            next->enter();
            transition->outgoing()->leave();
            transition->incoming()->enter();
        } else {
            // After a finished transition, old is its incoming scene, the same as next. It stays
            // on stage, enter does nothing, and arrive completes its entrance.
            if (old && old != next) takeOffStage(*old);
            running_ = next;
            next->enter();
            next->arrive();
        }
    }
}

/// Ends a transition, finished or not, and returns the scene that it leaves on stage.
Scene* Director::windUp(Transition& transition) {
    transition.incoming()->setVisible(true);
    transition.outgoing()->setVisible(true);
    takeOffStage(*transition.outgoing());
    takeOffStage(transition);
    return transition.incoming();
}

void Director::takeOffStage(Scene& scene) {
    scene.exit();
    // A scene that is merely covered keeps its actions and timers for its return.
    if (std::find(stack_.begin(), stack_.end(), &scene) == stack_.end()) scene.endTasksBelow();
}

void Director::clearStage() {
    stack_.clear();
    // The roots are plain pointers, so running_ must hold its scene until the loop is done.
    for (Node* root : rootsOnStage()) {
        root->exit();
        root->endTasksBelow();
    }
    running_ = nullptr;
}

} // namespace vortland
