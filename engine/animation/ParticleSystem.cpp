/*
 * Simulates and draws short-lived textured squares from a loaded description. Each update first
 * ages, moves and weeds out the living particles, then emits new ones, so a newborn is first drawn
 * where it was born. Emission ends when the duration has passed or on request; the system then
 * waits for its last particle before it leaves its parent. Birthplaces are kept in world
 * coordinates and brought back into the node's own space when drawn.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {
namespace {

/// Particles have a generator of their own, so that they do not change the game's random choices.
std::minstd_rand generator;

// Evenly spread on both sides of the value: 90 with a variance of 10 gives 80 to 100.
double pick(const ParticleDescription::Spread& spread)
{
    return spread.value + spread.variance * std::uniform_real_distribution(-1.0, 1.0)(generator);
}

} // namespace

ParticleSystem::ParticleSystem(const std::string& path) : description(ParticleDescription::load(path))
{
    if (!description.picture.empty())
        setPicture(description.picture);
    enableUpdates();
}

void ParticleSystem::setPicture(const std::string& path)
{
    // There is one texture for the whole system, so living particles change their look too.
    texture = textures().get(path);
}

void ParticleSystem::update(double seconds)
{
    // Exponential decay makes the slowing independent of the frame rate: two half steps multiply
    // to the same factor as one whole step.
    const double slowing = std::exp(-description.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * slowing + description.gravity * seconds;
        particle.offset += particle.velocity * seconds;
    }
    // Removing particles right after ageing keeps age divided by life below 1 for everything that
    // is drawn.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting)
        emit(seconds);
    else if (particles.empty())
        removeFromParent();
}

void ParticleSystem::emit(double seconds)
{
    // Fractions are carried over: a rate of 30 at 60 frames a second owes 0.5 per frame, so one
    // particle comes every second frame. The burst is added while no time has elapsed.
    owed += description.rate * seconds + (elapsed == 0 ? description.burst : 0);
    const Vec2 birthplace = toWorld({0, 0});
    for (; owed >= 1 && getParticleCount() < description.maxParticles; owed -= 1)
        particles.push_back(bear(birthplace));
    // Whole particles that the limit refused are dropped instead of being made up for later: 3.4
    // owed at the limit leaves 0.4.
    owed = std::fmod(owed, 1);
    elapsed += seconds;
    // A negative duration never ends. The test follows the emission, so even a duration of 0 lets
    // the burst out.
    emitting = description.duration < 0 || elapsed < description.duration;
}

ParticleSystem::Particle ParticleSystem::bear(Vec2 birthplace) const
{
    const double angle = toRadians(pick(description.angle));
    const double startSize = pick(description.startSize);
    const auto& tints = description.colors;
    // The minimum life keeps later divisions by it valid. Without an end size the picked start
    // size is reused, not picked again, so the size stays constant.
    return {.birthplace = birthplace,
            .offset = {pick(description.x), pick(description.y)},
            .velocity = Vec2(std::cos(angle), std::sin(angle)) * pick(description.speed),
            .age = 0,
            .life = std::max(0.01, pick(description.life)),
            .startSize = startSize,
            .endSize = description.endSize ? pick(*description.endSize) : startSize,
            .rotation = pick(description.rotation),
            .spin = pick(description.spin),
            .color = ColorF::of(tints.empty() ? colors::white : tints[generator() % tints.size()])};
}

float ParticleSystem::opacityOf(const Particle& particle) const
{
    // Both fades are fractions of the life. With 0.2 and 0.3, opacity is 0.5 at progress 0.1 and
    // again at 0.85. A fade of 0 is skipped, as it would divide by zero.
    const double progress = particle.age / particle.life;
    const double appearing = description.fadeIn > 0 ? progress / description.fadeIn : 1;
    const double vanishing = description.fadeOut > 0 ? (1 - progress) / description.fadeOut : 1;
    return static_cast<float>(std::min({1.0, appearing, vanishing}));
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state)
{
    if (!texture)
        return;
    const Material material{texture, description.additive ? Blend{BlendFactor::One, BlendFactor::One} : Blend()};
    // Undoing the node's present world transform holds birthplaces still while the system moves.
    // The offset is added afterwards, in the system's own axes, so turning the system also turns
    // the paths of living particles.
    const Transform fromWorld = getTransformToWorld().inverse();
    for (const Particle& particle : particles) {
        // Variance can pick a negative size, which would flip the picture.
        const double width = std::max(0.0, mix(particle.startSize, particle.endSize, particle.age / particle.life));
        const Transform placement = Transform::of(fromWorld.apply(particle.birthplace) + particle.offset,
                                                  particle.rotation + particle.spin * particle.age, {width, width});
        // The unit square is centred on the origin, so particles turn and grow about their middle.
        renderer.drawQuad(material, state.transform * placement, {-0.5, -0.5, 1, 1}, {{0, 0}, texture->getSize()},
                          state.tint * particle.color * ColorF{1, 1, 1, opacityOf(particle)});
    }
}

} // namespace engine
