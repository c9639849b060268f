// The real game and the real desktop shell, in a world that lets them down.

#include "tests/support/Workbench.h"

#include <gmock/gmock.h>

#include <unistd.h>

namespace shell {
namespace {

using namespace testing;
/// A pattern for each line that the game should write to the error stream.
using Complaints = std::vector<std::string>;

/// For a command line: a package of links to the built one, and `halve FILE...` to truncate files.
const std::string setUp = R"sh(
    halve() { for f; do head -c $(($(wc -c <"$f") / 2)) "$f" >half && mv half "$f" || exit 99; done; }
    rm -rf package && cp -rs "$PROGRAMS/package/." package && mkdir -p data/Pictures/MealCraft &&
    echo earlier >data/Pictures/MealCraft/earlier.jpg || exit 99
)sh";

// The steps build on each other, so their order matters: they lead from the launch to fried fries,
// where serveFries takes over.
const std::string cookFries = R"(
    include steps/launch.play
    include steps/open_food_choice.play
    include steps/fries_washing.play
    include steps/fries_cutting.play
    include steps/fries_frying.play
)";
const std::string serveFries = "include steps/fries_decorate.play\ninclude steps/tray_served.play\n";
// Seeing the offer to eat again proves that the game got through to the end in spite of the fault.
const std::string eatFries = "include steps/tray_eat_fries.play\nsee \"ui/tap/eatagain.png\"\n";
const std::string takePhoto = "tap \"ui/tap/photo_btn.png\"\n";
const std::string savePhoto = "tap \"ui/photo/download_btn.png\"\n";
const std::string closePhoto = "tap \"ui/photo/close_btn.png\"\n";
const std::string dismissMessage = R"(
    see "ui/popup/tips_bg.png"
    wait 0.6
    tap "ui/popup/ok_btn.png"
    gone "ui/popup/tips_bg.png"
)";

// Adds the quotes but escapes nothing, so the command lines given here contain none.
std::string run(const std::string& commandLine)
{
    return "run \"" + commandLine + "\"\n";
}

class FaultsTest : public Test {
protected:
    /// Plays the script to its end, after the shell has run `damage`.
    void expectToPlayOn(const std::string& damage, const std::string& script, const Complaints& complaints) const
    {
        // Permissions bind the superuser only without this capability.
        const char* asOrdinaryUser = geteuid() == 0 ? "setpriv --bounding-set -dac_override " : "";
        bench.write("script", script);
        // The commands are joined by &&, so damage that fails keeps the player from starting and
        // shows up as a wrong exit code.
        const auto outcome = bench.run(
            setUp + "ln -s \"$PROGRAMS/../../tests/journeys/steps\" . && " + damage + " && " + asOrdinaryUser +
            "autoplay --keep-going --no-shots --draw-every 600 --package package --data data script");
        expectOutcome(outcome, 0, complaints);
    }

    void expectOutcome(Workbench::Outcome outcome, int exitCode, const Complaints& complaints) const
    {
        // Without a Java side every bridge also reports each call that it cannot make.
        std::erase_if(outcome.errorLines, [](const std::string& line) { return line.ends_with("ailed!"); });
        std::vector<Matcher<std::string>> lines;
        for (const std::string& complaint : complaints)
            lines.push_back(ContainsRegex(complaint));
        EXPECT_EQ(outcome.exitCode, exitCode);
        // Each pattern must match a line of its own and no line may be left over, so an unexpected
        // or repeated complaint fails the test too.
        EXPECT_THAT(outcome.errorLines, UnorderedElementsAreArray(lines));
        EXPECT_EQ(bench.read("data/Pictures/MealCraft/earlier.jpg"), "earlier\n");
    }

    /// The disk fails while a drawing, a photo and the album's copy are saved, and works again in between.
    void expectToSurviveDisk(const std::string& spoil, const std::string& mend, const std::string& reason) const
    {
        // Nothing is damaged beforehand; the script itself spoils and mends the disk. The first
        // spell covers the drawing and the first photo, the second the copy for the album. Each
        // spell is followed by a successful try, and saving to the album is answered by a message
        // either way.
        expectToPlayOn("true",
                       cookFries + run(spoil) + serveFries + takePhoto + dismissMessage + run(mend) + takePhoto +
                           run(spoil) + savePhoto + dismissMessage + run(mend) + savePhoto + dismissMessage +
                           closePhoto + eatFries,
                       {"paint_fries.png: " + reason, "share.png: " + reason, "MealCraft/.*jpg: " + reason});
        // One new album picture, the earlier one and the photo are left. The drawing is not, as
        // its save failed, and neither is any half-written file.
        EXPECT_THAT(listData(), MatchesRegex("[-0-9: ]+.jpg earlier.jpg share.png "));
    }

    std::string listData() const { return bench.run("find data -type f -printf '%f\\n' | sort | tr '\\n' ' '").output; }

    Workbench bench;
};

TEST_F(FaultsTest, TheDiskFillsUp)
{
    // The colon after the number changes only the soft limit, so it can be raised again later.
    // $PPID is the process that started the command's shell. Writes beyond 2000 bytes then fail,
    // while short ones still succeed.
    expectToSurviveDisk(
        "prlimit --pid $PPID --fsize=2000:", "prlimit --pid $PPID --fsize=unlimited:", "File too large");
}

TEST_F(FaultsTest, TheDataFolderTurnsReadOnly)
{
    expectToSurviveDisk("chmod -R a-w data", "chmod -R u+w data", "Permission denied");
}

TEST_F(FaultsTest, TheSettingsAndSavedPicturesAreBroken)
{
    // The settings are broken before the start, but each picture only after it has been written.
    // Going back to the decoration and serving again makes the game load the damaged drawing.
    expectToPlayOn("echo '{\"BgMusic\": fa' >data/settings.json",
                   cookFries + serveFries + run("truncate -s 300 data/paint_fries.png") +
                       "include steps/back_to_decoration.play\ninclude steps/tray_served.play\n" + takePhoto +
                       run("truncate -s 300 data/share.png") + savePhoto + dismissMessage + closePhoto + eatFries,
                   {"settings.json", "paint_fries.png", "share.png"});
    // New album pictures have a digit before their ending, so this shows that the damaged photo
    // was not copied.
    EXPECT_THAT(listData(), Not(ContainsRegex("[0-9].jpg")));
}

TEST_F(FaultsTest, ThereIsNoJavaMachine)
{
    expectToPlayOn("export MEALCRAFT_JVM=absent",
                   cookFries + serveFries + takePhoto + "tap \"ui/photo/emil_btn.png\"\n" + savePhoto + dismissMessage +
                       closePhoto + eatFries,
                   {"no Java virtual machine", "no album"});
}

TEST_F(FaultsTest, SoundsFontsParticlesAndSkeletonsAreCutShort)
{
    // The package consists of links, and halve puts a shortened copy in place of a link, so the
    // built files stay whole. The parentheses limit the change of folder to this command.
    expectToPlayOn("(cd package && halve sound/sound1/bgmusic.mp3 sound/sound1/button_camera.mp3 ui/fonts/* "
                   "particle/decorateParticle.plist */*.ExportJson plumo/*.jpg)",
                   cookFries + serveFries + "include steps/photo.play\n" + eatFries,
                   {"bgmusic.mp3", "button_camera.mp3", "ui/fonts/", "decorateParticle.plist", "girl.ExportJson",
                    "plumo.ExportJson", "loading_1136x768.jpg"});
}

/// The desktop shell, drawing to nowhere and playing its sound into `mix.raw`.
class DesktopFaultsTest : public FaultsTest {
protected:
    /// Starts the shell after `damage`. Unless it has left, it is asked to as soon as the condition holds.
    Workbench::Outcome play(const std::string& damage, const std::string& condition, const std::string& more = "") const
    {
        // Checks every 0.1 seconds, up to 2000 times, whether the shell has left by itself or the
        // condition holds. Then it is asked to end, and wait passes on its exit code, so a run
        // that is stopped from here has to end in good order to give 0.
        return bench.run(setUp + "export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=mix.raw\n" +
                         damage + "\nmealcraft --size 240x160 --package package --data data " + more + " & game=$!\n" +
                         "for try in $(seq 2000); do kill -0 $game 2>/dev/null && ! " + condition +
                         " && sleep 0.1 || break; done; kill $game 2>/dev/null; wait $game");
    }
};

TEST_F(DesktopFaultsTest, ADamagedPictureOrTableStopsItAtOnce)
{
    // The set-up builds the package anew for each case, so the damages do not add up.
    const std::pair<const char*, const char*> cases[] = {
        {"halve package/ui/home/play_btn.png", "play_btn.png is damaged"},
        {"halve package/plumo/loading_1136x768.jpg", "loading_1136x768.jpg is damaged"},
        {"halve package/config/SandwichCutConfig.csv", "SandwichCutConfig.csv is damaged"},
        {"rm package/res/frechfries/2/knife.png", "knife.png is missing"},
    };
    for (const auto& [damage, complaint] : cases)
        expectOutcome(play(damage, "test -e mix.raw"), 1, {complaint});
}

TEST_F(DesktopFaultsTest, ItReachesTheHomeScreenWithoutSoundCardJarSettingsOrMusic)
{
    // The program and its library are moved away from the jar, and the dot in PATH makes this copy
    // the one that starts. SDL_AUDIODRIVER is already exported, so the plain assignment reaches
    // it. The complaint about the music serves as the sign that the home screen is reached.
    const auto outcome = play(R"(cp "$PROGRAMS/mealcraft" . && ln -s "$PROGRAMS/libmealcraft.so" . && PATH=".:$PATH"
                                 SDL_AUDIODRIVER=absent
                                 echo [ >data/settings.json
                                 halve package/sound/sound1/bgmusic.mp3)",
                              "grep -q bgmusic .errors");
    expectOutcome(outcome, 0,
                  {"NoClassDefFoundError", "mealcraft.jar", "No sound card", "settings.json", "bgmusic.mp3"});
}

TEST_F(DesktopFaultsTest, WithNothingWrongItsSoundHoldsMusicVoicesAndEffects)
{
    // The first check after the home screen is logged stores the size of the sound file in start;
    // later checks wait until it has grown by 5 * 176400 = 882000 bytes. Braces are used because a
    // subshell would forget start between the checks.
    const std::string fiveSecondsAtHome =
        "{ grep -q food0.0_home .errors && test $(wc -c <mix.raw) -gt $((${start:=$(wc -c <mix.raw)} + 5 * 176400)); }";
    ASSERT_EQ(play("", fiveSecondsAtHome, "--verbose").exitCode, 0);
    const auto check = bench.run(R"(python3 "$PROGRAMS/../../assets/mix_check.py" mix.raw --only plumo/loading.mp3 )"
                                 R"(sound/sound1/bgmusic.mp3 "sound/voice over1/start page.mp3")");
    EXPECT_EQ(check.exitCode, 0) << check.output << PrintToString(check.errorLines);
}

} // namespace
} // namespace shell
