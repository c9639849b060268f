/*
 * Exercises layers and scene changes on a simulated stage: who gets the back key, how a layout
 * file turns into working controls, and how loading pictures end. Touches and keys go through the
 * stage as a player's would, and wait moves its clock, so the long delays cost no real time. The
 * hand-over tests share the scene manager, which is given its next scene or its close call before
 * or right after the loading layer is put up.
 */
#include "depends/audio/CMAudioUtil.h"
#include "depends/scenes/LoadingTransitionScene.h"
#include "depends/scenes/SceneManager.h"
#include "depends/scenes/StudioLayer.h"
#include "tests/support/StageTest.h"

namespace game {
namespace {

using LayersTest = StageTest;

TEST_F(LayersTest, TheBackKeyGoesToTheNewestLayerThatTakesIt)
{
    std::string asked;
    const auto addLayer = [&](char letter, bool takes) {
        auto* layer = stage()->add<CFLayer>({}, 0);
        // The comma expression notes the letter first and then returns whether the layer takes the
        // key, so refusals are recorded too.
        layer->setBackFunc([&asked, letter, takes] { return asked += letter, takes; });
        return layer;
    };
    addLayer('a', true);
    CFLayer* middle = addLayer('b', true);
    addLayer('c', false);
    back();
    middle->removeFromParent();
    back();
    // The first press asks c, which refuses, then b, which takes it, so a is not asked. With b
    // removed, the second press goes from c to a.
    EXPECT_EQ(asked, "cbca");
}

TEST_F(LayersTest, ALayoutsControlsAreRoutedAndSound)
{
    makePicture("knob.png", {60, 60});
    auto* layer = stage()->add<StudioLayer>({}, 0, makeFile("layout.json", R"({"root": {"children": [
        {"children": [{"type": "button", "name": "go", "picture": "knob.png", "position": [100, 100],
                       "children": [{"name": "go_Audio", "sound": "sound/sound1/cheer_star.mp3"}]}]},
        {"type": "checkBox", "name": "mute", "picture": "knob.png", "selected": "knob.png", "position": [300, 100]}
    ]}})"));
    std::vector<TouchPhase> phases;
    layer->buttonCallback = [&](Widget*, TouchPhase phase) { phases.push_back(phase); };
    layer->setClickForBtns(layer);
    layer->setMusicClick("mute");

    tap({100, 100});
    EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Ended));
    // The check box named in setMusicClick turns the sound off, so the second tap on the button is
    // silent and the count stays at 1.
    tap({300, 100});
    tap({100, 100});
    EXPECT_EQ(timesHeard("sound/sound1/cheer_star.mp3"), 1);
}

TEST_F(LayersTest, ACompactLayoutFitsTheScreenAndRoutesItsButtonsByItself)
{
    // The byte string below is split after some escapes because a hex escape runs on over
    // following hex digits: the d of droot would otherwise become part of it.
    makePicture("k.png", {60, 60});
    // {"root": {"children": [{"type": "button", "picture": "k.png", "relative": [1, 1]}]}}
    const char* bytes = "\xa1"
                        "droot\xa1"
                        "hchildren\x81\xa3"
                        "dtypefbuttongpictureek.pnghrelative\x82\x01\x01";
    stage()->addChild(StudioLayer::createWithCSB(makeFile("layout.cbor", bytes)));
    // The button is centred on the top right corner, (960, 640), so its lower left quarter is on
    // the screen. One tap gives two log lines, for its beginning and its end, without
    // setClickForBtns having been called.
    tap({950, 630});
    EXPECT_EQ(timesLogged("do something here..."), 2);

    // A layout that cannot be read still yields a layer; the failure shows in the fault log.
    EXPECT_TRUE(StudioLayer::createWithCSB("missing.cbor"));
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("missing.cbor")));
}

TEST_F(LayersTest, AForgottenLoadingPictureGoesOnlyIfSomebodyWantsToKnow)
{
    int closes = 0;
    const auto* staying = stage()->add<LoadingTransitionScene>({}, 0);
    stage()->add<LoadingTransitionScene>({}, 0)->closeCallback = [&] { ++closes; };
    // The limit lies between 221 and 222 seconds. The picture without a closeCallback outlives it.
    wait(221);
    EXPECT_EQ(closes, 0);
    wait(1);
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(stage()->getChildren(), ElementsAre(staying));
}

TEST_F(LayersTest, TheLoadingDotsAppearOneByOneAndVanishTogether)
{
    auto* picture = stage()->add<LoadingTransitionScene>({}, 0);
    for (int dot = 0; dot < 3; ++dot) { // one short of the four that the cycle addresses
        picture->loadingDots.emplace_back(picture->add<Sprite>({}, 0));
        picture->loadingDots.back()->setVisible(false);
    }
    std::string shown;
    for (int step = 0; step < 12; ++step) {
        picture->loadingAnimation(0);
        shown += std::to_string(std::ranges::count_if(picture->loadingDots, &Node::isVisible));
    }
    // Steps 1 to 3 show a dot each, step 4 finds no fourth, the count holds until step 10, step 11
    // hides the dots and step 12 starts again.
    EXPECT_EQ(shown, "123333333301");
}

TEST_F(LayersTest, AHandOversCloseCallRunsOnceInPlaceOfTheSceneChange)
{
    int closes = 0;
    sceneManager().setNextScene([] { return create<Scene>(); });
    sceneManager().setLoadingCloseCall([&] { ++closes; });
    sceneManager().pushLoaing(create<Layer>());
    wait(1);
    const Scene* loading = stage();
    wait(10);
    // The close call wins over the next scene that was also set, and both are used up, so nothing
    // is left for a later hand-over.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(stage(), loading);
    EXPECT_FALSE(sceneManager().isInloading() || sceneManager().getNextScene());
}

TEST_F(LayersTest, AHandOverPopsByItselfButWaitsForAnAdvertisementThatWasShown)
{
    const Scene* before = stage();
    sceneManager().pushLoaing(create<Layer>());
    wait(3.9);
    EXPECT_NE(stage(), before);
    wait(1.5);
    EXPECT_EQ(stage(), before);

    // The reference keeps the scene alive until the manager asks for it, and for the comparisons
    // after that.
    const Ref<Scene> next = create<Scene>();
    sceneManager().setNextScene([next] { return next.get(); });
    sceneManager().replaceLoaing(create<Layer>());
    sceneManager().setAdsShow();
    // The hand-over above was done within 5.4 seconds, so 10 would be plenty if the advertisement
    // did not hold it back.
    wait(10);
    EXPECT_NE(stage(), next);
    sceneManager().setAdClose(true);
    wait(0.4);
    EXPECT_EQ(stage(), next);
}

} // namespace
} // namespace game
