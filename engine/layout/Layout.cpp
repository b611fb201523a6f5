/*
 * Builds a live tree of nodes from a checked layout plan and plays named animations on it. The
 * builder makes each child, places it by its parent's size, sets its pose and then furnishes it,
 * going down the tree depth first. A node therefore needs its size and pose before its children
 * and loops are added, and the tree must be complete before animations look up their nodes by
 * name.
 */
#include "engine/layout/Layout.h"

#include "engine/assets/Assets.h"
#include "engine/layout/AudioComponent.h"
#include "engine/layout/Emitter.h"
#include "engine/layout/Widget.h"
#include "engine/scene/Label.h"

#include <algorithm>

namespace vortland {
namespace {

using Kind = NodePlan::Kind;

// Lets play() stop the animation it started earlier and leave the root's loops alone, since
// startLoop runs those without this tag.
constexpr int kTimelineTag = -2;

SpriteFrame* pictureNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    SpriteFrame* frame = assets().findFrame(name);
    return frame ? frame : assets().picture(name);
}

Node* createSprite(const NodePlan& plan) {
    Sprite* sprite = Sprite::fromFrame(pictureNamed(plan.source));
    sprite->setFlippedX(plan.flipX);
    return sprite;
}

Node* createText(const NodePlan& plan) {
    TextStyle style = plan.textStyle;
    // Only the width reaches a text, through its style; addChild skips setSize for this kind and
    // the height goes unused.
    if (plan.size) style.width = plan.size->width;
    return Label::create(plan.source, std::move(style));
}

Node* create(const NodePlan& plan) {
    switch (plan.kind) {
    case Kind::sprite: return createSprite(plan);
    case Kind::button: return make<Button>(pictureNamed(plan.source));
    case Kind::checkBox: return make<CheckBox>(pictureNamed(plan.source), pictureNamed(plan.mark), plan.checked);
    case Kind::text: return createText(plan);
    case Kind::panel: return make<Panel>(plan.blocks);
    case Kind::particles: return Emitter::create(plan.source);
    default: return Node::create();
    }
}

void startLoop(Node& node, const Track& track, float phase) {
    const float period = track.duration();
    const auto showAt = [track, period, phase, rest = RestPose::of(node)](Node& moved, float t) {
        const float time = t * period + phase;
        // Wraps the time into one period: with period 2 and phase 0.5, t = 1 gives 2.5 and wraps
        // to 0.5, the pose at t = 0, so rounds join without a jump. The floor also lifts a
        // negative phase into range.
        track.apply(moved, rest, period > 0 ? time - period * std::floor(time / period) : 0);
    };
    showAt(node, 0);
    if (period > 0) node.run(forever(tween(period, showAt)));
}

class Builder final {
public:
    /// Gives a node that has its size everything that hangs on it.
    void furnish(Node& node, const NodePlan& plan) {
        node.setFadesChildren(true);
        if (!plan.sound.empty())
            AudioComponent::giveTo(node, plan.sound, plan.soundLoops ? Playback::loop : Playback::once);
        // Takes only the sound, children and loops of the included root. Its own size and placing,
        // and the animations of its file, are ignored.
        if (plan.kind == Kind::layout) include(node, plan.source);
        for (const NodePlan& child : plan.children) addChild(node, child);
        for (const Track& track : plan.loop) startLoop(node, track, plan.phase);
    }

private:
    /// Counted over the whole tree, which also ends a layout that includes itself.
    static constexpr int kMostIncludes = 64;

    void addChild(Node& parent, const NodePlan& plan) {
        Node* node = parent.addAt(create(plan), parent.size().at(plan.from) + plan.at, plan.z);
        node->setName(plan.name);
        if (plan.fills) node->setSize(parent.size());
        if (plan.size && plan.kind != Kind::text) node->setSize(*plan.size);
        node->setAnchor(plan.anchor);
        node->setScale(plan.scale.x, plan.scale.y);
        node->setRotation(plan.rotation);
        node->setOpacity(plan.opacity * kOpaque);
        node->setColour(plan.colour);
        node->setVisible(!plan.hidden);
        furnish(*node, plan);
    }

    void include(Node& node, const std::string& path) {
        // The count never goes down again, so the 65th include is refused wherever it stands, and
        // the nodes built so far stay.
        if (++includes_ > kMostIncludes) return assets().reportOnce(path, "included too often");
        const Result<LayoutFile> file = LayoutFile::load(path);
        file ? furnish(node, file->root) : assets().reportOnce(path, file.reason());
    }

    int includes_ = 0;
};

} // namespace

Layout* Layout::load(std::string_view path, std::optional<Size> size) {
    const Result<LayoutFile> file = LayoutFile::load(path);
    if (file) return build(*file, size);
    assets().reportOnce(path, file.reason());
    return nullptr;
}

Layout* Layout::build(const LayoutFile& file, std::optional<Size> size) {
    Layout* layout = make<Layout>();
    layout->setName(file.root.name);
    layout->setSize(size.value_or(file.root.size.value_or(Size{})));
    Builder().furnish(*layout, file.root);
    for (const AnimationPlan& plan : file.animations) {
        BoundAnimation& animation = layout->animations_.emplace_back(BoundAnimation{plan.name});
        for (const auto& named : plan.tracks) animation.bind(*layout, named);
    }
    // Puts the nodes in the opening pose of the first animation, even if play() is never called.
    if (!layout->animations_.empty()) layout->animations_.front().show(0);
    return layout;
}

void Layout::play(std::string_view animation, Playback playback, std::function<void()> atEnd) {
    const auto found = std::ranges::find(animations_, animation, &BoundAnimation::name);
    if (found == animations_.end()) return;
    // The running action keeps this reference. It stays valid because animations_ grows only in
    // build(), before the layout is handed out.
    const BoundAnimation& chosen = *found;
    const Action pass =
        sequence(tween(chosen.duration, [&chosen](Node&, float t) { chosen.show(t * chosen.duration); }),
                 call(std::move(atEnd)));
    stopAction(kTimelineTag);
    chosen.show(0);
    run(playback == Playback::loop ? forever(pass) : pass, kTimelineTag);
}

void Layout::BoundAnimation::bind(Node& node, const AnimationPlan::NamedTrack& named) {
    // The length counts even when no node has the name. Every node that has it gets the track,
    // including those from included layouts.
    duration = std::max(duration, named.track.duration());
    if (node.name() == named.node) tracks.push_back({&node, RestPose::of(node), named.track});
    for (const Ref<Node>& child : node.children()) bind(*child, named);
}

void Layout::BoundAnimation::show(float time) const {
    for (const BoundTrack& bound : tracks) {
        if (bound.node) bound.track.apply(*bound.node, bound.rest, time);
    }
}

} // namespace vortland
