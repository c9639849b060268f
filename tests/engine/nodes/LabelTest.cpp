/*
 * Checks a text label by the pixels it leaves on screen as well as by the lines and sizes it
 * reports. The fixture's two helpers each take a fresh screenshot, so a change to a label shows in
 * the next call. One finds where the ink is, in points, which keeps results comparable across
 * window sizes; the other measures how crisp the ink is, in pixels.
 */
#include "engine/nodes/Label.h"

#include "engine/graphics/Box.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

constexpr const char* font = "fonts/Marker Felt.ttf";

class LabelTest : public StageTest {
protected:
    /// In points: around the lit pixels that lie within `area`.
    Box inkIn(const Rect& area = director().getVisibleRect())
    {
        const Image screen = screenshot();
        // Stays empty when no pixel qualifies, which is how the tests recognise that nothing was
        // drawn.
        Box ink;
        for (int row = 0; row < screen.getHeight(); ++row)
            for (int column = 0; column < screen.getWidth(); ++column)
                if (screen.at(column, row).r > 100)
                    if (const Vec2 point = director().getView()->toPoints({column, row}); area.contains(point))
                        ink = ink.with(point);
        return ink;
    }

    /// Of the lit pixels, the share that is fully lit.
    double sharpness()
    {
        const Image screen = screenshot();
        const auto above = [&](int level) {
            return double(std::ranges::count_if(screen.getPixels(), [&](Color pixel) { return pixel.r > level; }));
        };
        // Softened edge pixels count in the divisor but not above it, so finer edges raise the
        // ratio. Something must be lit, or this is 0 divided by 0.
        return above(240) / above(15);
    }
};

TEST_F(LabelTest, WrapsWithinItsWidthAndFillsItsBox)
{
    auto* label = stage()->add<Label>({480, 320}, 0, "Would you like to make another lunch?", font, 30);
    const Size oneLine = label->getContentSize();
    label->setMaxLineWidth(310);
    EXPECT_EQ(label->getLines().size(), 2U);
    EXPECT_LE(label->getContentSize().width, 310);
    EXPECT_DOUBLE_EQ(label->getContentSize().height, 2 * oneLine.height);
    EXPECT_THAT(inkIn().toRect(), isNear(label->getBoundingBox(), 16));

    label->setText("");
    EXPECT_TRUE(inkIn().isEmpty());
}

TEST_F(LabelTest, LeavesNoWordAloneOnALine)
{
    auto* label = create<Label>("Are you sure you want to \nexit game?", font, 30);
    label->setMaxLineWidth(310);
    // The sentence breaks before "you", so that "to" has company on its line. The space ahead of
    // the written line break is kept.
    EXPECT_THAT(label->getLines(), ElementsAre("Are you sure", "you want to ", "exit game?"));
}

TEST_F(LabelTest, AlignsShortLines)
{
    auto* label = stage()->add<Label>({480, 320}, 0, "MMMMMMMMMM\nM", font, 30);
    // Two equally high lines centred on y 320 meet there, so an area that ends at 318 holds ink of
    // the second line alone.
    const Rect box = label->getBoundingBox(), secondLine{0, 0, 960, 318};
    EXPECT_NEAR(inkIn(secondLine).left, box.left(), 4);
    label->setAlignment(TextAlignment::Center);
    EXPECT_NEAR(inkIn(secondLine).toRect().middle().x, 480, 3);
    label->setAlignment(TextAlignment::Right);
    EXPECT_NEAR(inkIn(secondLine).right, box.right(), 4);
}

TEST_F(LabelTest, ALargerWindowShowsItInTheSamePlaceWithFinerEdges)
{
    stage()->add<Label>({480.3, 320.6}, 0, "Would you like to make another lunch?", font, 20);
    const Rect ink = inkIn().toRect();
    const double small = sharpness();
    device.resize({2208, 1472});
    EXPECT_THAT(inkIn().toRect(), isNear(ink, 2));
    EXPECT_GT(sharpness(), small + 0.15);
}

TEST_F(LabelTest, ABrokenFontIsLoggedAndShowsNothing)
{
    for (const std::string& path : {makeFile("broken.ttf", "no font"), std::string("absent.ttf")}) {
        EXPECT_EQ(stage()->add<Label>({480, 320}, 0, "Hello", path, 30)->getContentSize(), Size());
        EXPECT_TRUE(inkIn().isEmpty());
        // The second pass also expects exactly one fault, so takeFaults has to leave its list
        // empty.
        EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr(path)));
    }
}

} // namespace
} // namespace engine
