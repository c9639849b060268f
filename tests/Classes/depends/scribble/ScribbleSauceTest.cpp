/*
 * Drives a ScribbleSauce with simulated touches and checks the painted pixels, the reported touch
 * phases and the saved picture. The fixture sets brush, colour and callback before a test begins,
 * and stroke() supplies the standard horizontal line.
 */
#include "depends/component/scribble/ScribbleSauce.h"

#include "engine/graphics/TextureCache.h"
#include "engine/storage/Files.h"
#include "tests/Classes/depends/scribble/PaintingTest.h"

#include <fstream>

namespace game {
namespace {

class ScribbleSauceTest : public PaintingTest {
public:
    using enum ScribbleSauce::touchType;

    ScribbleSauceTest()
    {
        sauce->setBrush(textures().get("brush.png"));
        sauce->setDrawColor(blue);
        sauce->setDrawing(true);
        sauce->touchCallback = [this](const Touch&, ScribbleSauce::touchType phase) { phases.push_back(phase); };
    }

    void stroke()
    {
        down(at(20, 40));
        move(at(60, 40));
        up();
    }

    ScribbleSauce* sauce = stage()->add<ScribbleSauce>(corner, 0, extent);
    std::vector<ScribbleSauce::touchType> phases;
};

TEST_F(ScribbleSauceTest, AFingerDrawsInTheDrawColourAndIsNotSwallowed)
{
    // Held by reference because the touches come later; a copy would keep the count from before
    // the stroke.
    const int& unswallowed = countUnswallowedTouches();
    stroke();
    EXPECT_EQ(pixelAt(at(40, 48)), blue);
    // The 40 units of travel plus the brush's 20 give 60 columns; the stroke comes to one less, 20
    // rows high.
    EXPECT_EQ(countPainted(sauce), 59 * 20);
    EXPECT_THAT(phases, ElementsAre(Began, Moved, Ended));
    EXPECT_EQ(unswallowed, 1);

    sauce->reset();
    EXPECT_EQ(countPainted(sauce), 0);
}

TEST_F(ScribbleSauceTest, ItsSwitchesSilenceMovesOrWholeTouches)
{
    sauce->setDrawing(false);
    stroke();
    down(at(20, 40));
    cancel();
    sauce->setDrawing(true);
    // Drawing is back on here, so the silence of the last stroke is due to this switch alone.
    sauce->setEnabel(0);
    stroke();
    EXPECT_THAT(phases, ElementsAre(Began, Ended, Began, Cancelled));
    EXPECT_EQ(countPainted(sauce), 0);
}

TEST_F(ScribbleSauceTest, TheBrushScaleAppliesToTouchesOnly)
{
    sauce->setBrushScale(0.5);
    tap(at(20, 30));
    EXPECT_EQ(countPainted(sauce), 0);
    sauce->setTouchBeginEnable(true);
    tap(at(20, 30));
    // Half of the 20 by 20 brush leaves 10 * 10 = 100. paint() below ignores the scale and adds
    // 400, far enough away not to overlap.
    EXPECT_EQ(countPainted(sauce), 100);
    sauce->paint(at(70, 30));
    EXPECT_EQ(countPainted(sauce), 100 + 400);
}

TEST_F(ScribbleSauceTest, SavesWhatIsSeenAndReportsAFailure)
{
    std::vector<std::string> paths;
    const auto note = [&](RenderTexture*, const std::string& path) { paths.push_back(path); };
    stroke();
    EXPECT_TRUE(sauce->saveScribble("drawing.png", note));
    // The temporary stream closes at the end of this line, leaving a plain file where the next
    // save needs a folder.
    std::ofstream(files::getWritablePath() + "blocked") << "a file where a folder is needed";
    EXPECT_FALSE(sauce->saveScribble("blocked/drawing.png", note));

    ASSERT_THAT(paths, ElementsAre(files::getWritablePath() + "drawing.png", ""));
    const Image saved = Image::load(paths[0]);
    EXPECT_EQ(saved.getSize(), extent);
    EXPECT_EQ(ScribbleUtil::getColor(saved, {40, 48}), blue);
    EXPECT_EQ(ScribbleUtil::getColor(saved, {40, 12}), blank);
}

} // namespace
} // namespace game
