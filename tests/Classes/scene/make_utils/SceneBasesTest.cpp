/*
 * Covers what making scenes share: a list of named steps followed by a next button, a countdown of
 * parts within a step, the ending of loops on leaving, and a content layer that can be cleared. A
 * small scene writes each step it runs into a string, so order and repetition can be compared in
 * one go.
 */
#include "depends/audio/SoundConfig.h"
#include "scene/make_utils/ESMakeBaseScene.h"
#include "scene/make_utils/MakeBaseScene.h"
#include "tests/support/StageTest.h"

namespace game {
namespace {

struct TwoStepScene : ESMakeBaseScene {
    TwoStepScene()
    {
        addStep("wash", [this] { done += "wash "; });
        // A name without a function takes up a turn in the list but runs nothing.
        stepNames.emplace_back("unregistered");
        addStep("cut", [this] { done += "cut "; });
        nextCallback = [this] { done += "next "; };
    }

    using ESMakeBaseScene::pendingParts;
    std::string done;
};

class SceneBasesTest : public StageTest {
protected:
    const Vec2 nextPlace{900, 320};
};

TEST_F(SceneBasesTest, StepsRunInOrderAndThenTheNextButtonTakesOneOfTwoQuickClicks)
{
    auto* making = stage()->add<TwoStepScene>({}, 0);
    tap(nextPlace);
    // The five calls are wash, the name without a function, cut, the end of the list, and wash
    // again.
    for (int call = 0; call < 5; ++call)
        making->showNextStep();
    wait(0.6);
    tap(nextPlace);
    tap(nextPlace);
    EXPECT_EQ(making->done, "wash cut wash next ");

    // Stopping the scene's actions right after a click must not leave the button locked; the next
    // tap still has to work.
    making->stopAllActions();
    wait(0.3);
    tap(nextPlace);
    making->hideNextButton();
    wait(0.3);
    tap(nextPlace);
    EXPECT_EQ(making->done, "wash cut wash next next ");
}

TEST_F(SceneBasesTest, AStepIsOverWithItsLastPart)
{
    auto* making = stage()->add<TwoStepScene>({}, 0);
    making->pendingParts = 3;
    // Asking also counts a part as done: 3 goes to 2, 1 and 0, and a further call stays at 0
    // instead of going negative.
    for (const bool over : {false, false, true, true})
        EXPECT_EQ(making->isStepOver(), over);
    EXPECT_EQ(making->pendingParts, 0);
}

TEST_F(SceneBasesTest, LeavingAMakingSceneEndsItsLoopsButNotItsVoice)
{
    const std::string tool = "sound/sound1/cheer_star.mp3";
    const std::string voice = "sound/voice over1/map page.mp3";
    stage()->add<TwoStepScene>({}, 0);
    cues().playLoopEffect(tool);
    game::sounds().playEffect("sound/sound1/button_general.mp3", true);
    playSound(voice);

    showScene(create<Scene>());
    EXPECT_THAT(sounds().getLoopingEffects(), IsEmpty());
    EXPECT_TRUE(sounds().isPlaying(voice));
    // The same loop must be able to start again, so leaving may not leave it marked as still
    // running.
    cues().playLoopEffect(tool);
    EXPECT_TRUE(sounds().isLooping(tool));
}

TEST_F(SceneBasesTest, ClearingTheContentKeepsTheListedNodesAsTheyWere)
{
    auto* decorating = stage()->add<MakeBaseScene>({}, 0);
    for (int number = 1; number <= 3; ++number) {
        auto* node = create<Node>();
        node->setTag(number);
        decorating->addChildToContentLayer(node, 10 * number);
    }
    frame();
    // The node with tag 2 has to keep its own z-order of 20, so it may not be taken out and added
    // again with another.
    decorating->removeChidrenInContentLayerExcept({decorating->getChildInContentLayer(2)});
    frame();
    EXPECT_FALSE(decorating->getChildInContentLayer(1) || decorating->getChildInContentLayer(3));
    EXPECT_EQ(decorating->getChildInContentLayer(2)->getZOrder(), 20);
}

} // namespace
} // namespace game
