/*
 * Gives the fries scenes their common opening and their shared moves. initStage only sets up the
 * background and the step map; what a scene builds itself waits in the `start` callback. The other
 * helpers convert design points on their own, so callers must not convert them first.
 */
#include "scene/fries/FriesStageScene.h"

#include "depends/Random.h"
#include "depends/hints/TipsUIController.h"
#include "depends/layout/CMVisibleRect.h"
#include "scene/make_utils/Celebration.h"
#include "scene/make_utils/nodes/CloseUpSprite.h"
#include "scene/make_utils/nodes/StepChooseNode.h"

namespace game {

bool FriesStageScene::initStage(int stage, Callback<> start)
{
    if (!ESMakeBaseScene::init())
        return false;
    setBackground("res/Sandwich/bg1.png");
    StepChooseNode::showOver(this, StepChooseNode::kFoodStepChips, stage, std::move(start));
    return true;
}

Sprite* FriesStageScene::place(const std::string& path, Vec2 position, int z)
{
    return contentLayer->add<CloseUpSprite>(design(position), z, path);
}

Sprite* FriesStageScene::flyIn(const std::string& path, Vec2 position, int z, ActionDirection from,
                               const Callback<>& arrived)
{
    Sprite* sprite = place(path, position, z);
    // The sprite already stands at its goal, and the same point is passed again as the end of its
    // flight.
    ActionHelper::moveInToSceneBounce(sprite, design(position), from, arrived);
    return sprite;
}

void FriesStageScene::showDragHint(Vec2 from, Vec2 to)
{
    hints().showMoveTip(this, design(from), design(to));
}

void FriesStageScene::scatter(Node* food)
{
    food->setRotation(randomBelow(50));
}

void FriesStageScene::present(Node* dish, double swelledScale, double swellSeconds, Callback<> done)
{
    // `done` runs after 0.7 seconds, two swells and 2 more seconds: with a swell of 0.2 that makes
    // 3.1.
    dish->run(sequence(together(moveTo(0.7, CMVisibleRect::getCenterOfScene()), scaleTo(0.7, 2)),
                       scaleTo(swellSeconds, swelledScale), scaleTo(swellSeconds, 2), call([dish] { celebrate(dish); }),
                       after(2, std::move(done))));
}

} // namespace game
