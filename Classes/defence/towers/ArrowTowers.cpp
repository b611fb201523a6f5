/*
 * Runs the towers whose paired shooters fire in turn. Each initTower() calls man(), which builds
 * the shooters and starts a timer on the virtual shoot(), so every tower kind fires in its own way
 * on the same clock. A shot finds the nearest monster, turns it into a tower-relative aim, and
 * lets nock() take the turn and prepare the projectile before its flight is set. The turn flag is
 * shared by posing, launch point and sound, which makes their order matter.
 */
#include "Classes/defence/towers/ArrowTowers.h"

#include "Classes/defence/projectiles/Conjurings.h"
#include "Classes/defence/projectiles/Shots.h"
#include "engine/assets/Assets.h"
#include "engine/motion/Actions.h"

namespace vortland {
namespace {

constexpr float kTowerTop = 30;
constexpr float kPointingUp = 90;
constexpr float kBranchPerch = 28;

constexpr int kShotsPerVolley = 3;
constexpr float kVolleyDamage = 100;

constexpr float kTotemInterval = 5;
constexpr Point kTotemSpread{20, 20};
/// A search that changes its pick more often than this costs the totem tower its throw.
constexpr int kMostImprovements = 5;
constexpr float kAxeSpin = 1080;

} // namespace

BaseArrowTower::Poses BaseArrowTower::Poses::named(std::string_view up, std::string_view down) {
    return {assets().animation(up), assets().animation(down)};
}

void BaseArrowTower::initTower() {
    const int level = getLevel();
    man(filledIn("archer_tower_000%d.png", level), filledIn("tower_archer_lvl%d_shooter_0001.png", level), 18,
        Poses::named(filledIn("level%d_shoot_top", level), filledIn("level%d_shoot_down", level)));
}

// Call this once per tower, since each call starts another firing timer.
void BaseArrowTower::man(std::string_view bodyFrame, std::string_view shooterFrame, float perch, Poses poses) {
    Sprite* body = addPart(bodyFrame);
    shooters_ = {body->addAt(Sprite::fromFrame(shooterFrame), body->size().centre() + Point{-10, perch}),
                 body->addAt(Sprite::fromFrame(shooterFrame), body->size().centre() + Point{10, perch})};
    poses_ = std::move(poses);
    every(kind().interval, [this] { shoot(); });
}

// Reads whose turn it is and passes it on in one step. The left shooter goes first and returns {0,
// 30}, then the right one returns {10, 30}.
Point BaseArrowTower::takeTurn(Point aim, const Poses& poses) {
    const bool isRight = std::exchange(isRightsTurn_, !isRightsTurn_);
    Sprite* shooter = shooters_[isRight ? 1 : 0];
    shooter->setFlippedX(aim.x <= 0);
    shooter->run(animate(aim.y > kTowerTop ? poses.up : poses.down));
    return {isRight ? 10.0f : 0, kTowerTop};
}

Bullet* BaseArrowTower::ArrowTowerBullet() const {
    return Arrow::create();
}

Bullet* BaseArrowTower::nock(Point aim) {
    Bullet* projectile = release(ArrowTowerBullet(), takeTurn(aim, poses_));
    projectile->setMaxForce(kind().damage);
    projectile->setRotation(kPointingUp);
    return projectile;
}

void BaseArrowTower::playTwang() const {
    // takeTurn() has already passed the turn on, so a true flag here means that the left shooter
    // has just fired.
    isRightsTurn_ ? SoundManager::playArrowShoot2() : SoundManager::playArrowShoot1();
}

void BaseArrowTower::shoot() {
    const BaseMonster* target = checkNearestMonster().monster;
    if (!target) return;
    const Point aim = aimAt(*target);
    Bullet* arrow = nock(aim);
    playTwang();
    // The arrow flies to where the monster stood at the shot and does not follow it. Its turn goes
    // one way for targets on the right and the other way for the rest.
    arrow->setBulletAction(lob(0.5f, arrow->position(), aim, aim.x > 0 ? 180 : -180));
    arrow->shoot();
}

void CossbowHunterTower::initTower() {
    man("CossbowHunter_tower.png", "CossbowHunter_shooter_0001.png", kBranchPerch,
        Poses::named("CossbowHunter_shooter_up", "CossbowHunter_shooter_down"));
    volleyPoses_ = Poses::named("CossbowHunter_shooter_skill_up", "CossbowHunter_shooter_skill_down");
    addLivePart("CossbowHunter_hawk_0001.png", {0, 20}, "CossbowHunter_hawk");
}

Bullet* CossbowHunterTower::ArrowTowerBullet() const {
    Arrow* arrow = Arrow::create();
    arrow->turnRound();
    return arrow;
}

void CossbowHunterTower::shoot() {
    BaseMonster* target = checkNearestMonster().monster;
    if (!target) return;
    const Point aim = aimAt(*target);
    // Counts 1, 2, 0, so the third shot is the volley. Ticks without a target have returned
    // already and do not count.
    shotCount_ = (shotCount_ + 1) % kShotsPerVolley;
    if (shotCount_ == 0) {
        // The volley makes no projectile: the shooter poses and the damage lands directly. It
        // still uses up a turn.
        takeTurn(aim, volleyPoses_);
        SoundManager::playCrossbowMultishot();
        strike(*target, {.damage = kVolleyDamage, .drawsBlood = true});
        return;
    }
    Bullet* arrow = nock(aim);
    playTwang();
    // Must follow nock(), which leaves the arrow pointing up.
    arrow->setRotation(rotationTowards({}, aim));
    arrow->setBulletAction(moveTo(0.3f, aim));
    arrow->shoot();
}

void TotemTower::initTower() {
    man("TotemTower.png", "TotemTower_Shooter_0001.png", kBranchPerch,
        Poses::named("TotemTower_Shooter_up", "TotemTower_Shooter_down"));
    addLivePart("TotemTower_EyesDown_0001.png", {0, -25}, "TotemTower_EyesDown");
    // This clock runs on its own, not from the last throw. Totems thrown at 9 seconds can be ready
    // again at 10.
    every(kTotemInterval, [this] { TotemCD(); });
}

Bullet* TotemTower::ArrowTowerBullet() const {
    return TotemAxe::create();
}

void TotemTower::shoot() {
    const auto [target, improvements] = checkNearestMonster();
    // Six changes of pick cancel the throw, five do not. Returning here keeps both the turn and
    // the totems.
    if (!target || improvements > kMostImprovements) return;
    const Point aim = aimAt(*target);
    Bullet* axe = nock(aim);
    if (std::exchange(areTotemsReady_, false)) {
        SoundManager::playTotemSpirits();
        // The totems stand on either side of the target: an aim of {50, 10} puts them at {70, 30}
        // and {30, -10}.
        parent()->add(RedTotem::createRedTotem(aim + kTotemSpread));
        parent()->add(VioletTotem::createVioletTotem(aim - kTotemSpread));
    }
    SoundManager::playTotemShot();
    // nock() left the axe at 90 degrees, so turning it by 990 ends at 1080, exactly three full
    // turns.
    axe->setBulletAction(together(moveTo(0.5f, aim), rotateBy(0.5f, kAxeSpin - kPointingUp)));
    axe->shoot();
}

} // namespace vortland
