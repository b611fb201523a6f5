#pragma once

#include "engine/assets/SpriteFrame.h"
#include "engine/layout/ParticleFile.h"
#include "engine/scene/Node.h"

namespace vortland {

/// A particle system. It starts in the frame after its creation, so it can be placed first. Particles stay
/// behind as a trail when it moves.
class Emitter final : public Node {
public:
    /// A file that is missing or malformed gets one log line, and an emitter that emits nothing.
    static Emitter* create(std::string_view path);
    explicit Emitter(ParticleFile file);

    /// In place of the file's pictures.
    void setPicture(std::string_view path);
    /// Makes the node leave its parent when its last particle has gone and no more are to come.
    void removeWhenDone() { removesItself_ = true; }

    /// Drops all particles and begins again.
    void restart();
    /// Makes no more particles; those in flight live out their time.
    void stop() { emitting_ = false; }
    std::size_t particleCount() const { return particles_.size(); }

private:
    struct Particle {
        /// Where the emitter was at the particle's birth, in the world.
        Point birthplace;
        /// From there, in the emitter's space.
        Point offset;
        Point velocity;
        float age;
        float life;
        float size;
        float turn;
        float spin;
        /// From 0 to 1: picks the picture and the phase of the sway.
        float lot;
        Colour colour;
    };

    void tick(float seconds);
    void advance(float seconds);
    void emit(int count);
    void draw(Canvas& canvas, const Pen& pen) override;
    void drawParticlesOf(std::size_t pictureIndex, Canvas& canvas, const Pen& pen) const;

    ParticleFile file_;
    std::vector<Ref<SpriteFrame>> pictures_;
    std::vector<Particle> particles_;
    Timer ticker_;
    float elapsed_ = 0;
    /// The fraction of a particle that the rate has earned so far.
    float owed_ = 0;
    bool started_ = false;
    bool emitting_ = false;
    bool removesItself_ = false;
};

} // namespace vortland
