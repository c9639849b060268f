/*
 * Drives a ring of six coloured items with simulated fingers and checks its travel, its callbacks
 * and its pixels. The fixture overrides frame, so each frame stepped by a move or a wait also
 * compares the visible items with the place of the first one and records how far the ring went.
 * Tests read those steps with takeTravel and the callback names with takeReports; both empty the
 * list they read, so the next reading starts afresh.
 */
#include "component/makeComponent/basicComponent/ComponentCycleScroll.h"
#include "depends/Notifications.h"
#include "tests/support/StageTest.h"

#include <cmath>
#include <numeric>
#include <random>

namespace game {
namespace {

/// Six items 100 points wide, 120 apart, in a view 520 long: the tightest ring in the game.
struct EndlessListTest : StageTest {
    // The view reaches from x 220 to 740 on the stage. The first item starts at place 60, the
    // second at 180, which is x 400; after 720 points the ring looks as it did before.
    static constexpr double margin = 120, length = 520, round = 6 * margin;
    static constexpr Vec2 middle{480, 320}, secondItem{400, 320};

    EndlessListTest()
    {
        list->setCycleScrollSize({length, 110});
        list->setMargin(margin);
        for (int tag = 0; tag < 6; ++tag) {
            items.push_back(create<ImageView>(makePicture(formatted("item%d.png", tag), {100, 100}, colorOf(tag))));
            items.back()->setTag(tag);
            list->pushCustomItem(items.back());
        }
        list->onItemClicked = recorder("clicked");
        list->onItemMoveEnded = recorder("dropped");
        list->onItemMoveBegan = [this](Widget* item, const Touch& touch) {
            recorder("pulled")(item, touch);
            return allowsPulling;
        };
        list->start();
    }

    static Color colorOf(int tag) { return {static_cast<std::uint8_t>(40 * tag), 200, 0}; }

    Callback<void(Widget*, const Touch&)> recorder(const std::string& what)
    {
        return [this, what](Widget* item, const Touch&) { reports.push_back(what + std::to_string(item->getTag())); };
    }

    /// From the view's left or lower end.
    double placeOf(const Node* item) const
    {
        const Vec2 offset = item->getAnchorInWorld() - middle;
        return (vertical ? offset.y : offset.x) + length / 2;
    }

    /// Every frame of every test has to show the ring in order and without a gap.
    void frame() override
    {
        StageTest::frame();
        const double first = placeOf(items.front());
        // An item sent round to the other end jumps by 720 points, and the remainder takes that
        // jump out: from -50 to 660 is 710, recorded as -10. This holds while the ring moves less
        // than 360 points in a frame.
        steps.push_back(std::remainder(first - std::exchange(lastPlace, first), round));
        // Looks two rounds to either side of the first item, as that one may be anywhere in the
        // ring; the 12 added below keeps the index from going negative.
        for (int slot = -12; slot < 12; ++slot)
            if (const double place = first + slot * margin; place > -50 && place < length + 50) {
                ASSERT_NEAR(placeOf(items[(slot + 12) % 6]), place, 1e-6);
            }
    }

    double takeTravel()
    {
        const std::vector<double> taken = std::exchange(steps, {});
        return std::accumulate(taken.begin(), taken.end(), 0.0);
    }

    std::vector<std::string> takeReports() { return std::exchange(reports, {}); }

    Node* holder = stage()->add<Node>(middle, 0);
    ComponentCycleScroll* list = holder->attach<ComponentCycleScroll>();
    std::vector<Widget*> items;
    std::vector<std::string> reports;
    std::vector<double> steps;
    double lastPlace = margin / 2;
    bool vertical = false;
    bool allowsPulling = true;
};

TEST_F(EndlessListTest, ShowsItsItemsFromTheStartAndClipsThem)
{
    EXPECT_EQ(pixelAt({280, 320}), colorOf(0));
    // Item 4 covers x 710 to 810 but the view ends at 740, so its colour shows at 735 and not at
    // 745.
    EXPECT_EQ(pixelAt({735, 320}), colorOf(4));
    EXPECT_EQ(pixelAt({745, 320}), pixelAt({10, 10}));
    drag(middle, middle + Vec2(margin, 0));
    EXPECT_EQ(pixelAt({280, 320}), colorOf(5));
}

TEST_F(EndlessListTest, FollowsTheFingerExactlyAndStaysWhereItRested)
{
    down(middle);
    for (const double step : {10.0, 0.25, -3.5, 300.0, -340.0, 0.0}) {
        move(getFingerPlace() + Vec2(step, 0));
        EXPECT_NEAR(steps.back(), step, 1e-6);
    }
    // Resting before the lift is what keeps the list from gliding on.
    wait(0.15);
    steps.clear();
    up();
    wait(1);
    EXPECT_EQ(takeTravel(), 0);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(EndlessListTest, GlidesOnAtTheFingersSpeedAndSlowsEvenlyToRest)
{
    down({700, 320});
    // 300 points in a quarter of a second are 20 in a frame at 60 frames a second, the speed the
    // glide has to start with.
    move({400, 320}, 0.25);
    steps.clear();
    up();
    wait(2);
    EXPECT_NEAR(steps.front(), -20, 1);
    // Steps to the left are negative, so slowing down means rising towards 0, by less than 1.5
    // points a frame.
    for (std::size_t index = 1; index < steps.size(); ++index)
        ASSERT_THAT(steps[index] - steps[index - 1], testing::AllOf(testing::Ge(0), testing::Lt(1.5)));
    EXPECT_EQ(steps.back(), 0);
    EXPECT_LT(takeTravel(), -2 * margin);
}

TEST_F(EndlessListTest, ATouchOnTheGlidingListOnlyStopsIt)
{
    swipe(middle, {-200, 0});
    steps.clear();
    tap(middle);
    wait(0.4);
    EXPECT_EQ(takeTravel(), 0);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(EndlessListTest, RollsInEvenlyWhateverAFingerDoesAndCanBeSwipedAfterwards)
{
    int arrivals = 0;
    list->scrollBy(1, {1200, 0}, [&] { ++arrivals; });
    // This drag falls in the middle of the roll and must not disturb it; the same drag afterwards
    // moves the list its full 180 points.
    drag(middle, {300, 320});
    ASSERT_TRUE(waitUntil([&] { return arrivals == 1; }));
    EXPECT_THAT(steps, testing::Each(DoubleNear(20, 1e-6)));
    EXPECT_NEAR(takeTravel(), 1200, 1e-6);
    drag(middle, {300, 320});
    EXPECT_NEAR(takeTravel(), -180, 1e-6);
}

TEST_F(EndlessListTest, TellsTapsSwipesAndPullsApart)
{
    // Offsets are from the start of the touch. Travel of 14 points still clicks, 15 does not; a
    // movement mainly downwards pulls the item, unless the list has begun to scroll, as in the
    // fifth row; in the sixth the pull is refused and the finger comes back near enough to click.
    const struct {
        std::vector<Vec2> way;
        bool allowed;
        std::vector<std::string> expected;
    } gestures[] = {
        {{{14, 0}}, true, {"clicked1"}},          {{{15, 0}}, true, {}},
        {{{0, 14}}, true, {"clicked1"}},          {{{5, -7}, {200, -200}}, true, {"pulled1", "dropped1"}},
        {{{21, 0}, {0, -100}, {0, 0}}, true, {}}, {{{0, -7}, {100, -100}, {0, -10}}, false, {"pulled1", "clicked1"}},
    };
    for (const auto& gesture : gestures) {
        allowsPulling = gesture.allowed;
        const Vec2 start = items[1]->getAnchorInWorld();
        down(start);
        for (const Vec2 offset : gesture.way)
            move(start + offset);
        wait(0.15);
        up();
        wait(0.4);
        EXPECT_EQ(takeReports(), gesture.expected);
    }
    // Only the first two rows leave the list displaced; the fifth scrolls and comes back.
    EXPECT_NEAR(takeTravel(), 14 + 15, 1e-6) << "a pull must not scroll";
}

TEST_F(EndlessListTest, WorksUpright)
{
    vertical = true;
    list->setCycleScrollDirection(ScrollDirection::Vertical);
    list->setCycleScrollSize({110, length});
    list->setItemMoveDirection(ComponentCycleScroll::kItemMoveRight);
    list->start();
    // Two items' distance upwards brings item 4 to y 120 and item 5 to y 240.
    drag(middle, middle + Vec2(0, 2 * margin));
    wait(0.4);
    tap({480, 120});
    drag({480, 240}, {700, 240});
    EXPECT_THAT(reports, ElementsAre("clicked4", "pulled5", "dropped5"));
}

TEST_F(EndlessListTest, TakesNoTapOnWhatCannotBeSeenOrIsCovered)
{
    tap({760, 320});
    holder->setVisible(false);
    tap(secondItem);
    holder->setVisible(true);
    events().post(notifications::ignoreAllTouch);
    tap(secondItem);
    events().post(notifications::cancelIgnoreAllTouch);
    down(secondItem);
    events().post(notifications::ignoreTouchOnce);
    up();
    EXPECT_THAT(reports, IsEmpty());
    tap(secondItem);
    EXPECT_THAT(reports, ElementsAre("clicked1"));
}

TEST_F(EndlessListTest, APulledItemKeepsItsFingerAndIsAlwaysPutDown)
{
    down(secondItem);
    move({400, 100}, 0.2);
    tap({520, 320}, 1);
    EXPECT_THAT(takeReports(), ElementsAre("pulled1"));
    // Enough to kill a click, but a pulled item must still be reported as dropped.
    events().post(notifications::ignoreTouchOnce);
    up();
    EXPECT_THAT(takeReports(), ElementsAre("dropped1"));

    down(secondItem, 1); // a resting thumb
    tap({520, 320});
    up(1);
    EXPECT_THAT(takeReports(), ElementsAre("clicked2"));
}

TEST_F(EndlessListTest, SurvivesAHandfulOfWildFingers)
{
    std::mt19937 random(7);
    const auto somewhere = [&] { return Vec2{200 + random() % 560, 250 + random() % 140}; };
    for (int deed = 0; deed < 3000; ++deed) {
        const int finger = static_cast<int>(random() % 3);
        const std::function<void()> deeds[] = {[&] { down(somewhere(), finger); },
                                               [&] { move(somewhere(), 0.05, finger); },
                                               [&] { move(getFingerPlace(finger) - Vec2(0, 30), 0.05, finger); },
                                               [&] { up(finger); },
                                               [&] { cancel(finger); },
                                               [&] { wait(0.4); }};
        deeds[random() % std::size(deeds)]();
    }
    // Ends any touch still down, so that each pull has had its drop before they are counted.
    events().cancelTouches();
    wait(3);
    const auto countOf = [&](const char* what) {
        return std::ranges::count_if(reports, [&](const std::string& report) { return report.starts_with(what); });
    };
    EXPECT_GT(countOf("pulled"), 0);
    EXPECT_EQ(countOf("pulled"), countOf("dropped"));
    steps.clear();
    drag(middle, {300, 320});
    EXPECT_NEAR(takeTravel(), -180, 1e-6);
}

} // namespace
} // namespace game
