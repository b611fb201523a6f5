/*
 * Wraps a skeleton loaded by the creature's name and drives its animations and voice. swim() and
 * playCreatureSound() look the name up in a table and do nothing for a name it lacks. speaking(),
 * playing() and facing() postpone the direct calls until a sequence reaches them.
 */
#include "Classes/icecream/creatures/FishNode.h"

#include "Classes/icecream/Effects.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace vortland {
namespace {

constexpr float kBlendSeconds = 0.3f;

struct Species {
    std::string_view name;
    const char* voice;
    const char* swimming;
};

// Names and sound files do not match one to one: fish1 plays fish2.mp3, while fish2 and fish3
// share fish.mp3.
constexpr Species kSpecies[] = {
    {"selkara", "sound/selkara/selkara.mp3", "newAnimation_hello_nothing"},
    {"shark", "sound/selkara/shark.mp3", "newAnimation_1"},
    {"turtle", "sound/selkara/turtle.mp3", "you"},
    {"shell", "sound/selkara/shell.mp3", "you"},
    {"jelly_fish", "sound/selkara/jelly_fish.mp3", "you"},
    {"fish1", "sound/selkara/fish2.mp3", "you"},
    {"fish2", "sound/selkara/fish.mp3", "you"},
    {"fish3", "sound/selkara/fish.mp3", "you"},
};

const Species* speciesOf(std::string_view creature) {
    const Species* found = std::ranges::find(kSpecies, creature, &Species::name);
    return found == std::end(kSpecies) ? nullptr : found;
}

} // namespace

FishNode::FishNode(std::string creature) : creature_(std::move(creature)) {
    // For "shark" the stem is acg/shark/shark, which leads to shark_ske.json and shark_tex.json in
    // that folder.
    const std::string stem = "acg/" + creature_ + "/" + creature_;
    armature_ = add(Armature::create(Character::load(stem + "_ske.json", stem + "_tex.json", "Armature")));
}

void FishNode::playAction(std::string_view animation, int times) {
    // Clears the old listener before the new animation starts, so a caller that wants to hear of
    // its end must set one after this call.
    setCompletionListener(nullptr);
    armature_->play(animation, times, kBlendSeconds);
}

void FishNode::swim() {
    if (const Species* species = speciesOf(creature_)) playAction(species->swimming, kForever);
}

void FishNode::playCreatureSound() const {
    if (const Species* species = speciesOf(creature_)) playEffect(species->voice);
}

Action FishNode::speaking() {
    return call([this] { playCreatureSound(); });
}

Action FishNode::playing(std::string animation, int times) {
    // The closure owns the name, because the step may run long after the caller's string is gone.
    return call([this, animation = std::move(animation), times] { playAction(animation, times); });
}

Action FishNode::facing(float heading) {
    return call([this, heading] { setHeading(heading); });
}

Node* FishNode::slotDisplay(std::string_view slot) {
    if (const Armature::Slot* found = armature_->slot(slot)) return found->display();
    logProblem("{}: no slot \"{}\"", creature_, slot);
    return this;
}

void FishNode::emptySlot(std::string_view slot) {
    Armature::Slot* found = armature_->slot(slot);
    // A missing slot is passed over without a log entry, unlike in slotDisplay().
    if (!found) return;
    found->pin(0);
    found->display()->setFile("png/temp.png");
}

} // namespace vortland
