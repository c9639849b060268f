// What painting adds to a frame, with the game's own brushes and pictures. Each may cost three floors at most.

#include "bench/Stage.h"
#include "component/makeComponent/basicComponent/ComponentScribblePercent.h"
#include "depends/component/scribble/ScribbleNode.h"
#include "depends/component/scribble/ScribbleSauce.h"
#include "engine/graphics/TextureCache.h"

namespace bench {
namespace {

using namespace game;

constexpr const char* sauce = "res/Sandwich/3/bread_ketchup.png";
constexpr Vec2 middle{568, 320};
/// As far as a fast finger gets in one frame: 60 points.
constexpr Vec2 stroke{48, 36};

ScribbleNode* addBread(const Stage& stage)
{
    auto* bread = stage.getScene()->add<ScribbleNode>(middle, 0, 366, 242);
    bread->useTarget(sauce);
    bread->useBrush("res/solid_brush.png");
    return bread;
}

// Times the frame in which the meter runs. The dab of sauce before it belongs to the untimed
// preparation.
void coverageCheck(benchmark::State& state)
{
    Stage stage;
    ScribbleNode* bread = addBread(stage);
    bread->paint(sauce);
    auto* meter = bread->attach<ComponentScribblePercent>();
    meter->setScribbleTargetPath(sauce);
    meter->setIsScribbleBrushTypeEraser(false);
    meter->setCheckDuration(0);
    meter->start();
    stage.compareWithFloor(state, {"check", [&] { stage.device.advance(); }, [&] { bread->paint(middle); }});
    // The whole sauce picture was painted at the start, so a smaller share means that the meter
    // did not do the work that was timed.
    if (meter->getPercentComplete() < 0.99)
        state.SkipWithError("the sauce was not measured");
}

void paintingStroke(benchmark::State& state)
{
    Stage stage;
    ScribbleNode* bread = addBread(stage);
    // No preparation is given, so the default empty one is used, and each round paints the same
    // stroke over the last.
    stage.compareWithFloor(state, {"stroke", [&] { bread->paint(middle, middle + stroke); }});
}

void drawingStroke(benchmark::State& state)
{
    Stage stage;
    // The corner is at (568 - 197, 320 - 110) = (371, 210), which puts the stroke's start,
    // `middle`, at (197, 110) on the board.
    auto* board = stage.getScene()->add<ScribbleSauce>(middle - Vec2(197, 110), 0, Size(394, 221));
    board->setBrush(textures().get("res/hole_stencilsamllpen.png"));
    board->setDrawColor({255, 0, 0});
    board->setDrawing(true);
    // Ends the stroke of the round before, lets a frame pass and starts a new one at `middle`.
    // Without it the finger would already be at the end point, and every move after the first
    // would have no length.
    const auto putFingerDown = [&] {
        stage.device.touch(TouchPhase::Ended, {{0, middle + stroke}});
        stage.device.advance();
        stage.device.touch(TouchPhase::Began, {{0, middle}});
    };
    const auto moveFinger = [&] { stage.device.touch(TouchPhase::Moved, {{0, middle + stroke}}); };
    stage.compareWithFloor(state, {"stroke", moveFinger, putFingerDown});
    // Looks at the point where the strokes begin. Row 110 is the middle one of 221, whichever end
    // the rows are counted from.
    if (board->getCanvas()->readImage().at(197, 110).a == 0)
        state.SkipWithError("nothing was drawn");
}

// The fixed count gives each median 300 rounds to draw on.
BENCHMARK(coverageCheck)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(paintingStroke)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(drawingStroke)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
