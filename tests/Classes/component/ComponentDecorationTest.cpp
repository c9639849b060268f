/*
 * Checks the editor that puts a frame, a zoom button and a delete button around a sticker. The
 * fixture gives each of the three a plain colour of its own, so a test can tell from single pixels
 * what is shown and whether a button is pressed. Touches go through the stage like a player's, and
 * the results are read from the sticker's scale, rotation and position and from two counters.
 */
#include "component/makeComponent/basicComponent/ComponentDecoration.h"
#include "tests/support/StageTest.h"

namespace game {
namespace {

/// A 200 by 100 sticker whose frame reaches 120 from its middle.
class ComponentDecorationTest : public StageTest {
protected:
    static constexpr Vec2 middle{480, 320};
    // Points to the lower right corner, as y grows upwards. The delete button lies opposite, at
    // (360, 440).
    static constexpr Vec2 toZoomButton{120, -120};
    static constexpr Vec2 deleteButton = middle - toZoomButton;
    static constexpr Color blue{0, 0, 255}, green{0, 255, 0}, red{255, 0, 0};

    ComponentDecorationTest()
    {
        editor->setFrame(makePicture("frame.png", {100, 100}, blue));
        editor->setZoomButtonTexture(makePicture("zoom.png", {20, 20}, green));
        editor->setDeleteButtonTexture(makePicture("delete.png", {20, 20}, red));
        editor->onSelected = [this] { ++selections; };
        editor->onDeleted = [this] { ++deletions; };
        editor->start();
    }

    // Looks 110 above the sticker's middle: beyond its picture, which reaches 50, but within the
    // frame's 120.
    bool showsFrame() { return pixelAt(sticker->getPosition() + Vec2(0, 110)) == blue; }

    // Weak references, so that a test can see the sticker and its editor disappear.
    Weak<Sprite> sticker = stage()->add<Sprite>(middle, 0, makePicture("sticker.png", {200, 100}));
    Weak<ComponentDecoration> editor = sticker->attach<ComponentDecoration>();
    int selections = 0;
    int deletions = 0;
};

TEST_F(ComponentDecorationTest, TheZoomButtonScalesWithinLimitsAndTurnsWithTheFinger)
{
    down(middle + toZoomButton);
    // A held button is darkened to two thirds: 255 becomes 170.
    EXPECT_THAT(pixelAt(middle + toZoomButton), isNear(Color{0, 170, 0}));
    // The scale follows the finger's distance from the middle, relative to where the button was.
    // It is held between 0.5 and 1.5, so a reach of 2.0 gives 1.5 and 0.33 gives 0.5.
    for (const auto& [reach, scale] : {std::pair{1.2, 1.2}, {2.0, 1.5}, {0.33, 0.5}}) {
        move(middle + toZoomButton * reach);
        EXPECT_NEAR(sticker->getScale(), scale, 0.01);
    }
    // The finger goes from the lower right to the upper right at an unchanged distance. That is a
    // quarter turn against the clock, and rotation counts clockwise, hence -90.
    move(middle + Vec2(120, 120));
    up();
    EXPECT_NEAR(sticker->getRotation(), -90, 0.01);
    EXPECT_THAT(pixelAt(middle + Vec2(120, 120)), isNear(green));

    // Another eighth of a turn, from -90 to -135. A distance of 170 is about 120 times the root of
    // 2, so the scale hardly changes.
    drag(middle + Vec2(120, 120), middle + Vec2(0, 170));
    EXPECT_NEAR(sticker->getRotation(), -135, 0.01);
    EXPECT_EQ(sticker->getPosition(), middle);
}

TEST_F(ComponentDecorationTest, ADragSkipsTheStepsThatWouldLeaveTheArea)
{
    editor->setMoveArea({400, 300, 150, 100});
    down(middle);
    move(middle + Vec2(50, 0));
    // The area spans x from 400 to 550. The step to 530 was allowed, this one to 580 is skipped
    // whole.
    move(middle + Vec2(100, 0));
    EXPECT_THAT(sticker->getPosition(), isNear(middle + Vec2(50, 0)));
    // Steps are measured from the finger's last place, even if that step was skipped. From (100,
    // 0) to (90, 30) is (-10, 30), so the sticker goes from 50 to 40 and up by 30.
    move(middle + Vec2(90, 30));
    EXPECT_THAT(sticker->getPosition(), isNear(middle + Vec2(40, 30)));
}

TEST_F(ComponentDecorationTest, TheFrameHidesWhenIdleOrTouchedBesideAndReturnsOnATouch)
{
    // The frame disappears after somewhere between 1.5 and 2.1 seconds without a touch.
    wait(1.5);
    EXPECT_TRUE(showsFrame());
    wait(0.6);
    EXPECT_FALSE(showsFrame());

    editor->setEnabled(false);
    tap(middle);
    editor->setEnabled(true);
    // A tap on the frame, outside the sticker's own picture, does not select it.
    tap(middle + Vec2(0, 110));
    EXPECT_EQ(selections, 0);

    tap(middle);
    tap(middle);
    // The second tap finds the sticker already selected and does not report it again.
    EXPECT_EQ(selections, 1);
    EXPECT_TRUE(showsFrame());

    int touchesBelow = 0;
    // Counts the touches that the editor lets through. The one on the sticker is swallowed, the
    // one beside it passes and hides the frame.
    stage()->listen<TouchListener>()->onBegan = [&](const Touch&) { return ++touchesBelow > 0; };
    tap(middle);
    tap({50, 50});
    EXPECT_EQ(touchesBelow, 1);
    EXPECT_FALSE(showsFrame());
}

TEST_F(ComponentDecorationTest, OnlyAReleaseOnTheDeleteButtonDeletes)
{
    // Neither sliding off the button nor a cancelled touch deletes, and the button is back to its
    // full colour afterwards.
    drag(deleteButton, middle);
    down(deleteButton);
    cancel();
    EXPECT_EQ(deletions, 0);
    EXPECT_THAT(pixelAt(deleteButton), isNear(red));

    tap(deleteButton);
    wait(3);
    EXPECT_EQ(deletions, 1);
    EXPECT_FALSE(sticker);
    EXPECT_FALSE(editor);
}

TEST_F(ComponentDecorationTest, ADetachedEditorHearsNothingAndTakesItsFrameWhenItGoes)
{
    // Keeps the removed editor alive while the finger is still down, to show that it no longer
    // moves the sticker. Letting go of this last reference must take the frame away.
    Ref<ComponentDecoration> kept = editor.get();
    down(middle);
    sticker->removeComponent(kept);
    carryAndDrop({100, 100});
    kept = nullptr;
    EXPECT_EQ(sticker->getPosition(), middle);
    EXPECT_FALSE(showsFrame());
}

TEST_F(ComponentDecorationTest, StartReportsAMissingOwnerOrPicture)
{
    create<ComponentDecoration>()->start();
    EXPECT_THAT(takeFaults(), Contains(HasSubstr("* ComponentDecoration: 请将组件添加到一个节点上! *")));
    sticker->attach<ComponentDecoration>()->start();
    EXPECT_THAT(takeFaults(), Contains(HasSubstr("* ComponentDecoration: 请先设置ui! *")));
}

TEST_F(ComponentDecorationTest, ThePackagedFrameAndButtonsCanBeUsed)
{
    sticker->removeFromParent();
    stage()->add<Sprite>(middle, 0, "ui/choose/bg.png");
    auto* flower = stage()->add<Sprite>(middle, 0, "loading2/0.png");
    auto* handles = flower->attach<ComponentDecoration>();
    handles->setFrame("ui/frame.png");
    handles->setZoomButtonTexture("ui/btn_scale.png");
    handles->setDeleteButtonTexture("ui/btn_delete.png");
    handles->start();
    // The finger moves from about 130 to about 233 away from the middle. That would scale by 1.79,
    // so the upper limit of 1.5 applies.
    drag(middle + Vec2(92, -92), middle + Vec2(200, -120));
    EXPECT_EQ(flower->getScale(), 1.5);
    saveScreenshot("sticker_editing");
}

} // namespace
} // namespace game
