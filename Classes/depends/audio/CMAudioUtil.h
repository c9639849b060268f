#pragma once

#include "depends/Prelude.h"
#include "depends/SingleTon.h"
#include "engine/audio/AudioPlayer.h"

#include <string>
#include <vector>

namespace game {

constexpr const char* KEY_ALL_AUDIO = "AllAudio";
constexpr const char* KEY_VOICE_AUDIO = "VoiceAudio";
constexpr const char* KEY_BG_MUSIC = "BgMusic";
constexpr const char* KEY_EFFECT_MUSIC = "EffectMusic";
constexpr const char* KEY_BG_VOLUME = "BgVolume";
constexpr const char* KEY_EFFECT_VOLUME = "EffectVolume";

/// The one door through which the game plays sound: the engine's player behind the stored switches and volumes.
class CMAudioUtil : public SingleTon<CMAudioUtil> {
public:
    CMAudioUtil() { loadAudioConfig(); }

    // Effects. Playing gives `noSound` while they are switched off.

    SoundId playEffect(const std::string& path, bool loop = false);
    SoundId playEffectWithStop(const std::string& path, bool loop, SoundId previous);
    void playRandomEffect(const std::vector<std::string>& paths);
    void stopEffectBySoundId(SoundId sound) { audio().stopEffect(sound); }
    /// Has no effect: the player knows its sounds by id alone.
    void stopEffectByPath(const std::string& /*path*/) {}
    void stopAllEffect() { audio().stopAllEffects(); }
    void stopLoopingEffects() { audio().stopLoopingEffects(); }
    void preloadEffect(const std::string& path) { audio().preloadEffect(path); }

    // Music

    /// Asking again for the music last asked for changes nothing; an empty path stops it.
    void playBackGroundMusic(const std::string& path);
    void stopBackGroundMusic() { audio().stopMusic(); }
    void pauseBackgroundMusic() { audio().pauseMusic(); }
    void resumeBackgroundMusic();
    void preloadBackgroundMusic(const std::string& path) { audio().preloadMusic(path); }

    // Volumes, from 0 to 1. They cannot be set while the volume switch is off, and setting does not save them.

    void setBgMusicVolume(double volume);
    void setEffectMusicVolume(double volume);

    // Switches. Every change is saved at once.

    bool getAudioState() const { return allAudio && voiceAudio; }
    void switchAllAudio();
    /// The volume switch: sounds go on playing while it is off, but cannot be heard.
    void switchAllAudioByVoice();
    void closeBgMusic();
    void closeAllEffect();
    void closeAllAudio();
    void openBgMusic();
    void openAllEffect();
    void openAllAudio();
    void exitStopAndSaveConfig();

    void loadAudioConfig();
    void saveAudioConfig() const;

private:
    bool playsEffects() const { return allAudio && effectMusic; }
    bool playsMusic() const { return allAudio && bgMusic; }
    void applyVolumeSwitch() const;

    bool allAudio = true;
    bool voiceAudio = true;
    bool bgMusic = true;
    bool effectMusic = true;
    double bgVolume = 1;
    double effectVolume = 1;
    std::string bgMusicPath;
};

inline CMAudioUtil& sounds()
{
    return *CMAudioUtil::getInstance();
}

/// Plays an effect or a voice once.
inline SoundId playSound(const std::string& path)
{
    return sounds().playEffect(path);
}

/// A step of a sequence that plays an effect or a voice once.
inline Action* sound(const std::string& path)
{
    return call([path] { playSound(path); });
}

} // namespace game
