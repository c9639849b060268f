#pragma once

#include "engine/animation/ParticleSystem.h"
#include "scene/fries/FriesStageScene.h"

namespace game {

class ShapeButton;

/// The first fries scene: the player fills the sink, drops three potatoes in and scrubs them clean.
class FriesWashScene final : public FriesStageScene {
public:
    static Scene* scene() { return sceneWith<FriesWashScene>(); }

    bool init() override;
    void onEnter() override;

private:
    void showSink();
    void faucetOpen();
    void raiseWater(const std::string& path, int z, Callback<> risen = {});
    void sinkWaterFulfilled();

    void putPotatoInSink();
    void bringPotato(int index);
    bool dropPotato(Sprite* potato);

    void showBrush();
    void coverWithDirt(Sprite* potato);
    void awaitScrubbing();
    void scrub(Vec2 finger);
    void stopScrubbing();
    void rinse(Sprite* potato);
    void presentPotatoes();

    ShapeButton* tapButton = nullptr;
    Sprite* sink = nullptr;
    /// First the plate of dirty potatoes, then a second one for the clean.
    Weak<Sprite> plate;
    Weak<Sprite> brush;
    std::vector<Sprite*> potatoes;
    Weak<ParticleSystem> washBubbles;
    bool firstWashed = true;
};

} // namespace game
