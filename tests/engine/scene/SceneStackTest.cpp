/*
 * Checks when scenes enter, leave and die as the stack changes, and who may change it. Scenes that
 * write to a shared diary make the order of these events testable. A change is requested at once
 * but carried out at the end of the frame, so tests run a frame before they look. During a
 * transition the old and the new scene both run, input is withheld, and a further change waits
 * until the transition is over.
 */
#include "engine/actions/Actions.h"
#include "engine/nodes/Transitions.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

// Writes each step of its life to a diary that belongs to the fixture, which must therefore
// outlive the scene.
struct Reporter final : Scene {
    Reporter(std::string title, std::vector<std::string>* lines) : name(std::move(title)), diary(lines) {}

    void onEnter() override
    {
        Scene::onEnter();
        diary->push_back(name + " enters");
    }
    void onEnterFinished() override { diary->push_back(name + " arrives"); }
    void onExit() override
    {
        Scene::onExit();
        diary->push_back(name + " exits");
    }

    std::string name;
    std::vector<std::string>* diary;
};

struct SceneStackTest : StageTest {
    // Scenes still on the stack write to the diary as they exit, so they have to go before the
    // members are destroyed.
    ~SceneStackTest() override { scenes.clear(); }

    Scene* sceneNamed(const std::string& name) { return create<Reporter>(name, &diary); }

    SceneStack& scenes = director().scenes;
    std::vector<std::string> diary;
};

TEST_F(SceneStackTest, TheFirstChangeOfAFrameWinsAndWaitsForTheFrameToEnd)
{
    EXPECT_TRUE(scenes.replace(sceneNamed("a")));
    // A false result means refused, not postponed: the replacement asked for first stays the one
    // that happens.
    EXPECT_FALSE(scenes.push(sceneNamed("b")));
    EXPECT_FALSE(scenes.pop());
    EXPECT_THAT(diary, IsEmpty());
    frames(2);
    EXPECT_THAT(diary, ElementsAre("a enters", "a arrives"));
    EXPECT_EQ(scenes.getDepth(), 1);
}

TEST_F(SceneStackTest, ACoveredSceneWaitsAndCarriesOnWhenUncovered)
{
    auto* walker = stage()->add<Node>({0, 0}, 0);
    scenes.push(sceneNamed("top"));
    frame();
    // Given while the scene is covered, so the 2 seconds that follow do not count and the later
    // half second yields 50 points.
    walker->run(moveBy(1, {100, 0}));
    wait(2);
    scenes.pop();
    frame();
    wait(0.5);
    EXPECT_THAT(walker->getPosition(), isNear(Vec2(50, 0)));

    // Removing the last scene leaves nothing to show and ends the director.
    scenes.pop();
    frame();
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(SceneStackTest, DroppingCoveredScenesReleasesThem)
{
    const Weak<Scene> bottom = stage();
    scenes.push(sceneNamed("top"));
    frame();
    scenes.dropCovered();
    frame();
    EXPECT_FALSE(bottom);
    EXPECT_EQ(scenes.getDepth(), 1);
}

TEST_F(SceneStackTest, ATransitionRunsBothScenesAndItsOwnChildren)
{
    showScene(sceneNamed("old"));
    const Weak<Scene> old = stage();
    diary.clear();
    showScene(create<FadeTransition>(1, sceneNamed("new")));
    // The stage is now the transition itself, so the guest becomes its child: it enters at once
    // and exits when the transition does.
    stage()->addChild(sceneNamed("guest"));
    wait(1);
    EXPECT_THAT(diary, ElementsAre("new enters", "guest enters", "old exits", "guest exits", "new arrives"));
    EXPECT_FALSE(old);
}

TEST_F(SceneStackTest, OnlyTheArrivingSceneMayAskForAChangeDuringATransition)
{
    // The leaving scene keeps running its actions, but its request is refused.
    stage()->run(after(0.2, [this] { EXPECT_FALSE(scenes.replace(sceneNamed("late"))); }));
    Scene* next = create<Scene>();
    next->run(after(0.4, [this] { EXPECT_TRUE(scenes.replace(sceneNamed("onward"))); }));
    showScene(create<FadeTransition>(1, next));
    wait(0.9);
    // The accepted request is held until the transition ends after 1 second. The next wait passes
    // that moment.
    EXPECT_THAT(diary, IsEmpty());
    wait(0.2);
    EXPECT_THAT(diary, ElementsAre("onward enters", "onward arrives"));
}

TEST_F(SceneStackTest, ATransitionCancelsHeldTouchesAndDeliversNoInput)
{
    const Ref<TouchListener> touches = create<TouchListener>();
    // The comma records the touch and then returns true, which claims it, so that its end or
    // cancellation is reported here.
    touches->onBegan = [this](const Touch&) { return diary.emplace_back("began"), true; };
    touches->onEnded = [this](const Touch&) { diary.emplace_back("ended"); };
    touches->onCancelled = [this](const Touch&) { diary.emplace_back("cancelled"); };
    touches->attachAt(-1);
    stage()->listen<KeyListener>()->onReleased = [this](Key) { diary.emplace_back("key"); };

    down({10, 10});
    showScene(create<FadeTransition>(1, create<Scene>()));
    tap({20, 20}, 1);
    back();
    wait(1);
    // The finger lifts after its touch was already cancelled, so no "ended" may follow. The second
    // finger and the key came during the transition and leave no trace either.
    up();
    EXPECT_THAT(diary, ElementsAre("began", "cancelled"));
}

} // namespace
} // namespace engine
