#pragma once

#include "depends/actions/ActionHelper.h"
#include "scene/make_utils/ESMakeBaseScene.h"

namespace game {

/// What the washing, cutting and frying scenes share: the kitchen behind them and the step map in front.
/// Positions given to these helpers are points of the design area.
class FriesStageScene : public ESMakeBaseScene {
protected:
    /// A tap on the map's stage of that number calls `start`.
    bool initStage(int stage, Callback<> start);

    Sprite* place(const std::string& path, Vec2 position, int z);
    Sprite* flyIn(const std::string& path, Vec2 position, int z, ActionDirection from, const Callback<>& arrived = {});
    void showDragHint(Vec2 from, Vec2 to);

    /// A slight random turn, so that three of a kind do not look stamped.
    static void scatter(Node* food);
    /// Brings a plate to the middle at twice its size, swells it once and celebrates for two seconds.
    static void present(Node* dish, double swelledScale, double swellSeconds, Callback<> done);
};

} // namespace game
