#pragma once

#include "depends/audio/CMAudioUtil.h"

namespace game {

/// The recurring sound cues: one slot for the running tool's loop, and the voices.
class SoundConfig : public SingleTon<SoundConfig> {
public:
    /// Does nothing while the slot is taken. Only `stopLoopEffect` frees it, even after all effects were stopped.
    void playLoopEffect(const std::string& path);
    void stopLoopEffect();
    /// Loops in the slot.
    void playRandomIcing();

    void playVoiceOver(int number);
    /// Speaks one time in four.
    void playRandomVoice();
    void playRandomStepFinishVoice();
    void playRandomEatVoice();

private:
    SoundId loopEffectId = noSound;
};

inline SoundConfig& cues()
{
    return *SoundConfig::getInstance();
}

} // namespace game
