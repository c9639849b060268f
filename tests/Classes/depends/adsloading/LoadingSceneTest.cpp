/*
 * Checks the loading scene that is pushed over the game while an advertisement is awaited.
 * LoadingLayerBase::showAd starts it, and events, elapsed time and pending pictures decide when it
 * is popped. A scene depth above one stands for loading. secondsUntilOver measures the remaining
 * time and also checks that the scene manager's flag and the adsLoadedCall slot are cleared at the
 * end.
 */
#include "depends/adsloading/LoadingScene.h"
#include "depends/adsloading/LoadingLayerBase.h"
#include "depends/component/platform/android/AdsManager.h"
#include "depends/scenes/SceneManager.h"
#include "tests/support/ScriptedJavaTest.h"

namespace game {
namespace {

class LoadingSceneTest : public ScriptedJavaTest {
protected:
    static bool isLoading() { return director().scenes.getDepth() > 1; }

    void startWithAdvertisement()
    {
        create<LoadingLayerBase>()->showAd(kTypeCrosspromoAds);
        // The request to Java is made once the pushed scene has arrived, which needs a few frames.
        frames(3);
        EXPECT_THAT(takeCalls(), ElementsAre("crosspromo.show()"));
    }

    double secondsUntilOver()
    {
        const double start = device.getFrameTime();
        EXPECT_TRUE(waitUntil([] { return !isLoading(); }));
        EXPECT_FALSE(sceneManager().isInloading());
        EXPECT_FALSE(adsManager().adsLoadedCall);
        return device.getFrameTime() - start;
    }
};

// A failure reported at once still keeps the scene for two seconds, while an advertisement that
// stays silent ends it after five.
TEST_F(LoadingSceneTest, AFailureWaitsForTheMinimumAndSilenceForTheMaximum)
{
    startWithAdvertisement();
    crossPromotion("Failed");
    EXPECT_NEAR(secondsUntilOver(), 2, 0.4);
    startWithAdvertisement();
    EXPECT_NEAR(secondsUntilOver(), 5, 0.4);
}

TEST_F(LoadingSceneTest, ALayerThatHasItsSceneAsksOnceThatArrivesAndPushesNoOther)
{
    auto* layer = create<LoadingLayerBase>();
    // Giving the layer a scene beforehand changes showAd: it pushes nothing itself, and the
    // request waits until the test pushes this scene.
    const Ref<Scene> scene = sceneManager().getLoadingScene(layer);
    layer->showAd(kTypeCrosspromoAds);
    frames(3);
    EXPECT_FALSE(isLoading());
    EXPECT_THAT(takeCalls(), IsEmpty());
    sceneManager().pushLoaing(scene.get());
    frames(3);
    EXPECT_THAT(takeCalls(), ElementsAre("crosspromo.show()"));
}

TEST_F(LoadingSceneTest, AnOpenAdvertisementOutlastsTheMaximum)
{
    startWithAdvertisement();
    crossPromotion("Loaded");
    EXPECT_THAT(takeCalls(), ElementsAre("crosspromo.show()"));
    crossPromotion("Expanded");
    // Twice the five-second maximum; an open advertisement suspends that limit, and closing it
    // ends the scene almost at once.
    wait(10);
    EXPECT_TRUE(isLoading());
    crossPromotion("Collapsed");
    EXPECT_LT(secondsUntilOver(), 0.3);
}

TEST_F(LoadingSceneTest, PicturesHoldTheHandOverUntilTheLastHasArrived)
{
    struct SlowScene : LoadingScene {
        void loadCallback(Texture* texture) override
        {
            // The counter is raised before it is multiplied, so the first picture is passed on
            // after two seconds and the second after four. The scene must therefore last four
            // seconds.
            run(after(2 * ++arrivals, [this, texture] { LoadingScene::loadCallback(texture); }));
        }
        int arrivals = 0;
    };
    auto* scene = create<SlowScene>();
    scene->addLoadingLayer(create<LoadingLayerBase>());
    scene->loadRes(makePicture("one.png", {4, 4}));
    scene->loadRes(makePicture("two.png", {4, 4}));
    sceneManager().pushLoaing(scene);
    frame();
    EXPECT_NEAR(secondsUntilOver(), 4, 0.4);
}

} // namespace
} // namespace game
