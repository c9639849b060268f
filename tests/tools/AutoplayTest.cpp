#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Transitions.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/StageTest.h"
#include "tests/support/TouchJournal.h"
#include "tests/support/Workbench.h"
#include "tools/autoplay/Player.h"
#include "tools/autoplay/Sight.h"

#include <sstream>

namespace autoplay {
namespace {

using namespace engine;
using shell::Workbench;
using testing::AllOf;
using testing::SizeIs;
using testing::StartsWith;

class ScriptTest : public StageTest {
protected:
    /// The design area begins at (88, 0).
    ScriptTest() : StageTest({1136, 640}) { makePicture("egg.png", {20, 20}); }

    /// What went wrong; nothing when the script played through.
    std::string play(const std::string& text)
    {
        try {
            std::istringstream lines(text);
            player.play(Script::read(lines, "test"));
            return {};
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }

    static Sprite* addEgg(Node* parent, Vec2 place, int z = 0) { return parent->add<Sprite>(place, z, "egg.png"); }

    shell::TemporaryFolder shots;
    Player player{device, logRecorder, {shots.getPath(), 600}};
    TouchJournal journal;
};

TEST_F(ScriptTest, GesturesTouchWhereAndAsLongAsWritten)
{
    addEgg(stage(), {100, 100}, 1);
    addEgg(stage(), {300, 300}, 0);
    play("");
    const struct {
        const char* script;
        int frames;
        std::vector<std::string> touches;
    } cases[] = {
        {"tap 0,10 # the left edge\r", 3, {"down 88,10", "up 88,10"}},
        {"tap \"egg.png\"", 3, {"down 100,100", "up 100,100"}},
        {"down \"egg.png\"~-10,5\nmove ~20,0 0.034\nup",
         4,
         {"down 90,105", "move 100,105", "move 110,105", "up 110,105"}},
        {"swipe 12,50 ~30,0", 5, {"down 100,50", "move 110,50", "move 120,50", "move 130,50", "up 130,50"}},
        {"move 12,0 0\nup\nwait 0.5", 31, {}},
    };
    for (const auto& expected : cases) {
        const double start = device.getFrameTime();
        EXPECT_EQ(play(expected.script), "");
        EXPECT_EQ(journal.take(), expected.touches) << expected.script;
        EXPECT_NEAR((device.getFrameTime() - start) * 60, expected.frames, 0.01) << expected.script;
    }
}

TEST_F(ScriptTest, DragsAndCirclesMoveOnceAFrame)
{
    play("drag 12,100 ~300,0");
    EXPECT_THAT(journal.take(), AllOf(SizeIs(32), Contains("move 110,100"), Contains("up 400,100")));

    play("down 112,200\ncircle ~0,0 50 0.25\nup");
    EXPECT_THAT(journal.take(), AllOf(SizeIs(18), Contains("move 200,250"), Contains("up 250,200")));
}

TEST_F(ScriptTest, OnlyWhatCanBeSeenIsShown)
{
    const std::function<void(Node*, Node*)> waysToHide[] = {
        [](Node* parent, Node*) { parent->setVisible(false); },
        [](Node* parent, Node*) { parent->setScale(1, 0); },
        [](Node*, Node* egg) { egg->setOpacity(0); },
        [](Node* parent, Node*) { parent->setCascadesOpacity(true); },
        [](Node*, Node* egg) {
            egg->setPosition({-101, 0});
        },
        [](Node* parent, Node* egg) {
            auto* list = parent->add<ScrollView>({0, 0}, 0);
            list->setContentSize({60, 60});
            egg->moveToParent(list->getInnerContainer(), 0);
            EXPECT_EQ(findShown("egg.png"), egg);
            egg->setPosition({61, 50});
        },
    };
    for (const auto& hide : waysToHide) {
        auto* parent = stage()->add<Node>({100, 100}, 0);
        parent->setOpacity(0);
        Sprite* egg = addEgg(parent, {50, 50});
        EXPECT_EQ(findShown("egg.png"), egg);
        hide(parent, egg);
        EXPECT_EQ(findShown("egg.png"), nullptr) << "way " << &hide - waysToHide;
    }
}

TEST_F(ScriptTest, WaitsThirtySecondsAndNoLonger)
{
    addEgg(stage(), {100, 100})->run(sequence(hide(), delay(29), show(), delay(31), hide()));
    EXPECT_EQ(play("see \"egg.png\""), "");
    EXPECT_NEAR(device.getFrameTime(), 29, 0.2);
    EXPECT_THAT(play("\ngone \"egg.png\"\nwait 1"), StartsWith("test:2: gone \"egg.png\": timeout"));
}

TEST_F(ScriptTest, ATapWaitsForItsSceneToArrive)
{
    auto* next = create<Scene>();
    addEgg(next, {100, 100});
    director().scenes.replace(create<FadeTransition>(1, next));
    EXPECT_EQ(play("tap \"egg.png\""), "");
    EXPECT_THAT(journal.take(), ElementsAre("down 100,100", "up 100,100"));
}

TEST_F(ScriptTest, ALogLineOrASoundMatchesOnce)
{
    logDebug("the egg is cracked");
    audio().playEffect("sound/sound1/all star.mp3", false);
    for (const char* line : {"log \"is cracked\"", "heard \"sound/sound1/all star.mp3\""}) {
        EXPECT_EQ(play(line), "");
        EXPECT_THAT(play(line), HasSubstr("timeout"));
    }
}

TEST_F(ScriptTest, TiltAndTheBackKeyReachTheGame)
{
    double sideways = 0;
    int backs = 0;
    events().setAccelerometerEnabled(true);
    stage()->listen<AccelerationListener>()->onAcceleration = [&](const Acceleration& value) { sideways = value.x; };
    stage()->listen<KeyListener>()->onReleased = [&](Key key) { backs += key == Key::Back; };
    EXPECT_EQ(play("tilt -0.5\nback"), "");
    EXPECT_EQ(sideways, -0.5);
    EXPECT_EQ(backs, 1);
}

TEST_F(ScriptTest, AFaultEndsThePlayOnItsLine)
{
    stage()->run(sequence(delay(1.5), call([] { create<Sprite>("missing.png"); }), delay(1.5),
                          call([] { expect(false, "burnt"); })));
    EXPECT_THAT(play("wait 1\nwait 1.0\nwait 1"), AllOf(StartsWith("test:2: wait 1.0"), HasSubstr("missing.png")));
    EXPECT_THAT(play("wait 5"), HasSubstr("burnt"));
}

TEST_F(ScriptTest, TheGameMayQuitOnlyOnTheLastLine)
{
    stage()->listen<KeyListener>()->onReleased = [](Key) { director().end(); };
    EXPECT_THAT(play("back\nwait 1"), StartsWith("test:1: back: the game quit"));
    EXPECT_EQ(play("wait 1\n# the end"), "");
}

TEST_F(ScriptTest, TheMonkeyPressesButtonsButDeclinesToQuit)
{
    int declined = 0;
    const auto addButton = [this](Node* parent, Vec2 place, const char* path, const Callback<>& onClick) {
        parent->add<Button>(place, 1, makePicture(path, {90, 90}))->onClick = onClick;
    };
    const auto askToQuit = [&] {
        auto* dialog = stage()->add<Node>({568, 320}, 5);
        dialog->swallowTouches();
        dialog->add<Label>({0, 100}, 0, "Are you sure you want to \nexit game?", "ui/fonts/AxureHandwriting.otf", 20);
        addButton(dialog, {-70, 0}, "ui/popup/ok_btn.png", [] { director().end(); });
        addButton(dialog, {70, 0}, "ui/popup/no_btn.png", [&declined, dialog] {
            ++declined;
            dialog->removeFromParent();
        });
    };
    stage()->listen<KeyListener>()->onReleased = [&](Key) { askToQuit(); };
    int presses = 0;
    addButton(stage(), {900, 100}, "toy.png", [&] { ++presses; });

    EXPECT_EQ(play("monkey 600\nwait 1"), "");
    EXPECT_GT(declined, 5);
    EXPECT_GT(presses, 100);
}

TEST_F(ScriptTest, TheMonkeyRarelyLeavesForTheHomeScreen)
{
    int departures = 0;
    int presses = 0;
    stage()->add<Button>({60, 580}, 1, makePicture("ui/tap/home_btn.png", {90, 90}))->onClick = [&] { ++departures; };
    stage()->add<Button>({900, 100}, 1, makePicture("toy.png", {90, 90}))->onClick = [&] { ++presses; };
    EXPECT_EQ(play("monkey 600"), "");
    EXPECT_LT(departures * 20, presses);
}

TEST_F(ScriptTest, TheFumblerRepeatsWhatItWasShownUntilADeadEnd)
{
    int cracks = 0;
    auto* egg = stage()->add<Button>({300, 300}, 1, "egg.png");
    egg->onClick = [&] {
        if (++cracks < 30)
            stage()->add<Sprite>({900, 500}, 0, makePicture(formatted("shell%d.png", cracks), {4, 4}));
        egg->setPosition({300 + 10 * (cracks % 30), 300});
    };
    EXPECT_EQ(play("tap \"egg.png\"\nfumble 10"), "");
    EXPECT_THAT(play("fumble 200"), HasSubstr("a dead end"));
    EXPECT_GE(cracks, 30);
}

TEST_F(ScriptTest, TheFumblerHearsASoundThatACancelledTouchLeavesLooping)
{
    auto* listener = addEgg(stage(), {300, 300})->listen<TouchListener>();
    listener->onBegan = [](const Touch&) { return true; };
    listener->onMoved = [](const Touch&) { audio().playEffect("sound/sound1/blender.mp3", true); };
    listener->onEnded = [](const Touch&) { audio().stopLoopingEffects(); };
    EXPECT_THAT(play("drag \"egg.png\" ~50,0\nfumble 100"), HasSubstr("blender.mp3 is left looping"));
}

TEST(AutoplayTest, AScriptThatCannotBeReadExitsWithTwo)
{
    const Workbench bench;
    for (const std::string line : {"dance", "wait", "wait -1", "wait nan", "wait 1s", "tap 1", "tap \"egg.png", "up 1",
                                   "see egg.png", "swipe 1,2 3,4", "tilt 2", "include absent", "include bad"}) {
        bench.write("bad", "stats\n" + line);
        const auto outcome = bench.run("autoplay bad");
        EXPECT_EQ(outcome.exitCode, 2) << line;
        EXPECT_EQ(outcome.output, "") << line;
        EXPECT_THAT(outcome.errorLines, ElementsAre(HasSubstr("bad:2: " + line)));
    }
    for (const std::string arguments : {"", "absent", ".", "- -", "--draw-every 0 -", "--seed x -"})
        EXPECT_EQ(bench.run("autoplay " + arguments).exitCode, 2) << arguments;
}

TEST(AutoplayTest, AFailureExitsWithOneNamingTheLineLastAndLeavesAScreenshot)
{
    const Workbench bench;
    bench.write("trip/all.play", "include parts/first.play");
    bench.write("trip/parts/first.play", "include second.play");
    bench.write("trip/parts/second.play", "wait 0.1\nsee \"unicorn.png\"");
    const auto outcome = bench.run("autoplay --shots out --draw-every 900 trip/all.play");
    EXPECT_EQ(outcome.exitCode, 1);
    ASSERT_THAT(outcome.errorLines, Not(IsEmpty()));
    EXPECT_THAT(outcome.errorLines.back(), HasSubstr("trip/parts/second.play:2: see \"unicorn.png\""));
    EXPECT_THAT(bench.read("out/failure.png"), StartsWith("\x89PNG"));
}

TEST(AutoplayTest, OneSeedGivesOneRun)
{
    const Workbench bench;
    bench.write("script", "monkey 90\nshot end");
    const auto playWith = [&](const std::string& options) {
        const auto outcome = bench.run("rm -rf data; autoplay --size 480x320 --data data --verbose script " + options);
        EXPECT_EQ(outcome.exitCode, 0) << options;
        return std::pair(outcome.errorLines, bench.read("end.png"));
    };
    const auto first = playWith("--seed 5 --draw-every 600");
    EXPECT_TRUE(playWith("--seed 5 --draw-every 250") == first);
    EXPECT_FALSE(playWith("--seed 6 --draw-every 600") == first);
}

TEST(AutoplayTest, TheCommandLineOverrulesTheScriptsOptions)
{
    const Workbench bench;
    bench.write("script", "options --size 200x100 --shots own\nshot first\nstats\nshot second");
    const auto outcome = bench.run("autoplay --size 120x80 - <script");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_THAT(outcome.output, testing::MatchesRegex("\\{(\"[a-z0-9_]+\": [0-9.]+(, )?){10}\\}\n"));
    EXPECT_THAT(bench.read("own/first.png"), HasSubstr(std::string("IHDR\0\0\0\x78\0\0\0\x50", 12)));
    EXPECT_EQ(bench.read("own/second.png"), bench.read("own/first.png"));
}

} // namespace
} // namespace autoplay
