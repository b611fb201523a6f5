/*
 * Keeps the state of the current order in one shared Order object behind static accessors, so
 * scenes can pass choices on without knowing each other. The game state alone goes to the store
 * instead. Getters hand out copies, so changing a result does not change the record; changes go
 * through the setters and the push, add and clear calls.
 */
#include "Classes/icecream/FoodData.h"

#include "engine/Engine.h"
#include "engine/core/Text.h"
#include "engine/store/Store.h"

namespace vortland {
namespace {

// Saved values are found under this key, so renaming it would make an existing state read as the
// default.
constexpr const char* kGameStateKey = "GameState";

// These initial values are what the getters return until something is set.
struct Order {
    std::string flavor = "grape";
    std::string selectName = "fish1";
    std::string newSelectName = "green";
    std::string cupName = "apple";
    FoodData::Names fileImages;
    // The references keep the nodes alive after their scene has let go of them, until the group is
    // erased or all are cleared.
    NameMap<std::vector<Ref<Node>>> decorations;
    // Only these four names exist, as nothing adds more. "color" starts on the first choice, and
    // the others at -1 for none.
    NameMap<int> nameIndices{{"color", 0}, {"fruit", -1}, {"drink", -1}, {"plate", -1}};
    bool isShowHand = false;
    int hamIndex = 0;
    int step = 0;
};

Order& order() {
    return singleton<Order>();
}

} // namespace

std::string FoodData::getSelectName() {
    return order().selectName;
}

void FoodData::setSelectName(std::string name) {
    order().selectName = std::move(name);
}

std::string FoodData::getNewSelectName() {
    return order().newSelectName;
}

void FoodData::setNewSelectName(std::string name) {
    order().newSelectName = std::move(name);
}

std::string FoodData::getCupName() {
    return order().cupName;
}

void FoodData::setCupName(std::string path) {
    order().cupName = std::move(path);
}

bool FoodData::getIsShowHand() {
    return order().isShowHand;
}

void FoodData::setIsShowHand(bool shows) {
    order().isShowHand = shows;
}

int FoodData::getHamIndex() {
    return order().hamIndex;
}

void FoodData::setHamIndex(int index) {
    order().hamIndex = index;
}

int FoodData::getStep() {
    return order().step;
}

void FoodData::setStep(int step) {
    order().step = step;
}

std::string FoodData::getFlavor() {
    return order().flavor;
}

void FoodData::setFlavor(std::string name) {
    order().flavor = std::move(name);
}

FoodData::Names FoodData::getFileImages() {
    return order().fileImages;
}

void FoodData::pushFileImage(std::string name) {
    // Names are kept in order and repeats stay: the same creature pushed twice gives two entries.
    order().fileImages.push_back(std::move(name));
}

void FoodData::clearFileImage() {
    order().fileImages.clear();
}

int FoodData::getGameState() {
    // Reads 1 until a state has been saved.
    return store().getInt(kGameStateKey, 1);
}

void FoodData::setGameState(int state) {
    store().setInt(kGameStateKey, state);
}

int FoodData::getNameIndex(std::string_view name) {
    const auto slot = order().nameIndices.find(name);
    // -1 can mean either an unknown name or one without a choice yet.
    return slot == order().nameIndices.end() ? -1 : slot->second;
}

void FoodData::setNameIndex(std::string_view name, int index) {
    // An unknown name is ignored: after setting "cone" to 2, "cone" still reads -1.
    if (const auto slot = order().nameIndices.find(name); slot != order().nameIndices.end()) slot->second = index;
}

void FoodData::addDecoration(const std::string& name, Node* node) {
    // The first node under a name creates its group. Nothing checks for repeats, so a node added
    // twice is listed twice.
    order().decorations[name].emplace_back(node);
}

std::vector<Ref<Node>> FoodData::getDecoration(const std::string& name) {
    // Looks the name up without creating it, so asking for an unknown group gives an empty list
    // and leaves the record as it was. The caller may erase the group while walking through the
    // copy.
    const auto group = order().decorations.find(name);
    return group == order().decorations.end() ? std::vector<Ref<Node>>() : group->second;
}

void FoodData::eraseDecoration(const std::string& name) {
    order().decorations.erase(name);
}

void FoodData::clearDecoration() {
    // Drops all groups at once; the list of chosen creatures has its own clearFileImage().
    order().decorations.clear();
}

} // namespace vortland
