/*
 * Gives the engine a short way to the host's player.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/host/Host.h"

namespace engine {

AudioPlayer& audio()
{
    return host().getAudioPlayer();
}

} // namespace engine
