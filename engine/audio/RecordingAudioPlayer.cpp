#include "engine/audio/RecordingAudioPlayer.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <algorithm>

namespace engine {
namespace {

bool checkFile(const std::string& path)
{
    const bool found = files::exists(path);
    if (!found)
        reportBrokenFile(path, "no such file");
    return found;
}

} // namespace

SoundId RecordingAudioPlayer::playEffect(const std::string& path, bool loop)
{
    if (!checkFile(path))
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
    checkFile(path);
}

void RecordingAudioPlayer::playMusic(const std::string& path, bool loop)
{
    stopMusic();
    if (!checkFile(path))
        return;
    history.push_back(path);
    music = {path, loop};
    musicPaused = false;
}

void RecordingAudioPlayer::preloadMusic(const std::string& path)
{
    checkFile(path);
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
    for (const auto& [id, effect] : effects)
        if (effect.loop)
            paths.push_back(effect.path);
    return paths;
}

bool RecordingAudioPlayer::isSounding(const Sound& wanted) const
{
    return (!getMusic().empty() && music == wanted) ||
           std::ranges::any_of(effects, [&](const auto& effect) { return effect.second == wanted; });
}

} // namespace engine
