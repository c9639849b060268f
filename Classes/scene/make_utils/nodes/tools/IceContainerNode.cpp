/*
 * Control runs one way: arrival asks for a tilt, the awaited pour clears the hint and tips the
 * tray, and the end of the tipping starts the cubes.
 */
#include "scene/make_utils/nodes/tools/IceContainerNode.h"

#include "depends/hints/TipsUIController.h"

namespace game {
namespace {

constexpr double pouringAngle = -16;

} // namespace

bool IceContainerNode::init()
{
    addMainPicture("res/snow_cone/3-6/ice_box2.png");
    // The lower row sits 43 down and 3 to the left, so column 1, row 1 lands at (140, 99).
    for (int column = 0; column < 6; ++column)
        for (int row = 0; row < 2; ++row)
            iceCubes.push_back(mainContent->add<Sprite>({75 + 68 * column - 3 * row, 142 - 43 * row}, 1,
                                                        "res/snow_cone/3-6/ice_box2_ice0.png"));
    return true;
}

void IceContainerNode::setPourWorldPoint(Vec2 point, const Callback<>& done)
{
    pourDoneCallback = done;
    letPlayerCarryTo(point, [this] { askForTilt(); });
}

void IceContainerNode::askForTilt()
{
    hints().showAccelerateTip(getParent(), getPosition() - Vec2(200, 0), false);
    awaitPour(pouringAngle, [this] {
        hints().removeAllTips();
        accelerateRotateDone();
    });
}

void IceContainerNode::accelerateRotateDone()
{
    tipTo(pouringAngle, [this] {
        slideCubesOut();
        pourDoneCallback();
    });
}

void IceContainerNode::slideCubesOut()
{
    double wait = 0;
    // The wait grows by the length of one slide, so the last of the twelve starts after 2.2 s.
    for (Sprite* cube : iceCubes) {
        cube->run(sequence(delay(wait), together(moveBy(0.2, {-100, 0}), fadeOut(0.2))));
        wait += 0.2;
    }
}

} // namespace game
