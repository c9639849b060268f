#pragma once

#include "engine/animation/ParticleDescription.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Emits particles from its origin as soon as it is on stage. Particles stay where they were born when the system
/// moves. It removes itself once it has stopped emitting and its last particle has died.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(const std::string& path);

    /// May be changed at any time; `picture` is read only at the start.
    ParticleDescription description;

    void setPicture(const std::string& path);
    /// Ends the emission; living particles play out.
    void stopEmitting() { emitting = false; }
    bool isEmitting() const { return emitting; }
    int getParticleCount() const { return static_cast<int>(particles.size()); }

protected:
    void update(double seconds) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Particle {
        Vec2 birthplace; ///< where the system's origin was, in the world
        Vec2 offset;
        Vec2 velocity;
        double age;
        double life;
        double startSize;
        double endSize;
        double rotation;
        double spin;
        ColorF color;
    };

    void emit(double seconds);
    Particle bear(Vec2 birthplace) const;
    float opacityOf(const Particle& particle) const;

    Ref<Texture> texture;
    std::vector<Particle> particles;
    double elapsed = 0;
    double owed = 0;
    bool emitting = true;
};

} // namespace engine
