/*
 * Tests the step map shown between cooking stages: each stage's own picture starts it once, and
 * the map then removes itself. The parameterised test repeats this for three foods on screens from
 * 4:3 to 21:9, while a separate test asks for a stage beyond the last.
 */
#include "scene/make_utils/nodes/StepChooseNode.h"

#include "depends/layout/CMVisibleRect.h"
#include "scene/LunchBoxManager.h"
#include "tests/support/StageTest.h"
#include "tools/autoplay/Sight.h"

namespace game {
namespace {

using autoplay::findShown;
using StepChooseNodeTest = StageTest;

class StepMapOnScreenTest : public StageTest, public testing::WithParamInterface<Size> {};

INSTANTIATE_TEST_SUITE_P(Screens, StepMapOnScreenTest,
                         testing::Values(Size(1024, 768), Size(1136, 640), Size(1680, 720)));

TEST_P(StepMapOnScreenTest, EveryStageOfEveryFoodStartsOnceFromItsOwnPicture)
{
    resize(GetParam());
    // The visible area depends on the screen, so it is set up again after the resize and before a
    // map is built.
    CMVisibleRect::setupVisibleRect(960, 640);
    const std::tuple<StepChooseNode::FoodStep, const char*, int> foods[] = {
        {StepChooseNode::kFoodStepSandwich, "sandwich", 3},
        {StepChooseNode::kFoodStepChips, "chips", 4},
        {StepChooseNode::kFoodStepJuice, "juice", 3}};
    for (const auto& [food, folder, stages] : foods) {
        for (int index = 0; index < stages; ++index) {
            SCOPED_TRACE(formatted("%s %d", folder, index));
            int starts = 0;
            StepChooseNode::showOver(stage(), food, index, [&starts] { ++starts; });
            foodOrder().setNextCall({});
            wait(2);
            EXPECT_EQ(findShown("res/choose/arrows1.png") != nullptr, index > 0);
            saveScreenshot(formatted("step_map_%.0f_%s_%d", GetParam().width, folder, index + 1));

            const Vec2 place = findShown(formatted("res/choose/%s/%d.png", folder, index + 1))->getAnchorInWorld();
            // Cleared for each stage, so the count below covers this start alone.
            sounds().clearHistory();
            tap(place);
            tap(place);
            // The next map goes onto the same stage, so this one must be gone first, or findShown
            // could pick its pictures.
            ASSERT_TRUE(waitUntil([] { return stage()->getChildren().empty(); }, 3));
            EXPECT_EQ(starts, 1);
            EXPECT_EQ(timesHeard("sound/sound1/cheer_star.mp3"), 1);
        }
    }
}

TEST_F(StepChooseNodeTest, AStageThatDoesNotExistIsReported)
{
    // Juice has stages 0 to 2, so 3 is the first invalid index.
    StepChooseNode::showOver(stage(), StepChooseNode::kFoodStepJuice, 3, {});
    wait(2);
    EXPECT_THAT(takeFaults(), Contains(HasSubstr("step count error")));
}

} // namespace
} // namespace game
