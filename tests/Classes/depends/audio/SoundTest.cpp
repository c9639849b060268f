/*
 * Plays music and effects through the game's audio classes and reads from the test stage's sound
 * device what was actually started, looped or set as volume. The switches for music, effects and
 * volume are held by the audio classes, so the tests toggle them between calls and compare the
 * device's state before and after.
 */
#include "depends/audio/SoundConfig.h"
#include "tests/support/StageTest.h"

#include <set>

namespace game {
namespace {

class SoundTest : public StageTest {
protected:
    // Qualified because plain sounds() inside the fixture finds the inherited member, which is the
    // device the tests inspect.
    CMAudioUtil& util = game::sounds();
    const std::string music = "sound/sound1/bgmusic.mp3";
    const std::string click = "sound/sound1/button_general.mp3";
    const std::string cheer = "sound/sound1/cheer_star.mp3";
};

TEST_F(SoundTest, TheMasterSwitchSilencesEverythingIsStoredAndBringsTheMusicBack)
{
    util.playBackGroundMusic(music);
    util.switchAllAudio();
    EXPECT_EQ(util.playEffect(click), noSound);
    EXPECT_THAT(sounds().getMusic(), IsEmpty());
    // A newly constructed object also reports the audio as off, so the state was stored and not
    // merely kept in util.
    EXPECT_FALSE(CMAudioUtil().getAudioState());

    util.switchAllAudio();
    EXPECT_EQ(sounds().getMusic(), music);
}

TEST_F(SoundTest, MusicStartsOnlyForANewPathAndWhileItIsSwitchedOn)
{
    util.playBackGroundMusic(music);
    util.playBackGroundMusic(music);
    // An empty path stops the music. The repeated path before it and the request after
    // closeBgMusic start nothing, which leaves one start in total.
    util.playBackGroundMusic("");
    EXPECT_THAT(sounds().getMusic(), IsEmpty());
    util.closeBgMusic();
    util.playBackGroundMusic(music);
    EXPECT_EQ(timesHeard(music), 1);
}

TEST_F(SoundTest, VolumesAreClampedAndHeldByTheVolumeSwitch)
{
    util.setBgMusicVolume(2);
    EXPECT_EQ(sounds().getMusicVolume(), 1);
    util.setBgMusicVolume(0.3);
    util.switchAllAudioByVoice();
    util.setBgMusicVolume(0.8);
    EXPECT_EQ(sounds().getMusicVolume() + sounds().getEffectsVolume(), 0);
    util.switchAllAudioByVoice();
    // The volume set before the switch returns, not the 0.8 requested while it was held.
    EXPECT_EQ(sounds().getMusicVolume(), 0.3);
}

TEST_F(SoundTest, TheLoopSlotHoldsOneSoundAndStaysFreeWhileEffectsAreOff)
{
    util.closeAllEffect();
    // Refused while effects are off and not remembered, so click can take the slot afterwards. The
    // next cheer is then refused because the slot is occupied.
    cues().playLoopEffect(cheer);
    util.openAllEffect();
    cues().playLoopEffect(click);
    cues().playLoopEffect(cheer);
    EXPECT_THAT(sounds().getLoopingEffects(), ElementsAre(click));
    cues().stopLoopEffect();
    cues().playLoopEffect(cheer);
    EXPECT_THAT(sounds().getLoopingEffects(), ElementsAre(cheer));
}

TEST_F(SoundTest, EveryRandomCueIsInThePackage)
{
    for (int round = 0; round < 200; ++round) {
        cues().playRandomVoice();
        cues().playRandomStepFinishVoice();
        cues().playRandomEatVoice();
        cues().playRandomIcing();
        // Frees the loop slot, so that a looping cue of one round cannot block one in the next.
        cues().stopLoopEffect();
    }
    const auto& history = sounds().getHistory();
    // The history may hold 19 different paths; 200 rounds make it practically certain that each
    // has been drawn.
    EXPECT_EQ(std::set(history.begin(), history.end()).size(), 9 + 5 + 2 + 3);
}

TEST_F(SoundTest, AnEmptyChoiceIsReported)
{
    util.playRandomEffect({});
    EXPECT_THAT(takeFaults(), Contains(HasSubstr("no effect to choose from")));
}

} // namespace
} // namespace game
