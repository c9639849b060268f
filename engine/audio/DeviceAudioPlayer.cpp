/*
 * Plays effects and music through SDL_mixer, with a limiter working on the finished mix. Paths
 * pass through caches that load a sound on first use; an effect then gets a mixer channel of its
 * own, while music uses the mixer's one music stream. `channels` mirrors the mixer's channels by
 * index and tells what was last started on each, which is how ids, loops and simultaneous copies
 * are found.
 */
#include "engine/audio/DeviceAudioPlayer.h"

#include "engine/audio/Limiter.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;
// About 0.023 seconds, the length of sound that the mixer produces at a time.
constexpr double bufferSeconds = double(bufferSamples) / sampleRate;
constexpr int endless = -1;
constexpr int allChannels = -1;

int toMixerVolume(double volume)
{
    // Full volume becomes 128 / 2 = 64, half the mixer's range, and the limiter doubles it again
    // where there is room.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME / Limiter::headroom));
}

/// The open sound card, or else a driver that plays into nothing.
class Device {
public:
    Device()
    {
        if (!open())
            openSilently();
        Mix_SetPostMix(limit, &limiter);
    }
    ~Device()
    {
        // This ends the calls to `limit` before the limiter itself is destroyed.
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // The mixer holds the address of `limiter`, and a copy would close the sound card a second
    // time.
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

private:
    static bool open()
    {
        constexpr int allowedChanges = 0; // at the card's own rate, resampled loops click where they join
        // With no changes allowed, SDL converts for the card where needed, so `limit` can count on
        // 16-bit samples.
        return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
               Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferSamples, nullptr, allowedChanges) == 0;
    }

    static void openSilently()
    {
        // Comes first, because later SDL calls may replace the error text.
        logError("No sound card, so the game is silent (%s)", SDL_GetError());
        // The subsystem may be running already when only the opening failed. It has to stop, since
        // the driver hint is read when it starts.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        open();
    }

    /// Runs on the mixer's thread.
    static void limit(void* limiter, Uint8* bytes, int length)
    {
        // The length is in bytes: a buffer of 1024 stereo frames has 4096 bytes and so 2048
        // samples, left and right in turn.
        static_cast<Limiter*>(limiter)->amplify({reinterpret_cast<Sint16*>(bytes), length / sizeof(Sint16)});
    }

    Limiter limiter;
};

/// Closes the file itself, because the mixer forgets to when it does not know the format.
Mix_Chunk* loadEffect(const char* fullPath)
{
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> file(SDL_RWFromFile(fullPath, "rb"), SDL_RWclose);
    // `SDL_FALSE` leaves the closing to `file`, so that it happens exactly once.
    return file ? Mix_LoadWAV_RW(file.get(), SDL_FALSE) : nullptr;
}

/// Sounds by path, loaded on first use. One that cannot be loaded is null.
template <class Sound, Sound* (*load)(const char*), void (*release)(Sound*)>
class SoundCache {
public:
    Sound* get(const std::string& path)
    {
        // The entry is made before loading and stays null on failure, so a broken file is not
        // looked for again on later calls.
        const auto [entry, isNew] = sounds.try_emplace(path, nullptr, release);
        if (const std::string fullPath = isNew ? findSoundFile(path) : ""; !fullPath.empty()) {
            entry->second.reset(load(fullPath.c_str()));
            if (!entry->second)
                reportBrokenFile(path, Mix_GetError());
        }
        return entry->second.get();
    }

    /// When it is full, lets go of the sounds that are not in use.
    template <class Predicate>
    void makeRoom(Predicate isInUse)
    {
        // Null entries stay, to remember the failures. Sounds in use stay too, because freeing a
        // chunk cuts it off, so the cache can grow beyond its capacity.
        if (sounds.size() >= capacity)
            std::erase_if(sounds, [&](const auto& entry) { return entry.second && !isInUse(entry.second.get()); });
    }

private:
    /// More than a step of the game uses. All the voices together would take over 20 MB.
    static constexpr std::size_t capacity = 32;

    std::map<std::string, std::unique_ptr<Sound, void (*)(Sound*)>> sounds;
};

class DeviceAudioPlayer final : public AudioPlayer {
public:
    // The mixer starts music at its own full volume, which would leave the limiter no headroom.
    DeviceAudioPlayer() { Mix_VolumeMusic(toMixerVolume(1)); }

    SoundId playEffect(const std::string& path, bool loop) override
    {
        // Must come before `get`: a sound just loaded is not playing yet and would be dropped
        // again.
        effects.makeRoom([this](const Mix_Chunk* loaded) { return isPlaying(loaded); });
        Mix_Chunk* effect = effects.get(path);
        if (!effect)
            return noSound;
        // Both callers then share one id, and stopping it stops the sound for both. Loops are left
        // out, so each can be stopped by itself.
        if (const SoundId twin = loop ? noSound : findJustStarted(effect); twin != noSound)
            return twin;
        const int channel = findFreeChannel();
        // Set at each start, because a newly allocated channel has the mixer's full volume.
        Mix_Volume(channel, effectsVolume);
        Mix_PlayChannel(channel, effect, loop ? endless : 0);
        channels[channel] = {++lastId, loop, host().getFrameTime()};
        return lastId;
    }
    void stopEffect(SoundId sound) override
    {
        // When a channel has been reused its old id no longer matches, so a late stop cannot hit
        // the newer sound.
        stopChannels([sound](const Channel& channel) { return channel.sound == sound; });
    }
    void stopAllEffects() override { Mix_HaltChannel(allChannels); }
    void stopLoopingEffects() override
    {
        stopChannels([](const Channel& channel) { return channel.loop; });
    }
    void preloadEffect(const std::string& path) override { effects.get(path); }
    void setEffectsVolume(double volume) override
    {
        effectsVolume = toMixerVolume(volume);
        Mix_Volume(allChannels, effectsVolume);
    }

    void playMusic(const std::string& path, bool loop) override
    {
        // Comes before loading, so a piece that cannot be loaded leaves silence and not the
        // previous music.
        stopMusic();
        // The count here is of plays, whereas for effects it is of repeats: once is 1 here and 0
        // there.
        if (Mix_Music* piece = music.get(path))
            Mix_PlayMusic(piece, loop ? endless : 1);
    }
    void stopMusic() override { Mix_HaltMusic(); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    void preloadMusic(const std::string& path) override { music.get(path); }
    void setMusicVolume(double volume) override { Mix_VolumeMusic(toMixerVolume(volume)); }

private:
    /// What was last started on a channel of the mixer.
    struct Channel {
        SoundId sound = noSound;
        bool loop = false;
        double startTime = 0;
    };

    bool isPlaying(const Mix_Chunk* effect) const
    {
        // The mixer still names a channel's last chunk after it has ended, so `Mix_Playing` has to
        // be asked as well.
        for (int channel = 0; channel < std::ssize(channels); ++channel)
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == effect)
                return true;
        return false;
    }

    /// Copies of an effect that start together would add up to one that drowns the voice.
    SoundId findJustStarted(const Mix_Chunk* effect) const
    {
        // A copy asked for 0.016 seconds after the first shares its sound; one asked for 0.030
        // seconds after gets its own.
        for (int channel = 0; channel < std::ssize(channels); ++channel)
            if (const Channel& started = channels[channel]; !started.loop && Mix_Playing(channel) &&
                                                            Mix_GetChunk(channel) == effect &&
                                                            host().getFrameTime() - started.startTime < bufferSeconds)
                return started.sound;
        return noSound;
    }

    int findFreeChannel()
    {
        const int count = static_cast<int>(channels.size());
        for (int channel = 0; channel < count; ++channel)
            if (!Mix_Playing(channel))
                return channel;
        // The list and the mixer grow together, so that an index in one is a channel in the other.
        channels.emplace_back();
        Mix_AllocateChannels(count + 1);
        return count;
    }

    template <class Predicate>
    void stopChannels(Predicate matches)
    {
        for (std::size_t channel = 0; channel < channels.size(); ++channel)
            if (matches(channels[channel]))
                Mix_HaltChannel(static_cast<int>(channel));
    }

    Device device; // first, so that it outlives the sounds
    SoundCache<Mix_Chunk, loadEffect, Mix_FreeChunk> effects;
    SoundCache<Mix_Music, Mix_LoadMUS, Mix_FreeMusic> music;
    std::vector<Channel> channels;
    SoundId lastId = 0;
    int effectsVolume = toMixerVolume(1);
};

} // namespace

std::unique_ptr<AudioPlayer> openDeviceAudioPlayer()
{
    return std::make_unique<DeviceAudioPlayer>();
}

} // namespace engine
