#pragma once

#include "depends/Prelude.h"

namespace game {

constexpr const char* kitchenKnifePicture = "res/frechfries/2/knife.png";

/// The first touch that ends on the knife drives it down by `depth`, with the cutting sound. When it is through, all
/// effects stop and `cutDone` is called.
void awaitKnifeCut(Sprite* knife, double depth, Callback<> cutDone);

/// Flies the chopping board in from the right. The parent must lie at the screen's origin.
Sprite* flyInChoppingBoard(Node* parent, int z);

} // namespace game
