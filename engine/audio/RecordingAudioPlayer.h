#pragma once

#include "engine/audio/AudioPlayer.h"

#include <map>
#include <vector>

namespace engine {

/// A player that makes no sound and remembers what it was asked for. A broken file is logged and not remembered,
/// as it would not be heard. It knows no durations: a sound plays until it is stopped.
class RecordingAudioPlayer final : public AudioPlayer {
public:
    SoundId playEffect(const std::string& path, bool loop) override;
    void stopEffect(SoundId sound) override { effects.erase(sound); }
    void stopAllEffects() override { effects.clear(); }
    void stopLoopingEffects() override;
    void preloadEffect(const std::string& path) override;
    void setEffectsVolume(double volume) override { effectsVolume = volume; }

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override { music = {}; }
    void pauseMusic() override { musicPaused = true; }
    void resumeMusic() override { musicPaused = false; }
    void preloadMusic(const std::string& path) override;
    void setMusicVolume(double volume) override { musicVolume = volume; }

    /// Every effect and piece of music that was started, in order, by the path that was asked for.
    const std::vector<std::string>& getHistory() const { return history; }
    void clearHistory() { history.clear(); }

    /// Both hold for effects and for music; paused music is not playing.
    bool isPlaying(const std::string& path) const;
    bool isLooping(const std::string& path) const;
    std::vector<std::string> getLoopingEffects() const;
    /// Empty while the music is stopped or paused.
    std::string getMusic() const { return musicPaused ? std::string() : music.path; }
    double getEffectsVolume() const { return effectsVolume; }
    double getMusicVolume() const { return musicVolume; }

private:
    struct Sound {
        std::string path;
        bool loop = false;

        bool operator==(const Sound&) const = default;
    };

    bool isSounding(const Sound& wanted) const;

    std::vector<std::string> history;
    std::map<SoundId, Sound> effects;
    Sound music;
    SoundId lastId = 0;
    bool musicPaused = false;
    double effectsVolume = 1;
    double musicVolume = 1;
};

} // namespace engine
