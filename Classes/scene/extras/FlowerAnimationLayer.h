#pragma once

#include "depends/Prelude.h"

namespace game {

/// An overlay that rains flowers and keeps every touch from what lies beneath.
class FlowerAnimationLayer : public Layer {
public:
    /// After that many seconds the overlay calls back and goes, with the flowers that are still falling.
    static void show(const Callback<>& onDone, Node* parent, double seconds);

private:
    void rain(double seconds, const Callback<>& onDone);
    void dropRow();
    /// Returns the flower's width.
    double dropFlower(double left);
};

} // namespace game
