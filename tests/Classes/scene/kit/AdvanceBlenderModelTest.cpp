/*
 * Steps one blender through its states and compares both the pictures on the stage and a pixel
 * that was sampled before anything turned. The waits let the frame animations reach a known
 * picture before it is counted.
 */
#include "scene/make_utils/nodes/machines/AdvanceBlenderModel.h"

#include "tests/Classes/scene/kit/KitTest.h"

namespace game {
namespace {

using AdvanceBlenderModelTest = KitTest;

TEST_F(AdvanceBlenderModelTest, EachStatusShowsItsFramesAndOnlyTurningInShowsBatter)
{
    auto* blender = stage()->add<AdvanceBlenderModel>(middle, 0);
    const Vec2 batter = blender->getBody()->toWorld({-10, 0});
    const Color table = pixelAt(batter);

    blender->setStatus(kBlenderTurningIn);
    wait(0.22);
    // The repeated state and the bare 7 both arrive 0.22 s into the animation, and the frame
    // already reached must survive them.
    blender->setStatus(kBlenderTurningIn);
    blender->setStatus(static_cast<AdvanceBlenderStatus>(7));
    EXPECT_EQ(countPictures("blender2_0.png"), 1) << "neither restarts the animation";
    EXPECT_THAT(pixelAt(batter), Not(isNear(table)));
    saveScreenshot("kit-blender");

    blender->setStatus(kBlenderTurningOut);
    wait(0.83);
    EXPECT_EQ(countPictures("blender3.png"), 1);
    EXPECT_THAT(pixelAt(batter), isNear(table));

    blender->setStatus(kBlenderStopped);
    wait(0.2);
    EXPECT_EQ(countPictures("blender3.png"), 1);
}

} // namespace
} // namespace game
