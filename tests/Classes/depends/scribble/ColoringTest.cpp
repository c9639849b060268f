/*
 * Checks pages that are coloured one region at a time. A template picture decides which pixels
 * belong together, the paint goes to a canvas, and the line picture is drawn over it. Tests
 * therefore look in two places: paintAt and countPainted read the canvas alone, while pixelAt
 * reads the finished screen. A line-art page gets its template from a pattern that is filled in
 * the background, so it needs a frame before it can colour.
 */
#include "depends/component/scribble/coloring/ColoringLineFrameTouchNode.h"
#include "depends/component/scribble/coloring/ColoringTouchNode.h"
#include "tests/Classes/depends/scribble/PaintingTest.h"

namespace game {
namespace {

class ColoringTest : public PaintingTest {
public:
    /// A green and a blue room, parted by a black wall, in a white yard.
    template <class Page = ColoringNode>
    Page* addPage()
    {
        // Green covers x 10 to 49 and blue 51 to 90, 40 columns each, with the wall at 50. All
        // three are 41 rows high, from y 10 to 50.
        makePicture("rooms.png", drawn(extent, [](int x, int y) {
                        if (x < 10 || x > 90 || y < 10 || y > 50)
                            return colors::white;
                        return x < 50 ? green : x == 50 ? colors::black : blue;
                    }));
        auto* page = stage()->add<Page>(corner, 0, "rooms.png", "lines.png");
        page->setStartColor(red);
        return page;
    }
};

TEST_F(ColoringTest, FillsOneRegionUnderTheLinesButNotTwiceInARow)
{
    auto* page = addPage();
    EXPECT_TRUE(page->coloring(at(20, 20)));
    EXPECT_EQ(countPainted(page), 40 * 41);
    EXPECT_EQ(pixelAt(at(45, 45)), red);
    // Column 10 belongs to the green room and has been painted, but the black line lies on top of
    // it.
    EXPECT_EQ(pixelAt(at(10.5, 30)), colors::black);

    page->setStartColor(blue);
    // The region coloured last is refused even in a new colour. Colouring another region in
    // between, as done below, makes it available again.
    EXPECT_FALSE(page->coloring(at(30, 30)));
    EXPECT_FALSE(page->coloring(at(101, 30)));
    EXPECT_EQ(paintAt(page, 30, 30), red);
    EXPECT_TRUE(page->coloring(at(70, 30)));
    EXPECT_TRUE(page->coloring(at(30, 30)));
    EXPECT_EQ(paintAt(page, 30, 30), blue);

    page->reset();
    EXPECT_EQ(paintAt(page, 30, 30), colors::white);
}

TEST_F(ColoringTest, BlackIsColouredOnlyOnRequest)
{
    auto* page = addPage();
    EXPECT_FALSE(page->coloring(at(50.5, 30)));
    page->drawLineFrame();
    // The wall is one column wide and 41 rows high.
    EXPECT_EQ(countPainted(page), 41);

    page->coloring(at(20, 20));
    page->getCanvas()->clear();
    EXPECT_TRUE(page->coloring(at(50.5, 30)));
    EXPECT_EQ(countPainted(page), 0);
}

TEST_F(ColoringTest, GradientsRunToBlackAcrossTheRegionsBox)
{
    struct Case {
        ColoringNode::ColoringMode mode;
        int topLeft, topRight, bottomLeft, bottomRight;
    };
    // The samples lie about a quarter and three quarters of the way across the blue room. Red
    // falls from 255 to 0, giving 255 * 0.75 = 191 and 255 * 0.25 = 64. The third mode averages
    // both directions, hence 128 in the mixed corners. The margin of 8 covers samples that are not
    // exactly at the quarters.
    for (const Case& tried : {Case{ColoringNode::kColorModelSmoothH, 191, 64, 191, 64},
                              {ColoringNode::kColorModelSmoothV, 191, 191, 64, 64},
                              {ColoringNode::kColorModelSmoothP, 191, 128, 128, 64}}) {
        // A new page for each case, because the same region would be refused twice in a row.
        auto* page = addPage();
        page->setColoringMode(tried.mode);
        page->coloring(at(70, 30));
        EXPECT_NEAR(paintAt(page, 60, 40).r, tried.topLeft, 8) << tried.mode;
        EXPECT_NEAR(paintAt(page, 80, 40).r, tried.topRight, 8) << tried.mode;
        EXPECT_NEAR(paintAt(page, 60, 20).r, tried.bottomLeft, 8) << tried.mode;
        EXPECT_NEAR(paintAt(page, 80, 20).r, tried.bottomRight, 8) << tried.mode;
    }
}

TEST_F(ColoringTest, TheTouchPageSwallowsExactlyTheTouchesThatColour)
{
    const int& unswallowed = countUnswallowedTouches();
    auto* page = addPage<ColoringTouchNode>();
    page->setIgnoreOutOfLineframe(true);
    for (const Vec2 point : {at(5, 30), at(150, 30), at(30, 30), at(30, 30)})
        tap(point);
    // The yard is ignored, the second point is off the page, the third colours and is swallowed,
    // and the fourth repeats its region: three pass through.
    EXPECT_EQ(unswallowed, 3);
    EXPECT_EQ(countPainted(page), 40 * 41);

    page->setIgnoreOutOfLineframe(false);
    tap(at(5, 30));
    // The yard runs all the way round the rooms, so a tap at its left edge also paints the top
    // right.
    EXPECT_EQ(paintAt(page, 95, 55), red);
}

TEST_F(ColoringTest, ALineArtPageColoursOnceItsPatternIsFilled)
{
    auto* page = stage()->add<ColoringLineFrameTouchNode>(corner, 0, "lines.png");
    page->setStartColor(red);
    page->setPattern("lines.png", 0);
    // The pattern is still being filled and has no regions to offer yet.
    EXPECT_FALSE(page->coloring(at(70, 30)));
    EXPECT_FALSE(page->insideLineframe(at(70, 30)));
    frame();
    EXPECT_TRUE(page->insideLineframe(at(70, 30)));
    tap(at(70, 30));
    EXPECT_EQ(pixelAt(at(85, 45)), red);
    // Here the lines themselves bound the region, so it is x 51 to 89 by y 11 to 49, without the
    // walls.
    EXPECT_EQ(countPainted(page), 39 * 39);
}

TEST_F(ColoringTest, ThereIsNoPageWithoutATemplate)
{
    EXPECT_EQ(create<ColoringTouchNode>("missing.png", "lines.png"), nullptr);
    EXPECT_THAT(takeFaults(), Contains(HasSubstr("missing.png")));
}

} // namespace
} // namespace game
