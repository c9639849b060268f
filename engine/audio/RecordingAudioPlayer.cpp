/*
 * Keeps started sounds as entries in a map and a history instead of playing them. Each start
 * passes `findSoundFile` first, so a broken file leaves no entry. Stopping removes a sound from
 * what is playing but not from the history.
 */
#include "engine/audio/RecordingAudioPlayer.h"

#include "engine/audio/SoundFile.h"

#include <algorithm>

namespace engine {

SoundId RecordingAudioPlayer::playEffect(const std::string& path, bool loop)
{
    if (findSoundFile(path).empty())
        return noSound;
    history.push_back(path);
    effects[++lastId] = {path, loop};
    return lastId;
}

void RecordingAudioPlayer::stopLoopingEffects()
{
    std::erase_if(effects, [](const auto& effect) { return effect.second.loop; });
}

void RecordingAudioPlayer::preloadEffect(const std::string& path)
{
    // Called only for its report of a broken file.
    findSoundFile(path);
}

void RecordingAudioPlayer::playMusic(const std::string& path, bool loop)
{
    // Comes before the check, so a broken piece still ends the music before it.
    stopMusic();
    if (findSoundFile(path).empty())
        return;
    history.push_back(path);
    music = {path, loop};
    musicPaused = false;
}

void RecordingAudioPlayer::preloadMusic(const std::string& path)
{
    findSoundFile(path);
}

bool RecordingAudioPlayer::isPlaying(const std::string& path) const
{
    return isSounding({path, false}) || isLooping(path);
}

bool RecordingAudioPlayer::isLooping(const std::string& path) const
{
    return isSounding({path, true});
}

std::vector<std::string> RecordingAudioPlayer::getLoopingEffects() const
{
    std::vector<std::string> paths;
    // Ids rise, so the paths come in order of starting, and one started twice appears twice.
    for (const auto& [id, effect] : effects)
        if (effect.loop)
            paths.push_back(effect.path);
    return paths;
}

bool RecordingAudioPlayer::isSounding(const Sound& wanted) const
{
    // `getMusic` is asked because `music` keeps its path while paused.
    return (!getMusic().empty() && music == wanted) ||
           std::ranges::any_of(effects, [&](const auto& effect) { return effect.second == wanted; });
}

} // namespace engine
