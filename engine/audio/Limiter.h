#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace engine {

/// Keeps sounds that fall together from clipping. They are mixed too quietly by the factor `headroom`, and this
/// brings the mix back up as far as it can.
class Limiter {
public:
    static constexpr double headroom = 2;

    void amplify(std::span<std::int16_t> samples)
    {
        for (std::int16_t& sample : samples) {
            gain = std::min({gain + recovery, headroom, ceiling / std::max(std::abs(sample), 1)});
            sample = static_cast<std::int16_t>(sample * gain);
        }
    }

private:
    static constexpr double ceiling = 29200; // 1 dB below full scale
    static constexpr double recovery = 5e-5; // a sample, which mends the deepest dip in a quarter of a second

    double gain = headroom;
};

} // namespace engine
