#pragma once

// The engine's everyday headers. The game names what they declare without a qualifier.

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"

namespace game {
using namespace engine;
} // namespace game
