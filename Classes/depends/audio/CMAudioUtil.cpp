/*
 * Puts the game's sound switches and volumes in front of the audio engine and keeps them in the
 * settings. There are two ways to silence: the switches for all audio, music and effects stop
 * sounds or keep them from starting, while the voice switch only turns the volume to zero and lets
 * them run on. Changing a switch saves everything at once, but a new volume waits for the next
 * save. Load the configuration before anything saves, or the stored values are overwritten.
 */
#include "depends/audio/CMAudioUtil.h"

#include "depends/Random.h"
#include "engine/storage/Settings.h"

#include <algorithm>
#include <utility>

namespace game {

SoundId CMAudioUtil::playEffect(const std::string& path, bool loop)
{
    return playsEffects() ? audio().playEffect(path, loop) : noSound;
}

SoundId CMAudioUtil::playEffectWithStop(const std::string& path, bool loop, SoundId previous)
{
    // The caller passes the id from its last call, so that a repeated effect replaces itself
    // instead of piling up.
    if (playsEffects())
        stopEffectBySoundId(previous);
    return playEffect(path, loop);
}

void CMAudioUtil::playRandomEffect(const std::vector<std::string>& paths)
{
    // randomBelow needs a positive count, so an empty list plays nothing.
    if (!expect(!paths.empty(), "there is no effect to choose from"))
        return;
    const int index = randomBelow(static_cast<int>(paths.size()));
    logDebug("================>index:%d", index);
    playEffect(paths[index]);
}

void CMAudioUtil::playBackGroundMusic(const std::string& path)
{
    // The path is remembered even while music is off, so that switchAllAudio can start it later.
    // Asking for the current path again lets it play on without a restart, and an empty path stops
    // it.
    const bool changed = std::exchange(bgMusicPath, path) != path;
    if (!playsMusic())
        return;
    if (changed || path.empty())
        stopBackGroundMusic();
    if (changed && !path.empty())
        audio().playMusic(path, true);
}

void CMAudioUtil::resumeBackgroundMusic()
{
    if (playsMusic())
        audio().resumeMusic();
}

void CMAudioUtil::setBgMusicVolume(double volume)
{
    // While the voice switch is off a new volume is ignored, as it would break the silence.
    // Otherwise it is held between 0 and 1, so 1.4 becomes 1.
    if (!voiceAudio)
        return;
    bgVolume = std::clamp(volume, 0.0, 1.0);
    audio().setMusicVolume(bgVolume);
}

void CMAudioUtil::setEffectMusicVolume(double volume)
{
    if (!voiceAudio)
        return;
    effectVolume = std::clamp(volume, 0.0, 1.0);
    audio().setEffectsVolume(effectVolume);
}

void CMAudioUtil::switchAllAudio()
{
    allAudio = !allAudio;
    if (!allAudio) {
        stopBackGroundMusic();
        // The music path is left alone, since switching back on starts from it.
        stopAllEffect();
    } else if (!bgMusicPath.empty()) {
        audio().playMusic(bgMusicPath, true);
    }
    saveAudioConfig();
}

void CMAudioUtil::switchAllAudioByVoice()
{
    voiceAudio = !voiceAudio;
    applyVolumeSwitch();
    saveAudioConfig();
}

void CMAudioUtil::closeBgMusic()
{
    stopBackGroundMusic();
    // With the path forgotten, asking for the same music after openBgMusic counts as a change and
    // starts it.
    bgMusicPath.clear();
    bgMusic = false;
    saveAudioConfig();
}

void CMAudioUtil::closeAllEffect()
{
    stopAllEffect();
    effectMusic = false;
    saveAudioConfig();
}

void CMAudioUtil::closeAllAudio()
{
    // Set first, so that the saves in the two calls below include it.
    allAudio = false;
    closeBgMusic();
    closeAllEffect();
}

void CMAudioUtil::openBgMusic()
{
    // Only the switch changes; music starts with the next request for it.
    bgMusic = true;
    saveAudioConfig();
}

void CMAudioUtil::openAllEffect()
{
    effectMusic = true;
    saveAudioConfig();
}

void CMAudioUtil::openAllAudio()
{
    // The voice switch is not touched, so a volume silenced by it stays at zero.
    allAudio = bgMusic = effectMusic = true;
    saveAudioConfig();
}

void CMAudioUtil::exitStopAndSaveConfig()
{
    stopAllEffect();
    stopBackGroundMusic();
    // The switches keep their values, and volumes changed since the last save are stored too.
    saveAudioConfig();
}

void CMAudioUtil::loadAudioConfig()
{
    // On a first launch the defaults turn everything on at full volume.
    allAudio = settings().getBool(KEY_ALL_AUDIO, true);
    voiceAudio = settings().getBool(KEY_VOICE_AUDIO, true);
    bgMusic = settings().getBool(KEY_BG_MUSIC, true);
    effectMusic = settings().getBool(KEY_EFFECT_MUSIC, true);
    bgVolume = settings().getNumber(KEY_BG_VOLUME, 1);
    effectVolume = settings().getNumber(KEY_EFFECT_VOLUME, 1);
    applyVolumeSwitch();
}

void CMAudioUtil::saveAudioConfig() const
{
    settings().setBool(KEY_ALL_AUDIO, allAudio);
    settings().setBool(KEY_VOICE_AUDIO, voiceAudio);
    settings().setBool(KEY_BG_MUSIC, bgMusic);
    settings().setBool(KEY_EFFECT_MUSIC, effectMusic);
    settings().setNumber(KEY_BG_VOLUME, bgVolume);
    settings().setNumber(KEY_EFFECT_VOLUME, effectVolume);
    settings().flush();
}

void CMAudioUtil::applyVolumeSwitch() const
{
    // bgVolume itself is kept, so switching the voice back on restores the chosen level.
    audio().setMusicVolume(voiceAudio ? bgVolume : 0);
    audio().setEffectsVolume(voiceAudio ? 1 : 0);
}

} // namespace game
