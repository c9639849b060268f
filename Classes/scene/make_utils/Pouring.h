#pragma once

#include "scene/make_utils/nodes/tools/LiquidNode.h"

namespace game {

/// Lets the player carry the container to the point. There a hint on the scene asks for a tilt, on the side to which
/// the container pours; it goes when the container has tipped, because it would hide the stream.
void letPlayerPour(Node* scene, LiquidNode* container, Vec2 pourPoint, Callback<> tipped);

/// From now on the liquid stays level however the container is tipped, and runs towards the lip. Its surface lies
/// `surface` of the way up its picture. Place the liquid first.
void keepLiquidLevel(LiquidNode* container, double surface);
constexpr double surfaceInGlass = 0.56;

/// A stream that runs through the three numbered pictures from `firstFrame` on three times once it is on stage.
/// Then it removes all hints and itself, and calls `dried`.
Sprite* createStream(const std::string& frames, int firstFrame, Callback<> dried);

} // namespace game
