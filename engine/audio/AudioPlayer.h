#pragma once

#include <string>

namespace engine {

using SoundId = unsigned int;
constexpr SoundId noSound = static_cast<SoundId>(-1);

/// One channel of music and any number of effects. A file that cannot be loaded is logged once and is silent.
/// Volumes run from 0 to 1.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    /// Ids are never reused, so stopping an effect that has ended is harmless.
    virtual SoundId playEffect(const std::string& path, bool loop) = 0;
    virtual void stopEffect(SoundId sound) = 0;
    virtual void stopAllEffects() = 0;
    virtual void stopLoopingEffects() = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void setEffectsVolume(double volume) = 0;

    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void preloadMusic(const std::string& path) = 0;
    virtual void setMusicVolume(double volume) = 0;
};

/// The host's player.
AudioPlayer& audio();

} // namespace engine
