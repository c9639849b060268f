#pragma once

// What the sauces have in common: containers that pour, and stirring. Places are design points.

#include "depends/scenes/CFLayer.h"
#include "scene/make_utils/nodes/tools/BowlNode.h"
#include "scene/make_utils/nodes/tools/LiquidNode.h"

namespace game {

/// A bottle, cup or small bowl. The pictures are those of `LiquidNode`.
struct Container {
    int z;
    Vec2 restingPoint;
    Vec2 pourPoint;
    const char* body;
    const char* front = "";
    const char* mask = "";
    const char* liquid = "";
};

/// Three numbered pictures of a running liquid, and where they lie from the container that pours it.
struct Stream {
    const char* frames;
    int first;
    Vec2 offset;
    const char* landing = nullptr; ///< pictures laid over those, which take the stream on to the vessel's contents
};

/// Oil is poured into a shallow vessel and into a deep one.
constexpr Stream oilStream(const char* landing)
{
    return {"res/Sandwich/2/pesto/oil%d.png", 0, {-172, -76}, landing};
}

void askForIngredients();
/// Fades a picture into the vessel.
void addIngredient(BowlNode* vessel, const std::string& path, const std::string& name, Vec2 place = {});

/// Flies the container in for the player to carry to its pour point, where a hint asks for a tilt.
LiquidNode* offerContainer(CFLayer* scene, const Container& container, Callback<void(LiquidNode*)> tipped);
/// Lets the stream run for 0.9 s, with its sound, and then removes the hints.
void pourStream(const LiquidNode* container, const Stream& stream, Callback<> ended);
void sendAway(Node* tool);
/// Takes the container back to its resting point, calls back there and sends it away.
void putAway(LiquidNode* container, Callback<> back);

/// Brings a spoon with which the player stirs the vessel through four numbered pictures. The spoon leaves by itself.
void letPlayerStir(CFLayer* scene, BowlNode* vessel, const char* mixtures, int spoonZ, Vec2 hint, Callback<> stirred);

constexpr const char* woodenSpoon = "res/Sandwich/2/butter/spoon.png";
constexpr Vec2 spoonRestingPoint{425, 431};

} // namespace game
