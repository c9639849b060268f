/*
 * Checks buttons, menus, scroll views and layouts loaded from files by playing fingers on the
 * stage and looking at pixels, positions and callbacks. The button and scroll view fixtures set up
 * their widget before each test, so the tests hold little more than gestures and results. A touch
 * goes to the topmost widget that takes it, which then follows that finger until it lifts.
 * Gestures and waits advance time, which lets glides, springs and timelines play out.
 */
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

using enum TouchPhase;
constexpr Color red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};

// The members depend on their order: the holder has to exist before the button is added to it. The
// button covers x and y from 70 to 130.
struct ButtonTest : StageTest {
    ButtonTest()
    {
        button->onTouch = [this](Widget*, TouchPhase phase) { phases.push_back(phase); };
    }

    Node* holder = stage()->add<Node>({0, 0}, 1);
    Button* button =
        holder->add<Button>({100, 100}, 0, makePicture("up.png", {60, 60}, red),
                            makePicture("down.png", {60, 60}, green), makePicture("dull.png", {60, 60}, blue));
    std::vector<TouchPhase> phases;
};

TEST_F(ButtonTest, SwallowsOneFingerAndReportsAReleaseOutsideAsCancelled)
{
    int reachedBelow = 0;
    // Counts touches that get past the button and returns false, so it claims none of them.
    stage()->listen<TouchListener>()->onBegan = [&](const Touch&) { return ++reachedBelow, false; };
    tap({100, 100});
    EXPECT_EQ(reachedBelow, 0);

    down({100, 100});
    EXPECT_EQ(pixelAt({100, 100}), green);
    // A second finger, while the first is held, must neither press again nor release, so it adds
    // nothing to the phases.
    tap({110, 100}, 1);
    // Outside the button the normal picture returns, and lifting the finger there ends in
    // Cancelled instead of Ended.
    move({200, 100});
    EXPECT_EQ(pixelAt({100, 100}), red);
    up();
    EXPECT_THAT(phases, ElementsAre(Began, Ended, Began, Moved, Cancelled));
}

TEST_F(ButtonTest, TakesNoTouchWhenHiddenDisabledOrAtScaleZero)
{
    // Hides the button through its parent; its own visibility stays on.
    holder->setVisible(false);
    tap({100, 100});
    holder->setVisible(true);
    button->setEnabled(false);
    tap({100, 100});
    button->setEnabled(true);
    button->setScale(0);
    tap({100, 100});
    EXPECT_THAT(phases, IsEmpty());
}

TEST_F(ButtonTest, NotBrightOnlyChangesThePicture)
{
    // Unlike disabling, this leaves touches working and swaps the picture alone.
    button->setBright(false);
    EXPECT_EQ(pixelAt({100, 100}), blue);
    tap({100, 100});
    EXPECT_THAT(phases, ElementsAre(Began, Ended));
}

TEST_F(ButtonTest, MayRemoveItsWholeFamilyWhenClicked)
{
    const Weak<Node> watched = button;
    // Destroys the button while its own callback runs, so whatever calls onClick has to keep the
    // button alive until the call returns.
    button->onClick = [this] { holder->removeFromParent(); };
    tap({100, 100});
    EXPECT_FALSE(watched);
}

TEST_F(ButtonTest, AMenuItemIsAsLargeAsItsLabel)
{
    int chosen = 0;
    auto* label = create<Label>("Play", "fonts/Marker Felt.ttf", 50);
    auto* menu = stage()->add<Menu>({0, 0}, 0);
    // The number is set on the item that add returns, before any tap, and the callback reads it
    // from the item it is given.
    menu->add<MenuItem>({400, 300}, 0, label, [&](MenuItem* item) { chosen += item->userData; })->userData = 3;
    // The item is centred on x 400, so half the label's width away is its edge. This tap lands 2
    // points inside and counts 3; the next lands 2 outside and counts nothing.
    tap({400 + label->getContentSize().width / 2 - 2, 300});
    tap({400 + label->getContentSize().width / 2 + 2, 300});
    EXPECT_EQ(chosen, 3);
}

// The view covers x 100 to 500 and y 100 to 200, over content 3000 wide, so the inner container
// can move left by 2600. The strip is twice as high as the view.
struct ScrollViewTest : StageTest {
    ScrollViewTest()
    {
        view->setDirection(ScrollDirection::Horizontal);
        view->setContentSize({400, 100});
        view->setInnerContainerSize({3000, 100});
        view->getInnerContainer()->add<ImageView>({1500, 50}, 0, makePicture("strip.png", {3000, 200}, red));
    }

    double offset() const { return view->getInnerContainerPosition().x; }

    ScrollView* view = stage()->add<ScrollView>({100, 100}, 0);
};

TEST_F(ScrollViewTest, ClipsItsContentAndFollowsAFingerThatIsOnAnImage)
{
    EXPECT_EQ(pixelAt({495, 150}), red);
    EXPECT_EQ(pixelAt({505, 150}), colors::black);
    // The finger goes 150 left and 40 up, but a horizontal view drops the vertical part. It starts
    // on an image, which must not keep the touch from the view.
    drag({400, 150}, {250, 190});
    wait(1);
    EXPECT_THAT(view->getInnerContainerPosition(), isNear(Vec2(-150, 0)));
}

TEST_F(ScrollViewTest, GlidesOnAfterAFlickUntilItRestsOrIsCaught)
{
    swipe({400, 150}, {-60, 0});
    wait(3);
    const double resting = offset();
    EXPECT_LT(resting, -200);
    wait(1);
    // Compared exactly, since a view at rest may not creep.
    EXPECT_EQ(offset(), resting);

    swipe({400, 150}, {-60, 0});
    // Touching the view while it glides stops it at once, and it stays there as long as the finger
    // does.
    down({300, 150});
    const double caught = offset();
    wait(1);
    EXPECT_EQ(offset(), caught);
}

TEST_F(ScrollViewTest, PassesAnEndOnlyWithBounceAndThenSpringsBack)
{
    for (const bool bounce : {false, true}) {
        view->setBounceEnabled(bounce);
        down({200, 150});
        // Pulls right by 200 points at the left end, where there is nothing more to show. With
        // bounce the content follows past the end; without, it stays put.
        move({400, 150}, 0.3);
        EXPECT_EQ(offset() > 50, bounce);
        up();
        wait(2);
        // The spring has to end on exactly 0, not merely close to it.
        EXPECT_EQ(offset(), 0);
    }
}

using LayoutTest = StageTest;

TEST_F(LayoutTest, BuildsNamedWidgetsWithSoundsAndATimeline)
{
    // The form names this picture, so it has to exist before the form is loaded.
    makePicture("box.png", {40, 40});
    const Layout layout = Layout::load(makeFile("form.json", R"({
        "root": {"size": [200, 100], "children": [
            {"type": "checkBox", "name": "mute", "picture": "box.png", "selected": "box.png", "relative": [0.5, 0.5],
             "sound": "sound/sound1/choose.mp3"}]},
        "timeline": {"mute": [{"seconds": 0.5, "moveBy": [0, 30]}, {"seconds": 0.5, "scale": 2}]}})"),
                                       Layout::Encoding::Json);
    auto* box = layout.root->getChildByName<CheckBox>("mute");
    layout.root->setContentSize({600, 400});
    // Relative positions follow the new size: half of 600 by 400 puts the box at (300, 200), where
    // the size in the form would give (100, 50).
    Layout::arrange(layout.root);
    stage()->addChild(layout.root);
    layout.root->run(layout.timeline);
    wait(1.1);
    // The timeline finds the box by name and runs its steps in turn: up 30 to (300, 230), then
    // twice as large, so 80 by 80 around that point. It takes 1 second of the 1.1.
    EXPECT_THAT(box->getBoundingBox(), isNear(Rect(260, 190, 80, 80)));

    box->onToggle = [](CheckBox* sender, CheckBox::Event) {
        // The sound from the form is a component that carries the widget's own name.
        sender->getComponent<AudioComponent>("mute")->playEffect();
    };
    tap({300, 230});
    EXPECT_TRUE(box->isSelected());
    EXPECT_EQ(timesHeard("sound/sound1/choose.mp3"), 1);
}

TEST_F(LayoutTest, ReadsTheCompactFormAndReportsABrokenFile)
{
    const std::string compact = "\xa1\x64root\xa1\x64name\x63top";
    EXPECT_EQ(Layout::load(makeFile("whole.cbor", compact), Layout::Encoding::Compact).root->getName(), "top");
    // The first 9 bytes stop inside the word "name". A form that is cut short gives no root at
    // all, not a partial one, and the fault names the file.
    EXPECT_FALSE(Layout::load(makeFile("cut.cbor", compact.substr(0, 9)), Layout::Encoding::Compact).root);
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("cut.cbor")));
}

} // namespace
} // namespace engine
