/*
 * Checks sound playback at three levels. The first tests use the stage's audio(), whose sounds()
 * tells what was started and what still plays. The device tests open a player on SDL_mixer and ask
 * the mixer itself about channels, volume and music. The last test feeds samples straight to the
 * limiter.
 */
#include "engine/audio/DeviceAudioPlayer.h"
#include "engine/audio/Limiter.h"
#include "engine/storage/Files.h"
#include "tests/support/StageTest.h"

#include <SDL_mixer.h>

namespace engine {
namespace {

constexpr const char* voice = "sound/voice over1/map page.mp3";

using RecordingAudioTest = StageTest;

TEST_F(RecordingAudioTest, KnowsWhatIsPlaying)
{
    const std::string chop = "sound/sound1/all star.mp3";
    const std::string whirr = "sound/sound1/add water.mp3";
    const SoundId first = audio().playEffect(chop, false);
    audio().playEffect(whirr, true);
    audio().playMusic(voice, true);
    // The music loops too but is not an effect, so it is missing from this list and survives
    // stopLoopingEffects().
    EXPECT_THAT(sounds().getLoopingEffects(), ElementsAre(whirr));

    audio().stopLoopingEffects();
    EXPECT_FALSE(sounds().isPlaying(whirr));
    EXPECT_TRUE(sounds().isPlaying(chop));
    EXPECT_TRUE(sounds().isLooping(voice));

    audio().stopEffect(first);
    audio().pauseMusic();
    EXPECT_FALSE(sounds().isPlaying(chop));
    EXPECT_FALSE(sounds().isPlaying(voice));
    // The history keeps what was started, in order, even after it was stopped.
    EXPECT_THAT(sounds().getHistory(), ElementsAre(chop, whirr, voice));
}

TEST_F(RecordingAudioTest, AMissingFileIsAFaultOnce)
{
    EXPECT_EQ(audio().playEffect("absent.mp3", true), noSound);
    // The same path fails a second time, now as music, and must not add a second fault.
    audio().playMusic("absent.mp3", true);
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("absent.mp3")));
    EXPECT_THAT(sounds().getHistory(), IsEmpty());
}

/// The real mixer, on a machine without a sound card.
class DeviceAudioTest : public StageTest {
protected:
    DeviceAudioTest()
    {
        // Has to be set before the player opens, because SDL reads the driver name when audio
        // starts. The name matches no driver, yet the tests below still need working channels.
        setenv("SDL_AUDIODRIVER", "no-such-driver", true);
        player = openDeviceAudioPlayer();
    }

    // Channel -1 makes SDL_mixer count the playing channels.
    static int countEffects() { return Mix_Playing(-1); }

    std::unique_ptr<AudioPlayer> player;
};

TEST_F(DeviceAudioTest, PlaysAnyNumberOfEffectsAndStopsTheRightOnes)
{
    const SoundId ended = player->playEffect(voice, true);
    player->stopEffect(ended);
    // A volume of -1 only asks for the current value.
    const int fullVolume = Mix_Volume(0, -1);
    player->setEffectsVolume(0.5);
    std::vector<SoundId> loops(20);
    // Twenty loops exceed SDL_mixer's 8 default channels. Looped copies started in one frame each
    // get a channel, unlike single plays. Channel 19 is the last one, so its halved volume shows
    // that the setting reaches added channels too.
    for (SoundId& loop : loops)
        loop = player->playEffect(voice, true);
    EXPECT_EQ(Mix_Volume(19, -1), fullVolume / 2);

    // The channel of this finished effect has since been reused by a loop. Its old id must not
    // stop the newcomer, so the count stays 20.
    player->stopEffect(ended);
    player->stopEffect(noSound);
    EXPECT_EQ(countEffects(), 20);
    player->stopEffect(loops[7]);
    EXPECT_EQ(countEffects(), 19);
    player->stopLoopingEffects();
    EXPECT_EQ(countEffects(), 0);
}

TEST_F(DeviceAudioTest, CopiesOfAnEffectThatStartTogetherAreOne)
{
    const SoundId first = player->playEffect(voice, false);
    // Pausing keeps the first copy from running out, so the new id after two frames is due to the
    // time between the starts.
    Mix_Pause(-1);
    EXPECT_EQ(player->playEffect(voice, false), first);
    frames(2);
    EXPECT_NE(player->playEffect(voice, false), first);
}

TEST_F(DeviceAudioTest, NewMusicIsHeardEvenAfterAPause)
{
    player->playMusic(voice, true);
    player->pauseMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    player->playMusic(voice, true);
    // SDL_mixer also counts paused music as playing, so both questions are needed.
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
    player->stopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(DeviceAudioTest, AMissingOrBrokenFileIsSilentAndLoggedOnce)
{
    const std::string whole = files::read(voice).value();
    // Covers text, an ID3 mark with nothing behind it, a real file short of its last byte, an
    // empty file and an absent one. Each is tried as effect and as music but may log just one
    // fault.
    for (const std::string& path :
         {makeFile("text.mp3", std::string(500, 'x')), makeFile("hollow.mp3", "ID3" + std::string(500, '\0')),
          makeFile("cut.mp3", whole.substr(0, whole.size() - 1)), makeFile("empty.mp3", ""),
          std::string("absent.mp3")}) {
        EXPECT_EQ(player->playEffect(path, true), noSound);
        player->playMusic(path, true);
        EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr(path)));
    }
    EXPECT_EQ(countEffects() + Mix_PlayingMusic(), 0);
}

TEST(LimiterTest, TurnsDownALoudMixAndRecovers)
{
    std::vector<std::int16_t> samples(44100, 1000);
    samples[1] = -32768;
    Limiter().amplify(samples);
    // Quiet samples are doubled. The peak would become -65536, beyond 16 bits, so the gain drops
    // to about 0.89 there and still holds the next sample below 1000. By the last sample it is
    // back at 2.
    EXPECT_EQ(samples.front(), 2000);
    EXPECT_NEAR(samples[1], -29200, 1);
    EXPECT_LT(samples[2], 1000);
    EXPECT_EQ(samples.back(), 2000);
}

} // namespace
} // namespace engine
