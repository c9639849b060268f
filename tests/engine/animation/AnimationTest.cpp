/*
 * Plays small skeletons and particle effects on the test stage and checks them through screen
 * pixels, reported events and particle counts. Each fixture writes its own pictures and
 * description file first, then a helper puts the node on stage. Skeletons are looked up by name,
 * so a SkeletonFile for that name has to be registered before the node is made. Particle systems
 * remove themselves when done, which the tests watch through weak references.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/TextureCache.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

using enum MovementEvent;
constexpr Color red{255, 0, 0}, green{0, 255, 0};

// Registers a two-bone puppet whose hand sits 100 points to the right of the arm's origin. The
// hand's two pictures differ in colour, so one pixel tells both where it is and which picture it
// shows.
struct SkeletonTest : StageTest {
    SkeletonTest()
    {
        makePicture("open.png", {20, 20}, red);
        makePicture("shut.png", {20, 20}, green);
        file.emplace(makeFile("puppet.ExportJson", R"({"name": "puppet",
            "bones": [{"name": "arm"},
                      {"name": "hand", "parent": "arm", "x": 100, "pictures": [{"file": "open.png"}, {"file": "shut.png"}]}],
            "movements": [
                {"name": "lift", "duration": 1,
                 "tracks": {"arm": {"rotation": [[0, 0], [1, -90]]}, "hand": {"picture": [[0, 0], [0.9, 1]]}}},
                {"name": "rest", "duration": 0.5, "loop": true, "blend": 0.4}]})"));
    }

    Skeleton* showSkeleton(const std::string& name)
    {
        auto* skeleton = stage()->add<Skeleton>({200, 200}, 0, name);
        // Set before a test calls play(), so that the first Start is recorded too.
        skeleton->onMovement = [this](MovementEvent event, const std::string&) { reported.push_back(event); };
        return skeleton;
    }

    // Optional, so that a test can end the registration while a skeleton is still on screen.
    std::optional<SkeletonFile> file;
    std::vector<MovementEvent> reported;
};

TEST_F(SkeletonTest, BonesCarryTheirChildrenSwapPicturesAndBlendIntoTheNextMovement)
{
    Skeleton* puppet = showSkeleton("puppet");
    puppet->play("lift");
    // The skeleton stands at (200, 200), so the hand starts at (300, 200). Turning the arm by -90
    // carries it to (200, 300), and the picture changes at 0.9 s.
    EXPECT_EQ(pixelAt({300, 200}), red);
    wait(1.5);
    EXPECT_EQ(pixelAt({200, 300}), green);

    puppet->play("rest");
    // Halfway through the 0.4 s blend the arm is at -45 degrees: 100 * 0.707 puts the hand about
    // 71 points right and up. The picture is not blended but is already back to the first.
    wait(0.2);
    EXPECT_EQ(pixelAt({271, 271}), red);
    // This makes 1.1 s of a 0.5 s loop, hence two loop ends; the blend adds no time of its own.
    wait(0.9);
    puppet->setOpacity(51);
    EXPECT_THAT(pixelAt({300, 200}), isNear(Color{51, 0, 0}));
    EXPECT_THAT(reported, ElementsAre(Start, Complete, Start, LoopComplete, LoopComplete));
}

TEST_F(SkeletonTest, RegistrationsAreCountedAndTheirEndHarmsNothingOnScreen)
{
    std::optional<SkeletonFile> second(std::in_place, "puppet.ExportJson");
    // Two registrations of one name exist here, and ending the first must leave the name usable
    // for the skeleton made next.
    file.reset();
    Skeleton* puppet = showSkeleton("puppet");
    second.reset();
    textures().removeAll();
    EXPECT_EQ(SkeletonFile::find("puppet"), nullptr);
    puppet->play("lift");
    wait(1);
    EXPECT_EQ(pixelAt({200, 300}), green);
}

TEST_F(SkeletonTest, ABrokenFileGivesAnEmptySkeletonThatStillReportsItsEnds)
{
    // The JSON breaks off inside the bone list. The skeleton has no movements, but code waiting
    // for an end event must still get one, for a single play and for a loop.
    const SkeletonFile broken(makeFile("rigs/wreck.ExportJson", R"({"name": "wreck", "bones": [)"));
    Skeleton* wreck = showSkeleton("wreck");
    wreck->playIndex(0);
    wait(1);
    wreck->play("jump", Skeleton::Repeat::Loop);
    wait(0.6);
    EXPECT_THAT(reported, ElementsAre(Start, Complete, Start, LoopComplete));
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("rigs/wreck.ExportJson")));
}

struct ParticleTest : StageTest {
    ParticleSystem* showParticles(const std::string& keys)
    {
        // The keys of a test are placed after the picture key, and the closing tags are added
        // here.
        makePicture("dot.png", {8, 8});
        const std::string head = "<plist><dict><key>picture</key><string>dot.png</string>";
        return stage()->add<ParticleSystem>({100, 100}, 0, makeFile("fx.plist", head + keys + "</dict></plist>"));
    }
};

TEST_F(ParticleTest, ParticlesFlyFromWhereTheyWereBornAndTheSystemThenRemovesItself)
{
    const Weak<ParticleSystem> system = showParticles(R"(
        <key>duration</key><real>0</real> <key>burst</key><integer>3</integer> <key>life</key><real>2</real>
        <key>angle</key><real>0</real> <key>speed</key><real>200</real>
        <key>colors</key><array><string>#00ff00</string></array>)");
    // The particles are born in this frame at the old position. Moving the system afterwards must
    // not drag them along: 200 points per second for 1 s takes them from x 100 to 300 at the old
    // height.
    frame();
    system->setPosition({100, 400});
    wait(1);
    EXPECT_EQ(system->getParticleCount(), 3);
    EXPECT_EQ(pixelAt({300, 100}), green);
    // Brings the total past the life of 2 s, so the last particles die and the system goes with
    // them.
    wait(1.1);
    EXPECT_FALSE(system);
}

TEST_F(ParticleTest, AnEndlessSystemKeepsToItsRateAndLimitUntilStopped)
{
    const Weak<ParticleSystem> system = showParticles(R"(
        <key>rate</key><real>30</real> <key>life</key><real>5</real> <key>maxParticles</key><integer>40</integer>)");
    wait(1);
    EXPECT_EQ(system->getParticleCount(), 30);
    // A rate of 30 would give 60 after two seconds, but the limit holds the count at 40.
    wait(1);
    EXPECT_EQ(system->getParticleCount(), 40);
    system->stopEmitting();
    wait(5);
    EXPECT_FALSE(system);
}

TEST_F(ParticleTest, ABrokenDescriptionIsReportedAndLeavesNothingOnStage)
{
    // The real tag is left open, which makes the whole plist malformed.
    const Weak<ParticleSystem> system = showParticles("<key>rate</key><real>3");
    frames(2);
    EXPECT_FALSE(system);
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("fx.plist")));
}

} // namespace
} // namespace engine
