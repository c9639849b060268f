/*
 * Turns recurring cues into file paths and plays them through the shared `CMAudioUtil`. Loops hold
 * the single slot `loopEffectId` until `stopLoopEffect`; voices are started and not tracked.
 */
#include "depends/audio/SoundConfig.h"

#include "depends/Random.h"

#include <array>
#include <utility>

namespace game {

void SoundConfig::playLoopEffect(const std::string& path)
{
    // While effects are switched off `playEffect` gives `noSound`, so the slot stays free and a
    // later call tries again.
    if (loopEffectId == noSound)
        loopEffectId = sounds().playEffect(path, true);
}

void SoundConfig::stopLoopEffect()
{
    // The slot is already empty when the stop is asked for.
    if (loopEffectId != noSound)
        sounds().stopEffectBySoundId(std::exchange(loopEffectId, noSound));
}

void SoundConfig::playRandomIcing()
{
    playLoopEffect(formatted("sound/other/icing_0%d.mp3", 1 + randomBelow(3)));
}

void SoundConfig::playVoiceOver(int number)
{
    playSound(formatted("sound/voice over/%d.mp3", number));
}

void SoundConfig::playRandomVoice()
{
    if (randomBelow(4) == 2)
        playVoiceOver(100 + randomBelow(9));
}

void SoundConfig::playRandomStepFinishVoice()
{
    constexpr std::array praise{"fantastic", "good job", "Great", "well done", "wonderful"};
    playSound(formatted("sound/voice over1/good/%s.mp3", randomOf(praise)));
}

void SoundConfig::playRandomEatVoice()
{
    constexpr std::array relish{"tasty", "yummy"};
    playSound(formatted("sound/voice over1/tasty/%s.mp3", randomOf(relish)));
}

} // namespace game
