#pragma once

#include "depends/Prelude.h"

/// What the files of the frying scene agree on. Places are points of the design area.
namespace game::frying {

enum Depth { StoveZ, ClothZ, PanZ = 3, PlateZ, SmokeZ = 7, ColanderZ = 13 };

constexpr Vec2 platePlace{735, 143};
constexpr Vec2 colanderOnCloth{751, 381};
constexpr Vec2 hintOnPlate{779, 155};
constexpr Vec2 hintOnPan{305, 313};

constexpr const char* friesInPan = "potatoInPot";
constexpr const char* bubblesInPan = "bubble";
constexpr const char* friesInColander = "inSpoon";
constexpr const char* rawFriesPicture = "res/frechfries/3/potato1.png";

} // namespace game::frying
