/*
 * Brings a customer from each side and turns a touch on one into the order. init decides between
 * cone and machine from a stored visit count, bringIn swims a creature to its place, and
 * askForIceCream opens its cloud and makes it choosable. choose records the name in FoodData,
 * where showRightClock looks for creatures already served.
 */
#include "Classes/icecream/opening/GetNeedLayer.h"

#include "Classes/icecream/Effects.h"
#include "Classes/icecream/FoodData.h"
#include "Classes/icecream/creatures/FishNode.h"
#include "Classes/icecream/opening/SpeechCloud.h"
#include "engine/core/Random.h"
#include "engine/store/Store.h"

#include <algorithm>

namespace vortland {
namespace {

const SceneRegistration<GetNeedLayer> kRegistration("GetNeedLayer");

constexpr const char* kVisitCounterKey = "GetNeedLayer";

struct Customer {
    const char* name;
    /// From its place at the counter.
    Point shift;
    /// From the creature, as it faces left.
    Point cloudOffset;
};

constexpr Point kLeftCloud{-70, 100};
constexpr Point kRightCloud{-100, 60};
constexpr Customer kLeftCustomers[] = {{"fish1", {}, kLeftCloud}, {"fish2", {}, kLeftCloud}, {"fish3", {}, kLeftCloud}};
/// In order of preference.
constexpr Customer kRightCustomers[] = {{"selkara", {0, -200}, kRightCloud + Point{-50, 260}},
                                        {"jelly_fish", {-50, 0}, kRightCloud},
                                        {"shark", {-20, 0}, kRightCloud},
                                        {"shell", {-40, 0}, kRightCloud},
                                        {"turtle", {-30, 0}, kRightCloud}};

const Customer& anyOf(std::span<const Customer> customers) {
    // The upper end can be drawn too, hence the minus one; the list must not be empty.
    return customers[randomInt(0, static_cast<int>(customers.size()) - 1)];
}

bool checkIsInVector(std::string_view name, const FoodData::Names& names) {
    return std::ranges::find(names, name) != names.end();
}

} // namespace

struct GetNeedLayer::Visit {
    Customer customer;
    bool isFromLeft;

    const char* place() const { return isFromLeft ? "left_bg" : "right_bg"; }
};

void GetNeedLayer::init() {
    StepScene::init();
    // The first visit finds no count and reads 1, which is odd, so it asks for a cone; it stores
    // 2, and the next visit asks for the machine.
    const int visits = store().getInt(kVisitCounterKey, 1);
    store().setInt(kVisitCounterKey, visits + 1);
    store().commit();
    isConeOrder_ = visits % 2 != 0;
}

void GetNeedLayer::showUI() {
    showLeftFree();
    ActionHelper::delayFunc(0.5f, this, [this] { showRightClock(); });
}

void GetNeedLayer::showLeftFree() {
    bringIn({anyOf(kLeftCustomers), true});
}

void GetNeedLayer::showRightClock() {
    const FoodData::Names served = FoodData::getFileImages();
    // The first unserved name in the list wins: with selkara served, it is jelly_fish. When none
    // is left, one is drawn at random.
    const Customer* waiting = std::ranges::find_if(
        kRightCustomers, [&](const Customer& customer) { return !checkIsInVector(customer.name, served); });
    bringIn({waiting != std::end(kRightCustomers) ? *waiting : anyOf(kRightCustomers), false});
}

void GetNeedLayer::bringIn(const Visit& visit) {
    const Point approach = visit.isFromLeft ? kOffRight : kOffLeft;
    FishNode* visitor = node("layout")->add(FishNode::create(visit.customer.name), -1);
    visitor->setName(visit.customer.name);
    visitor->setHeading(visit.isFromLeft ? FishNode::kRight : FishNode::kLeft);
    // Starts one approach away, so that the move by the same approach ends at the marker plus the
    // customer's own shift.
    placeOver(visitor, node(visit.place()), visit.customer.shift - approach);
    visitor->swim();
    playEffect(kSwoopSound);
    // visit is copied into the callback, because the callers pass temporaries that are gone before
    // the swim ends.
    visitor->run(sequence(moveBy(1, approach), visitor->speaking(),
                          call([this, visitor, visit] { askForIceCream(visitor, visit); })));
}

void GetNeedLayer::askForIceCream(Node* visitor, const Visit& visit) {
    const char* layout = isConeOrder_ ? "layoutdata/cloud_1.csb" : "layoutdata/cloud_0.csb";
    const SpeechCloud cloud(visitor, layout, visit.customer.cloudOffset);
    addCompoent(cloud.body(), visit.customer.name);
    // The place at the counter makes the same choice as the cloud.
    addCompoent(node(visit.place()), visit.customer.name);
    cloud.open(visit.isFromLeft ? Action() : ActionHelper::createScaleAction());
}

void GetNeedLayer::addCompoent(Node* target, const std::string& name) {
    visitorTouches_.emplace_back(onTouchBegan(target, [this, name] { choose(name); }));
}

void GetNeedLayer::choose(const std::string& name) {
    stopPrompt();
    // The touches registered so far are switched off before the fade, so that a second tap on them
    // cannot record another name.
    for (TouchNodeComponent* touch : visitorTouches_) touch->setEnabled(false);
    FoodData::pushFileImage(name);
    FoodData::setSelectName(name);
    goToScene(isConeOrder_ ? "MakeStep1Layer" : "MakeIcecreamLayer", SceneChange::fade);
}

} // namespace vortland
