/*
 * Checks the pictures that scene transitions show midway, using scenes filled with a single colour
 * so that each pixel tells which scene it came from. A test shows the old scene first, then a
 * transition that holds the new one, and lets time pass before it samples points or counts pixels.
 * Counting suits the page turn, whose curl has no simple outline.
 */
#include "engine/nodes/Transitions.h"

#include "engine/nodes/ColorLayer.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

constexpr Color red{255, 0, 0};
constexpr Color green{0, 255, 0};
constexpr Color blue{0, 0, 255};

class TransitionsTest : public StageTest {
protected:
    static Scene* sceneOf(Color fill)
    {
        auto* scene = create<Scene>();
        scene->addChild(create<ColorLayer>(fill));
        return scene;
    }

    /// Of the screen's pixels.
    template <class Predicate>
    double shareWhere(Predicate holds)
    {
        const Image screen = screenshot();
        return double(std::ranges::count_if(screen.getPixels(), holds)) / double(screen.getPixels().size());
    }

    double shareOf(Color color)
    {
        return shareWhere([&](Color pixel) { return pixel == color; });
    }
};

TEST_F(TransitionsTest, AFadePassesThroughItsColour)
{
    showScene(sceneOf(red));
    // The first half second blends red into green and the second green into blue, so both waits
    // stop halfway through a blend.
    showScene(create<FadeTransition>(1.0, sceneOf(blue), green));
    wait(0.25);
    EXPECT_THAT(pixelAt({50, 50}), isNear(Color{127, 127, 0}, 10));
    wait(0.5);
    EXPECT_THAT(pixelAt({50, 50}), isNear(Color{0, 127, 127}, 10));
}

TEST_F(TransitionsTest, APageTurnGivesWayToTheNewSceneSteadilyAndWithoutGaps)
{
    for (const PageTurn direction : {PageTurn::Forwards, PageTurn::Backwards}) {
        showScene(sceneOf(red));
        showScene(create<PageTurnTransition>(0.5, sceneOf(blue), direction));
        EXPECT_GT(shareOf(red), 0.999);
        double arrived = 0;
        // Steps one frame at a time until the stack drops the transition, so the shares are
        // measured at each frame in between.
        for (; director().scenes.getTransition(); frame()) {
            const double now = shareOf(blue);
            // The exchange stores the new share and hands back the previous one, so the blue area
            // may stand still but not shrink.
            EXPECT_GE(now, std::exchange(arrived, now));
            EXPECT_EQ(shareOf(colors::black), 0);
        }
        EXPECT_GT(arrived, 0.99);
    }
}

TEST_F(TransitionsTest, ATurningPageIsUprightShowsItsPaperBackAndCastsAShadow)
{
    device.resize({1500, 800});
    showScene(sceneOf(red));
    // Marks the lower left corner of the old scene. A page drawn upside down or mirrored would
    // show the mark elsewhere.
    stage()->add<ColorLayer>({0, 0}, 0, green, Size(40, 40));
    showScene(create<PageTurnTransition>(1.0, sceneOf(blue), PageTurn::Forwards));
    wait(0.42);
    EXPECT_EQ(pixelAt({20, 20}), green);
    EXPECT_EQ(pixelAt({20, 60}), red);
    EXPECT_EQ(pixelAt({940, 20}), blue);
    // Nearly white pixels must be the back of the page, since the three fills each have two
    // channels at 0.
    EXPECT_GT(shareWhere([](Color pixel) { return pixel.r > 200 && pixel.g > 200 && pixel.b > 180; }), 0.05);
    // Blue darkened to between 100 and 230 is shadow on the new scene; its unshaded 255 does not
    // count.
    EXPECT_GT(shareWhere([](Color pixel) { return pixel.r < 40 && pixel.b > 100 && pixel.b < 230; }), 0.01);
}

} // namespace
} // namespace engine
