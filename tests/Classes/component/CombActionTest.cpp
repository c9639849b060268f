/*
 * Checks actions that move or scale a node, and the manager that starts them at once, after a
 * delay or on an event. The first tests run a short hop and compare the exact order in which
 * events, delegate and callbacks are told, all gathered in one list. The later ones follow the
 * node itself through fly-ins, fly-outs and a pulse, measuring against a view of 960 by 640.
 */
#include "component/makeComponent/combinedComponent/actions/CombActionJumpBy.h"
#include "component/makeComponent/combinedComponent/actions/CombActionManager.h"
#include "component/makeComponent/combinedComponent/actions/CombActionMoveOutEaseExponential.h"
#include "component/makeComponent/combinedComponent/actions/CombActionScaleBounce.h"
#include "component/makeComponent/combinedComponent/actions/CombActionThrowBackIn.h"
#include "tests/support/StageTest.h"

namespace game::CombActionNS {
namespace {

// The fixture is itself the delegate of its hops, so state changes and callbacks land in the same
// list and their order can be compared.
class CombActionTest : public StageTest, public CombActionDelegate {
protected:
    static constexpr Vec2 home{300, 200};

    void onCombActionStateChanged(CombActionBase* action) override
    {
        // Any state other than done is noted as running.
        told.emplace_back(action->getCombActionState() == kCombActionDone ? "done" : "running");
    }
    Callback<> note(const std::string& text)
    {
        return [this, text] { told.push_back(text); };
    }
    /// A hop of 10 to the right in half a second, which tells of all it does.
    CombActionBase* hop()
    {
        auto* action = create<CombActionJumpBy>(node, 0.5, Vec2(10, 0), 40, 1);
        action->setCombActionDelegate(this);
        action->onDelayStarted = note("delayed");
        action->onActionDone = note("callback");
        return action;
    }

    // The size matters to the flights: half of it, 50 by 20, is how far beyond an edge the node's
    // middle must be to hide it.
    Sprite* node = stage()->add<Sprite>(home, 0, makePicture("node.png", {100, 40}));
    Ref<CombActionManager> manager = create<CombActionManager>();
    std::vector<std::string> told;
};

TEST_F(CombActionTest, ANamedActionAnnouncesItsBeginningAndEnd)
{
    // The bare "_begin" and "_end" are what a missing name would give if it were simply joined to
    // the endings. The unnamed hop below must post neither.
    for (const char* event : {"jump_begin", "jump_end", "_begin", "_end"})
        stage()->listen<CustomListener>(event, note(event));
    CombActionBase* named = hop();
    named->setActionName("jump");
    manager->registerAction(named, kTriggerImmediate);
    wait(0.25);
    // Half of the hop's 0.5 seconds has passed, so the node is at the top, 40 above its start.
    EXPECT_NEAR(node->getPosition().y, home.y + 40, 1);
    wait(0.3);
    // The list is emptied as it is compared, so the second hop is judged alone. The end event
    // comes before the delegate, and the delegate before the callback.
    EXPECT_THAT(std::exchange(told, {}), ElementsAre("jump_begin", "running", "jump_end", "done", "callback"));

    manager->registerAction(hop(), kTriggerImmediate);
    wait(0.6);
    EXPECT_THAT(told, ElementsAre("running", "done", "callback"));
}

TEST_F(CombActionTest, OnlyAPositiveDelayFiresAndOnlyOnce)
{
    // Zero, a negative number, a word and an empty text are no delays and start nothing. The hop
    // of 0.5 seconds is the one that runs.
    for (const char* seconds : {"0", "-1", "soon", "", "0.5"})
        manager->registerAction(hop(), kTriggerDelay, seconds);
    manager->registerAction(nullptr, kTriggerImmediate);
    CombActionBase* withdrawn = hop();
    manager->registerAction(withdrawn, kTriggerDelay, "0.2");
    manager->unregisterAction(withdrawn);
    // At 0.45 seconds the withdrawn hop would have started at 0.2, while the valid one is still
    // waiting. An empty list therefore proves the withdrawal.
    wait(0.45);
    EXPECT_THAT(told, IsEmpty());
    // Long enough for a delay of 0.5 seconds to fire several times if it repeated.
    wait(3);
    EXPECT_THAT(told, ElementsAre("running", "delayed", "done", "callback"));
}

TEST_F(CombActionTest, AnEventRunsTheActionEachTimeAndLosesItsListenersWithIt)
{
    manager->registerAction(hop(), kTriggerCustomEvent, "go");
    for (int round = 0; round < 2; ++round) {
        events().post("go");
        wait(0.6);
    }
    // Two hops of 10 each. The action starts from wherever the node is, so the second adds to the
    // first.
    EXPECT_THAT(node->getPosition(), isNear(home + Vec2(20, 0)));

    told.clear();
    // Unregistering removes the listeners of the action's event by name, so even this listener to
    // "go" falls silent, while the one to "other" still hears.
    for (const char* event : {"go", "other"})
        stage()->listen<CustomListener>(event, note(event));
    manager->unregisterAllAction();
    events().post("go");
    events().post("other");
    EXPECT_THAT(told, ElementsAre("other"));
}

TEST_F(CombActionTest, AStoppedActionOrOneWithoutANodeNeverEnds)
{
    CombActionBase* stopped = hop();
    manager->registerAction(stopped, kTriggerImmediate);
    wait(0.2);
    stopped->stop();
    const Vec2 stoppedAt = node->getPosition();
    wait(1);
    // A stopped hop leaves the node where it was in mid-air, and neither "done" nor "callback" is
    // told.
    EXPECT_EQ(node->getPosition(), stoppedAt);

    manager->registerAction(hop(), kTriggerDelay, "0.5");
    // The node leaves the stage before the delay is over. The hop still begins and tells "running"
    // and "delayed", but it never reaches its end.
    node->removeFromParent();
    wait(2);
    stopped->stop();
    EXPECT_THAT(told, ElementsAre("running", "running", "delayed"));
}

TEST_F(CombActionTest, AnActionMayBeUnregisteredByThoseItTells)
{
    CombActionBase* action = hop();
    action->setActionName("last");
    // The manager lets go of the action in the middle of its own ending. The action must live on
    // until the delegate and the callback have been told.
    stage()->listen<CustomListener>("last_end", [this] { manager->unregisterAllAction(); });
    manager->registerAction(action, kTriggerImmediate);
    wait(1);
    EXPECT_THAT(told, ElementsAre("running", "done", "callback"));
}

TEST_F(CombActionTest, FlyInsStartOutsideTheEdgeAndFollowTheirEasing)
{
    const auto check = [this](CombActionBase* action, Vec2 start, const Easing& easing) {
        // Creating the action already puts the node at its start, before it is registered. For the
        // left edge that is 0 - 50 = -50, for the top 640 + 20 = 660.
        EXPECT_THAT(node->getPosition(), isNear(start));
        manager->registerAction(action, kTriggerImmediate);
        wait(0.5);
        // Half a second is half of the flight, so the easing is asked for 0.5. The wide tolerance
        // of 12 allows for a frame's difference where the curve is steep.
        EXPECT_THAT(node->getPosition(), isNear(mix(start, home, easing(0.5)), 12));
        wait(0.6);
        EXPECT_THAT(node->getPosition(), isNear(home));
    };
    check(create<CombActionThrowBackIn>(node, home, kActionDirectionLeft), {-50, 200}, ease::backOut);
    check(create<CombActionMoveInBounce>(node, home, kActionDirectionDown), {300, -20}, ease::bounceOut);
    check(create<CombActionMoveInEaseExponential>(node, home, kActionDirectionUp), {300, 660}, ease::exponentialOut);
}

TEST_F(CombActionTest, AFlyOutEndsJustPastItsEdge)
{
    // Each end is the edge plus half the node's size, for example 960 + 50 = 1010 on the right.
    // The other coordinate stays that of `home`.
    for (const auto& [edge, end] : {std::pair{kActionDirectionUp, Vec2(300, 660)},
                                    {kActionDirectionDown, {300, -20}},
                                    {kActionDirectionLeft, {-50, 200}},
                                    {kActionDirectionRight, {1010, 200}}}) {
        node->setPosition(home);
        manager->registerAction(create<CombActionMoveOutEaseExponential>(node, edge), kTriggerImmediate);
        wait(1.1);
        EXPECT_THAT(node->getPosition(), isNear(end));
    }
}

TEST_F(CombActionTest, APulseSwingsAboutTheNodesOwnScale)
{
    node->setScale(2);
    manager->registerAction(create<CombActionScaleBounce>(node, 2), kTriggerImmediate);
    // The scale swings 0.1 to either side of 2 and comes back to 2, not to 1.
    for (const double scale : {2.1, 1.9, 2.1, 1.9, 2.0}) {
        wait(0.5);
        EXPECT_NEAR(node->getScale(), scale, 0.01);
    }
}

} // namespace
} // namespace game::CombActionNS
