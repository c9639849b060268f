#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A particle description file as docs/formats.md describes it.
struct ParticleDescription {
    /// A value and how far either side of it a particle's own may lie.
    struct Spread {
        double value = 0;
        double variance = 0;
    };

    /// A file that cannot be read is logged and describes a system that emits nothing.
    static ParticleDescription load(const std::string& path);

    std::string picture;
    double duration = -1;
    double rate = 0;
    double burst = 0;
    double maxParticles = 200;
    Spread life{1}, x, y, angle{90}, speed, startSize{32}, rotation, spin;
    std::optional<Spread> endSize;
    Vec2 gravity;
    double drag = 0;
    double fadeIn = 0;
    double fadeOut = 0.3;
    std::vector<Color> colors;
    bool additive = false;
};

} // namespace engine
