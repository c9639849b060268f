#pragma once

#include <random>
#include <vector>

namespace autoplay {

/// Random numbers of a player's own, so that it leaves the game's choices alone.
class Dice {
public:
    explicit Dice(unsigned long seed) : random(seed) {}

    double between(double least, double most) { return std::uniform_real_distribution(least, most)(random); }
    bool sometimes(double share) { return between(0, 1) < share; }
    std::size_t below(std::size_t count) { return random() % count; }
    /// An index, each as likely as its weight.
    std::size_t weighted(const std::vector<double>& weights)
    {
        return std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random);
    }

private:
    std::mt19937_64 random;
};

} // namespace autoplay
