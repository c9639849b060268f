/*
 * Starts a praising voice and a jingle, then adds the particles to the host, waiting for none of
 * them.
 */
#include "scene/make_utils/Celebration.h"

#include "depends/audio/SoundConfig.h"
#include "engine/animation/ParticleSystem.h"

namespace game {

void celebrate(Node* host, Vec2 place)
{
    cues().playRandomStepFinishVoice();
    playSound("sound/sound1/all star.mp3");
    host->add<ParticleSystem>(place, topmost, "particle/wirteParticle.plist");
}

} // namespace game
