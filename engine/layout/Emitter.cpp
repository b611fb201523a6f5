/*
 * Simulates and draws a cloud of short-lived particles described by a ParticleFile. A per-frame
 * ticker drives tick(), which ages and moves the particles, then emits what the rate has earned,
 * until emission has ended and the last particle is gone. Random traits are fixed at birth, and
 * drawing derives size, opacity, sway and rotation from them and the particle's age. Positions are
 * kept relative to the birthplace, which is what leaves a trail behind a moving emitter.
 */
#include "engine/layout/Emitter.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Files.h"
#include "engine/core/Random.h"
#include "engine/render/Canvas.h"

#include <algorithm>

namespace vortland {
namespace {

constexpr int kMostParticles = 2000;
constexpr float kWarmingStep = 0.05f;

float randomIn(ParticleFile::Range range) {
    return randomFloat(range.x, range.y);
}

/// `t` runs from 0 to 1.
float along(const ParticleFile::Curve& curve, float t) {
    // With three values and t = 0.75, place is 1.5: halfway between the second and the third. At t
    // = 1 the index is already the last, so the neighbour is clamped to it.
    const float place = t * static_cast<float>(curve.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return mix(curve[before], curve[std::min(before + 1, curve.size() - 1)], place - static_cast<float>(before));
}

} // namespace

Emitter* Emitter::create(std::string_view path) {
    const Result<std::string> xml = files().read(path);
    // A failed read is carried on as a failed parse, so one check below reports both.
    Result<ParticleFile> file = xml ? ParticleFile::parse(*xml) : xml.fault();
    if (!file) assets().reportOnce(path, file.reason());
    return make<Emitter>(file ? std::move(*file) : ParticleFile{});
}

Emitter::Emitter(ParticleFile file) : file_(std::move(file)) {
    for (const std::string& path : file_.pictures) pictures_.emplace_back(assets().picture(path));
    restart();
}

void Emitter::setPicture(std::string_view path) {
    // Safe in mid-flight, because particles store a fraction and not a picture index.
    pictures_.assign(1, assets().picture(path));
}

void Emitter::restart() {
    particles_.clear();
    elapsed_ = 0;
    owed_ = 0;
    started_ = false;
    emitting_ = true;
    // A finished emitter has cancelled its ticker, so restarting needs a new one.
    ticker_ = eachFrame([this](float seconds) { tick(seconds); });
}

void Emitter::tick(float seconds) {
    // The burst and the warm-up wait for the first tick, when the node has been placed. A stop()
    // before then skips both.
    if (!std::exchange(started_, true) && emitting_) {
        emit(file_.burst);
        // Runs the warm-up in whole steps and drops the remainder: 0.12 s gives two steps of 0.05
        // s.
        for (int step = static_cast<int>(file_.warm / kWarmingStep); step > 0; --step) advance(kWarmingStep);
    }
    advance(seconds);
    if (emitting_ || !particles_.empty()) return;
    ticker_.cancel();
    if (removesItself_) remove();
}

void Emitter::advance(float seconds) {
    // Exponential decay, so two steps of 0.05 s keep the same share of speed as one of 0.1 s.
    const float speedKept = std::exp(-file_.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * speedKept + file_.gravity * seconds;
        particle.offset += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    elapsed_ += seconds;
    // At rate 0 the burst is all there is, and emission ends with the first step.
    if (file_.rate == 0 || elapsed_ > file_.duration) emitting_ = false;
    if (!emitting_) return;
    float due = 0;
    // At a rate of 25, a step of 0.05 s earns 1.25 particles: one is emitted now and 0.25 stays
    // owed.
    owed_ = std::modf(owed_ + file_.rate * seconds, &due);
    emit(static_cast<int>(due));
}

void Emitter::emit(int count) {
    // Particles above the limit are dropped, not owed: with 1990 in flight and 30 due, 10 appear.
    count = std::min(count, kMostParticles - static_cast<int>(particles_.size()));
    if (count <= 0) return;
    const Point here = toWorld({});
    for (int i = 0; i < count; ++i) {
        const float angle = radians(randomIn(file_.angle));
        particles_.push_back({
            .birthplace = here,
            .offset = {file_.area.x * randomFloat(-0.5f, 0.5f), file_.area.y * randomFloat(-0.5f, 0.5f)},
            .velocity = Point{std::cos(angle), std::sin(angle)} * randomIn(file_.speed),
            .age = 0,
            .life = randomIn(file_.life),
            .size = randomIn(file_.size),
            .turn = randomIn(file_.turn),
            .spin = randomIn(file_.spin),
            .lot = randomFloat(),
            .colour = file_.colours[randomInt(0, static_cast<int>(file_.colours.size()) - 1)],
        });
    }
}

void Emitter::draw(Canvas& canvas, const Pen& pen) {
    // Nobody sees the order within a cloud, and mixing the pictures would switch textures at every particle.
    for (std::size_t picture = 0; picture < pictures_.size(); ++picture) drawParticlesOf(picture, canvas, pen);
}

void Emitter::drawParticlesOf(std::size_t pictureIndex, Canvas& canvas, const Pen& pen) const {
    const SpriteFrame& picture = *pictures_[pictureIndex];
    if (picture.isBlank()) return;
    const Point here = toWorld({});
    for (const Particle& particle : particles_) {
        // With three pictures, a lot of 0.5 gives 1.5 and so index 1. The remainder below catches
        // a lot that was rounded up to 1, which would give index 3.
        const auto chosen = static_cast<std::size_t>(particle.lot * static_cast<float>(pictures_.size()));
        if (chosen % pictures_.size() != pictureIndex) continue;

        // A particle with no lifetime can be drawn once before the next step removes it; this
        // avoids 0 / 0.
        const float t = particle.life > 0 ? particle.age / particle.life : 1;
        // The factor 7 spreads the phase over several turns, so that particles sharing a picture,
        // and thus a narrow range of lots, do not sway in step.
        const float sway = file_.sway * std::sin(radians(360 * (7 * particle.lot + file_.swayRate * particle.age)));
        const float scale = particle.size * along(file_.grow, t) / picture.size.width;
        Transform place =
            pen.toWorld * Transform::placing(particle.offset + Point{sway, 0},
                                             particle.turn + particle.spin * particle.age, {scale, scale});
        // Undoes the emitter's movement since the birth: born at x = 100 with the emitter now at
        // 130, the particle shifts by -30. Turning or scaling the emitter still affects particles
        // in flight.
        place.origin += particle.birthplace - here;

        const Ink ink = Ink::of(particle.colour, pen.opacity * std::clamp(along(file_.fade, t), 0.0f, 1.0f));
        canvas.rectangle(*picture.texture, place, {picture.box.origin - picture.size.centre(), picture.box.size},
                         picture.region, ink);
    }
}

} // namespace vortland
