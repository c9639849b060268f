/*
 * Tests the flood fills and the patterns built on them, which give every enclosed region of a line
 * drawing its own palette colour. The plain fills are compared with small text sketches. Patterns
 * can be filled on the main thread or in the background, but both report through the delegate in a
 * later frame. The fixture is that delegate and records progress and endings. Some cases check
 * that a fill survives awkward timing or too many regions.
 */
#include "depends/component/scribble/coloring/ColoringLineFrameNode.h"
#include "tests/Classes/depends/scribble/PaintingTest.h"

namespace game {
namespace {

constexpr Color paint{200, 0, 0};

/// '#' is a line, '+' a line that is all but opaque, '.' transparent and 'o' paint.
Image sketch(const std::vector<std::string>& rows)
{
    const std::map<char, Color> inks{{'#', colors::black}, {'+', {0, 0, 0, 254}}, {'.', {0, 0, 0, 0}}, {'o', paint}};
    // Text starts with the top row while drawn counts y from the bottom, hence the reversed index.
    // Rows must be equally long, and a character without an ink throws.
    return PaintingTest::drawn({rows[0].size(), rows.size()},
                               [&](int x, int y) { return inks.at(rows[rows.size() - 1 - y][x]); });
}

TEST(BoundaryFillTest, TheScanLineFillReachesAllOfItsRegionAndNoMore)
{
    struct Case {
        const char* about;
        int x, y, tolerance;
        std::vector<std::string> before, after;
    };
    // Seeds count y from the top. In the first case the fill spreads along row 1 and enters single
    // gaps above and below. A seed on a line fills the span to its left but not to its right.
    // Alpha 254 differs from the line colour by 1, so it is painted over at tolerance 0 and stops
    // the fill at tolerance 1. A seed that already has the paint colour ends the fill at once.
    const Case cases[] = {
        {"single pixels at a span's end", 0, 1, 0, {".#.#.", ".....", "####."}, {"o#o#o", "ooooo", "####o"}},
        {"a corner is closed", 0, 0, 0, {".#.", "#.."}, {"o#.", "#.."}},
        {"a seed on a line", 2, 0, 0, {"..#.."}, {"oo#.."}},
        {"a faint line", 0, 0, 0, {".+."}, {"ooo"}},
        {"a tolerated line", 0, 0, 1, {".+."}, {"o+."}},
        {"already painted", 0, 0, 0, {"oo", "oo", ".."}, {"oo", "oo", ".."}},
        {"a seed above the picture", 0, -1, 0, {".."}, {".."}},
    };
    for (const Case& tried : cases) {
        BoundaryFill picture(sketch(tried.before));
        picture.setBoundaryTolerance(tried.tolerance);
        picture.ScanLineSeedFill(tried.x, tried.y, paint, colors::black);
        EXPECT_EQ(picture.getPixels().getPixels(), sketch(tried.after).getPixels()) << tried.about;
    }
}

TEST(BoundaryFillTest, TheNeighbourFillPassesCornersAndTakesLargeRegions)
{
    BoundaryFill small(sketch({".##.", "#.#."}));
    // This fill also steps diagonally, from (0, 0) to (1, 1), where the scan-line fill would stop.
    small.boundarySeedFill(0, 0, paint, colors::black);
    EXPECT_EQ(small.getPixels().getPixels(), sketch({"o##.", "#o#."}).getPixels());

    // With 640000 connected pixels, one nested call per pixel could exhaust the stack.
    BoundaryFill large(Image(800, 800));
    large.boundarySeedFill(0, 0, paint, colors::black);
    EXPECT_TRUE(large.getPixels().getPixels() == Image(800, 800, paint).getPixels());
}

class PatternTest : public PaintingTest, public PatternLoadDelegate {
public:
    void loadPercent(Pattern*, double share) override { progress.push_back(share); }
    void loadEnded(Pattern*) override { ++endings; }

    std::vector<double> progress;
    int endings = 0;
};

TEST_F(PatternTest, AFillAtAWorldPointShowsOnceUploaded)
{
    auto* node = stage()->add<BoundaryFillNode>(corner, 0, "lines.png");
    node->fill(red, at(30, 30));
    // Far beyond the range of int; the point must count as outside without disturbing the first
    // fill.
    node->fill(red, at(1e20, 30));
    // The fill changes the pixels in memory, and the screen keeps the old picture until
    // updateImage.
    EXPECT_EQ(pixelAt(at(20, 20)), colors::black);
    node->updateImage();
    EXPECT_EQ(pixelAt(at(20, 20)), red);
    EXPECT_EQ(pixelAt(at(70, 20)), colors::black);
    EXPECT_EQ(pixelAt(at(95, 30)), colors::black);
}

TEST_F(PatternTest, RegionsTakeThePaletteFromTheBottomLeftOnEitherThread)
{
    for (const auto fill : {&Pattern::fillPattern, &Pattern::fillPatternAsync}) {
        auto* pattern = stage()->add<Pattern>(corner, 0, "lines.png");
        pattern->setDelegate(this);
        frames(2);
        EXPECT_EQ(progress.back(), 0);
        (pattern->*fill)();
        // Even the fill on the main thread does not report its end from within the call.
        EXPECT_EQ(endings, 0);
        frames(2);
        // Reset here, so that the second pass counts its own ending.
        EXPECT_EQ(std::exchange(endings, 0), 1);
        // Progress is the row index over the height, so the last report for 60 rows is 59 / 60 and
        // not 1.
        EXPECT_DOUBLE_EQ(progress.back(), 59.0 / 60);
        // The yard contains the bottom left pixel and gets the first colour. The rooms follow from
        // left to right, with red going up by 5.
        EXPECT_EQ(pixelAt(at(0.5, 59.5)), (Color{10, 10, 10}));
        EXPECT_EQ(pixelAt(at(30, 30)), (Color{15, 10, 10}));
        EXPECT_EQ(pixelAt(at(70, 30)), (Color{20, 10, 10}));
        pattern->removeFromParent();
    }
    EXPECT_EQ(timesLogged("pre fill number 3"), 2);
}

TEST_F(PatternTest, RunningOutOfColoursIsLoggedAndStillEnds)
{
    // Half of the 250000 pixels are blank and touch each other at corners only, so there are
    // 125000 regions, more than the 117649 colours the log reports.
    makePicture("checks.png", drawn({500, 500}, [](int x, int y) { return (x + y) % 2 ? colors::black : blank; }));
    auto* pattern = stage()->add<Pattern>(corner, 0, "checks.png");
    pattern->setDelegate(this);
    pattern->fillPatternAsync();
    frame();
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(timesLogged("more regions than there are colours"), 1);
    EXPECT_EQ(timesLogged("pre fill number 117649"), 1);
    EXPECT_THAT(pattern->getPixels().getPixels(), Contains(Pattern::_patternEndColor));
}

TEST_F(PatternTest, TheMainThreadMayUseAndAbandonAPatternThatIsBeingFilled)
{
    // Large enough for the fill to be still running while the main thread goes on.
    makePicture("page.png", Size(900, 900), blank);
    Ref<ColoringLineFrameNode> owner = create<ColoringLineFrameNode>("page.png");
    owner->setDelegate(this);
    owner->setPattern("page.png", 0);
    const Weak<Pattern> pattern = owner->getPatternNode();
    pattern->fillPatternAsync();
    pattern->setPosition({5, 5});
    pattern->setPixelColor(1, 1, red);
    // The main thread reads its own blank pixel, not what the worker has painted so far.
    EXPECT_EQ(pattern->getPixelColor(2, 2), blank);
    owner = nullptr;
    drainReleasePool();
    // The owner is gone, but the running work must keep the pattern alive, or the worker would
    // write to freed memory.
    ASSERT_NE(pattern.get(), nullptr);

    while (pattern) // unlike `frame`, this does not wait for the workers
        device.getRuntime().advance();
    // setPattern had already started a fill, so the explicit call makes it two.
    EXPECT_EQ(timesLogged("pre fill number 1"), 2);
    // Once the owner has been dropped, its delegate is not told about the end.
    EXPECT_EQ(endings, 0);
}

} // namespace
} // namespace game
