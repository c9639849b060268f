#pragma once

#include "engine/audio/AudioPlayer.h"

#include <memory>

namespace engine {

/// A player on the machine's sound card. Without one it says so and plays silently. There is one at a time.
std::unique_ptr<AudioPlayer> openDeviceAudioPlayer();

} // namespace engine
