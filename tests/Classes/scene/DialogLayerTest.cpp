/*
 * Checks a message dialog from outside: which touches get past it, which answer it passes on and
 * when it leaves the stage. The tests tap the button pictures and read what the callbacks left
 * behind.
 */
#include "scene/DialogLayer.h"

#include "depends/Notifications.h"
#include "tests/support/StageTest.h"
#include "tools/autoplay/Sight.h"

namespace game {
namespace {

using DialogLayerTest = StageTest;

TEST_F(DialogLayerTest, ShieldsTheSceneAndTakesOnlyTheFirstAnswer)
{
    std::string heard;
    // The comma operator yields false, so this listener notes a touch without claiming it.
    stage()->listen<TouchListener>()->onBegan = [&](const Touch&) { return heard += "scene ", false; };
    stage()->listen<CustomListener>(notifications::ignoreTouchOnce, [&] { heard += "touch "; });
    const Callback<> agree = [&] { heard += "ok"; };
    const Callback<> refuse = [&] { heard += "no"; };
    DialogLayer::showWithMessage("Sure?", agree, refuse, stage(), 30, true, false);
    wait(0.6);

    tap({10, 10});
    tap(autoplay::findShown("ui/popup/no_btn.png")->getAnchorInWorld());
    // The dialog is still shown, so this tap counts as a touch, but "ok" is not heard. The earlier
    // "no" arrives after it, because this dialog holds its answer back.
    tap(autoplay::findShown("ui/popup/ok_btn.png")->getAnchorInWorld());
    wait(0.5);
    EXPECT_EQ(heard, "touch touch touch no");
    EXPECT_THAT(stage()->getChildren(), IsEmpty());
}

TEST_F(DialogLayerTest, ANoticeHasOneCentredButtonAndMayCloseAtOnce)
{
    bool agreed = false;
    DialogLayer::showWithMessage(
        "Done", [&] { agreed = true; }, {}, stage(), 20, false, true);
    wait(0.6);
    EXPECT_FALSE(autoplay::findShown("ui/popup/no_btn.png"));
    const Vec2 button = autoplay::findShown("ui/popup/ok_btn.png")->getAnchorInWorld();
    EXPECT_NEAR(button.x, 480, 0.5);
    tap(button);
    // No wait comes between the tap and these checks: with these flags the answer and the removal
    // happen at once.
    EXPECT_TRUE(agreed);
    EXPECT_THAT(stage()->getChildren(), IsEmpty());
}

TEST_F(DialogLayerTest, NeedsAContainer)
{
    DialogLayer::showWithMessage("Sure?", {}, {}, nullptr, 30, false, true);
    EXPECT_THAT(takeFaults(), Contains(HasSubstr("container must not be nil!")));
}

} // namespace
} // namespace game
