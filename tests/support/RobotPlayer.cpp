/*
 * Plays a whole battle through BattleHands, without any hints from the user. prepare counts the
 * monsters due on each road, ranks the building sites by that traffic and turns the ranking into
 * one ordered shopping list. play then takes turns until the battle is over or patience runs out.
 * A turn tries fireballs, reinforcements and the next purchase, in that order, and stops at the
 * first that works. The list is fixed at the start, while the powers are aimed afresh from the
 * monsters on the map.
 */
#include "tests/support/RobotPlayer.h"

#include "Classes/ui/hud/TouchLayer.h"

#include <limits>

namespace vortland {
namespace {

constexpr double kReactionTime = 0.5;
/// No battle lasts this many seconds.
constexpr double kPatience = 3600;

/// A site is upgraded when this many worse sites have got as far as it has.
constexpr int kSitesPerUpgrade = 2;
// Serves both to rate sites and to tell whether a tower covers a monster.
constexpr float kUsefulRange = 190;

constexpr float kBlastRadius = 55;
constexpr float kFireballDamage = 1000;
/// Fireballs wait for this many hit points in one place, unless a monster is about to get through.
constexpr float kWorthAFireball = 600;
// Within this distance of an exit, a fireball is cast however little it would hit.
constexpr float kLastStretch = 330;
/// The part of the map that can be tapped without hitting the HUD.
constexpr Rect kReachable{{40, 120}, {1120, 770}};

// This one path stands for the whole road in the measures below, and its last point counts as the
// exit.
const Path& middleOf(const RoadPaths& road) {
    return road.front();
}

// Stands in for the length of road within range, which holds only as far as the points are evenly
// spaced.
float pointsNear(const Path& path, Point centre, float range) {
    return static_cast<float>(
        std::ranges::count_if(path, [=](Point point) { return distance(point, centre) < range; }));
}

// A straight line to the closest exit of any road, not the way left along the monster's own road.
float distanceToExit(const Roads& roads, const BaseMonster& monster) {
    float nearest = std::numeric_limits<float>::max();
    for (const RoadPaths& road : roads)
        nearest = std::min(nearest, distance(middleOf(road).back(), monster.location()));
    return nearest;
}

/// The reachable monster of that sort that is nearest to getting through, or null.
const BaseMonster* leader(const Roads& roads, MonsterTest sort) {
    const BaseMonster* first = nullptr;
    for (const BaseMonster* monster : GameManager::getInstance()->monsters) {
        if (!sort(*monster) || !kReachable.contains(monster->location())) continue;
        // Strictly nearer, so the earlier monster in the list wins a tie.
        if (!first || distanceToExit(roads, *monster) < distanceToExit(roads, *first)) first = monster;
    }
    return first;
}

float harmOfFireballsAt(Point point) {
    const auto isHit = within(kBlastRadius, point, isInSight);
    float harm = 0;
    for (const BaseMonster* monster : GameManager::getInstance()->monsters) {
        // Health beyond the damage of the fireballs is not counted: a monster with 3000 points
        // adds 1000, one with 200 adds 200.
        if (isHit(*monster)) harm += std::min(monster->getCurrHp(), kFireballDamage);
    }
    return harm;
}

/// Roughly where it will be in that many seconds.
Point ahead(const BaseMonster& monster, float seconds) {
    // An attacking monster is taken to stand still. Otherwise a speed of 40 over 0.5 seconds gives
    // 20 in the direction of its run.
    const float way = monster.getIsAttacking() ? 0 : monster.getRunSpeed() * seconds;
    switch (monster.getState()) {
    case stateRunRight: return monster.location() + Point{way, 0};
    case stateRunLeft: return monster.location() - Point{way, 0};
    case stateRunUp: return monster.location() + Point{0, way};
    case stateRunDown: return monster.location() - Point{0, way};
    default: return monster.location();
    }
}

} // namespace

RobotPlayer::RobotPlayer(Stage& stage, int level, int mode, const Habits& habits)
    : hands_(stage, level, mode), habits_(habits) {
    prepare();
}

RobotPlayer::RobotPlayer(Stage& stage, const Habits& habits) : hands_(stage), habits_(habits) {
    prepare();
}

void RobotPlayer::prepare() {
    // The comic is paged away first, before the first turn has to touch the map.
    hands_.readComic();
    traffic_.assign(hands_.map().paths().size(), 0);
    for (const Wave& wave : hands_.map().levelData().waves) {
        for (const Group& group : wave) {
            for (const GroupMonster& entry : group) ++traffic_[entry.road];
        }
    }
    // Must come after the counting, because the ranking weighs each road by its traffic.
    planPurchases();
}

// Each next site is the one that adds most to the roads, of which the poorly guarded count for more.
std::vector<kq::Terrain*> RobotPlayer::rankSites() const {
    const Roads& roads = hands_.map().paths();
    // Starts above zero because worth divides by it. The larger the start, the less one chosen
    // site lowers the worth of the next on the same road.
    std::vector<float> guarded(roads.size(), 30);
    const auto reach = [&](const kq::Terrain* site, std::size_t road) {
        return pointsNear(middleOf(roads[road]), site->position(), kUsefulRange);
    };
    // Say two roads carry 10 monsters each. A site near 20 points of the first is worth 10 * 20 /
    // 30, about 6.7, and is chosen. The first road then counts as guarded by 50, so a second such
    // site is worth 4, and one near 15 points of the other road, worth 5, goes ahead of it.
    const auto worth = [&](const kq::Terrain* site) {
        float sum = 0;
        for (std::size_t road = 0; road < roads.size(); ++road)
            sum += traffic_[road] * reach(site, road) / guarded[road];
        return sum;
    };
    std::vector<kq::Terrain*> sites = hands_.sites();
    // A plain sort would not do: each choice raises guarded and so changes the worth of the sites
    // still left.
    for (auto next = sites.begin(); next != sites.end(); ++next) {
        std::iter_swap(next, std::ranges::max_element(next, sites.end(), {}, worth));
        for (std::size_t road = 0; road < roads.size(); ++road) guarded[road] += reach(*next, road);
    }
    return sites;
}

void RobotPlayer::planPurchases() {
    const std::vector<kq::Terrain*> sites = rankSites();
    for (std::size_t rank = 0; rank < std::min(sites.size(), habits_.mostSites); ++rank) {
        // Goals are dealt out in rotation by rank, so habits_.goals must not be empty.
        for (const TowerType type : BattleHands::stepsTo(habits_.goals[rank % habits_.goals.size()])) {
            // One grade weighs as much as two ranks: the best site's next grade gets the same turn
            // as the third site's current one.
            const int turn = static_cast<int>(rank) + kSitesPerUpgrade * static_cast<int>(gradeOf(type));
            // Steps that are locked at this level are left out of the list.
            if (isUnlocked(type, hands_.map().getLevel())) shoppingList_.push_back({sites[rank], type, turn});
        }
    }
    // Must be stable: entries with equal turns stay in order of rank, and a site's own steps stay
    // in order of growth.
    std::ranges::stable_sort(shoppingList_, {}, &Purchase::turn);
}

/// The allowed point that most monsters will pass.
std::optional<Point> RobotPlayer::rallyPointFor(const kq::Terrain& site) const {
    const Roads& roads = hands_.map().paths();
    const auto passers = [&](Point point) {
        float sum = 0;
        for (std::size_t road = 0; road < roads.size(); ++road)
            sum += traffic_[road] * pointsNear(middleOf(roads[road]), point, 40);
        return sum;
    };
    std::optional<Point> best;
    for (const RoadPaths& road : roads) {
        for (const Point point : middleOf(road)) {
            const float away = distance(point, site.position());
            // Keeps one unit inside both of the touch layer's limits, so that a point right on a
            // limit is not chosen.
            const bool isAllowed = away > TouchLayer::kNearestRally + 1 && away < TouchLayer::kFarthestRally - 1;
            if (isAllowed && kReachable.contains(point) && (!best || passers(point) > passers(*best))) best = point;
        }
    }
    // Empty when no road point is both allowed and reachable; shop then leaves the rally point
    // alone.
    return best;
}

bool RobotPlayer::shop() {
    if (bought_ == shoppingList_.size()) return false;
    const auto [site, type, turn] = shoppingList_[bought_];
    // The list is followed strictly, so a dear entry holds up cheaper ones behind it. bought_
    // moves on only after success, and a failed purchase is tried again on a later turn.
    if (GameManager::getInstance()->gold < priceOf(type) || !hands_.buy(*site, type)) return false;
    ++bought_;
    // Only these two types are given a rally point; other steps leave it as it is.
    if (type == kTowerBarracks1 || type == kTowerNecromancer) {
        if (const std::optional<Point> point = rallyPointFor(*site)) hands_.rally(*site, *point);
    }
    return true;
}

bool RobotPlayer::castFireballs() {
    const Roads& roads = hands_.map().paths();
    const BaseMonster* target = hands_.isReady(BattleHands::kFireballs) ? leader(roads, isInSight) : nullptr;
    if (!target) return false;
    // Far from the exits there is time to look for the best crowd. target is replaced as the loop
    // runs, so each monster is compared with the best so far.
    if (distanceToExit(roads, *target) > kLastStretch) {
        for (const BaseMonster* monster : GameManager::getInstance()->monsters) {
            const Point point = monster->location();
            if (kReachable.contains(point) && harmOfFireballsAt(point) > harmOfFireballsAt(target->location()))
                target = monster;
        }
        // Three monsters of 250 points close together make 750 and are worth it; two make 500, and
        // the power is saved.
        if (harmOfFireballsAt(target->location()) < kWorthAFireball) return false;
    }
    // Aims where the monster should be half a second from now, though the harm was reckoned for
    // where it is.
    hands_.cast(BattleHands::kFireballs, ahead(*target, 0.5f));
    return true;
}

bool RobotPlayer::sendReinforcements() {
    const BaseMonster* target =
        hands_.isReady(BattleHands::kReinforcements) ? leader(hands_.map().paths(), isOnGround) : nullptr;
    if (!target) return false;
    const auto covers = [target](const kq::Terrain* site) {
        return site->tower() && distance(site->position(), target->location()) < kUsefulRange;
    };
    // Reinforcements are held back until a built tower is near enough to help them.
    if (std::ranges::none_of(hands_.sites(), covers)) return false;
    hands_.cast(BattleHands::kReinforcements, ahead(*target, 0.3f) - Point{0, 20});
    return true;
}

void RobotPlayer::takeTurn() {
    // Short-circuiting allows at most one successful deed a turn, with the powers ahead of
    // spending gold.
    const bool wasBusy = (habits_.usesPowers && (castFireballs() || sendReinforcements())) || shop();
    // A wave is called early only when nothing else was done and no monster is left.
    if (!wasBusy && habits_.hurries && GameManager::getInstance()->monsters.empty()) hands_.callWave();
    // Time passes on every turn, even an idle one, so play always gets to its deadline.
    hands_.stage().advance(kReactionTime);
}

bool RobotPlayer::play() {
    const double deadline = director().now() + kPatience;
    while (!hands_.isOver() && director().now() < deadline) takeTurn();
    // False for a lost battle and also for one that outlasted the deadline.
    return hands_.isWon();
}

} // namespace vortland
