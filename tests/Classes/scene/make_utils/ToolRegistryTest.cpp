/*
 * Tests the shared registry that clears tools off the stage: nodes are registered with a side, and
 * a clearing slides them out, removes them and calls back. The registry is a singleton, so its
 * list is not tied to one scene or one fixture. The tests probe repeated entries, overlapping
 * clearings, a replaced scene and a tool still held by a finger.
 */
#include "scene/make_utils/MakeNodeManager.h"
#include "scene/make_utils/nodes/tools/LiquidNode.h"
#include "tests/support/StageTest.h"

namespace game {
namespace {

struct ToolRegistryTest : StageTest {
    Ref<Node> enter(ActionDirection side)
    {
        Node* node = stage()->add<Sprite>({400, 300}, 0, picture);
        registry.registerRemoveNode(node, side);
        return node;
    }

    void clear(char name)
    {
        registry.removeAllRegisterNodes([this, name] { finished += name; });
    }

    MakeNodeManager& registry = *MakeNodeManager::getInstance();
    std::string picture = makePicture("tool.png", {100, 60});
    std::string finished;
};

TEST_F(ToolRegistryTest, SlidesEveryNodeOutByItsFirstSideAndCallsBackOnce)
{
    // Each exit lies half a picture beyond the 960 by 640 stage: for a 100 by 60 tool, up ends at
    // 640 + 30 = 670 and right at 960 + 50 = 1010.
    const std::pair<Ref<Node>, Vec2> exits[] = {{enter(kActionDirectionUp), {400, 670}},
                                                {enter(kActionDirectionDown), {400, -30}},
                                                {enter(kActionDirectionLeft), {-50, 300}},
                                                {enter(kActionDirectionRight), {1010, 300}}};
    // The second entry must not change the side, and one removal cancels only one of the two, so
    // this node still leaves upwards.
    registry.registerRemoveNode(exits[0].first, kActionDirectionLeft);
    registry.unRegisterRemoveNode(exits[0].first);
    const Ref<Node> staying = enter(kActionDirectionLeft);
    registry.unRegisterRemoveNode(staying);
    clear('a');
    wait(0.5);
    for (const auto& [node, exit] : exits)
        EXPECT_THAT(node->getPosition(), isNear(mix(Vec2(400, 300), exit, 0.5)));
    EXPECT_EQ(finished, "");
    wait(0.5);
    EXPECT_EQ(finished, "a");
    EXPECT_THAT(stage()->getChildren(), ElementsAre(staying.get()));
}

TEST_F(ToolRegistryTest, OverlappingClearingsEachCallBackButAnEmptyOneDoesNot)
{
    const Ref<Node> node = enter(kActionDirectionLeft);
    clear('a');
    clear('-');
    wait(0.3);
    registry.registerRemoveNode(node, kActionDirectionRight);
    clear('b');
    // Stopping the slide must neither lose a callback nor leave the node on stage.
    node->stopAllActions();
    wait(3);
    EXPECT_EQ(finished, "ab");
    EXPECT_EQ(node->getParent(), nullptr);
}

TEST_F(ToolRegistryTest, LetsGoOfAnAbandonedScene)
{
    const Weak<Node> leaving = enter(kActionDirectionLeft);
    clear('a');
    // This node is listed but not yet sliding, so both ways of being held by the registry are
    // covered.
    const Weak<Node> listed = enter(kActionDirectionLeft);
    showScene(create<Scene>());
    frame();
    EXPECT_FALSE(leaving || listed);
    enter(kActionDirectionLeft);
    clear('b');
    wait(2);
    EXPECT_EQ(finished, "b");
}

TEST_F(ToolRegistryTest, ALeavingToolSlipsFromTheFingerAndCannotBeGrabbed)
{
    int grabs = 0;
    auto* cup = stage()->add<LiquidNode>({600, 300}, 0, picture);
    cup->onTouchBegin = [&] { ++grabs; };
    cup->setPourWorldPoint({500, 300});
    down({600, 300});
    registry.registerRemoveNode(cup, kActionDirectionRight);
    clear('a');
    move({500, 100}, 0.4);
    tap(cup->getPosition());
    EXPECT_EQ(grabs, 1);
    EXPECT_EQ(cup->getScale(), 1);
    // The slide covers 410 in a second, so 0.4 s brings the cup to about 600 + 164 = 764, while a
    // cup still held would have followed the finger left.
    EXPECT_GT(cup->getPosition().x, 750);
}

} // namespace
} // namespace game
