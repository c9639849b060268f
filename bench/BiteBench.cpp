// A bite out of a sandwich, from the touch to the end of the measurement of what is left.

#include "bench/Stage.h"
#include "component/makeComponent/basicComponent/ComponentEat.h"

#include <random>

namespace bench {
namespace {

using namespace game;

constexpr Size breadSize{420, 350};

/// Two slices with a masked spread between them, on a node of twice their size, as the game serves it.
ComponentEat* serveSandwich(Node& table)
{
    const char* bread = "res/Sandwich/bread/piece/white_bread2.png";
    Node* sandwich = table.add<Node>({0, 0}, 0);
    sandwich->setContentSize(breadSize * 2);
    sandwich->add<Sprite>(breadSize.middle(), 0, bread);
    auto* spread = sandwich->add<ClippingNode>(breadSize.middle(), 1, create<Sprite>(bread));
    spread->setAlphaThreshold(0);
    spread->add<Sprite>({0, 0}, 0, "res/Sandwich/2/butter/mixture4.png");
    sandwich->add<Sprite>(breadSize.middle(), 2, bread);

    auto* eating = sandwich->attach<ComponentEat>();
    eating->setEatShape(create<Sprite>("ui/eat1.png"));
    eating->setAlphaThreshold(10);
    eating->start();
    return eating;
}

void biteAgainstFloor(benchmark::State& state)
{
    Stage stage;
    ComponentEat* eating = serveSandwich(*stage.getScene());

    long bites = 0;
    eating->onBite = [&bites](const Touch&) { ++bites; };
    std::mt19937 random(1);
    std::uniform_real_distribution share(0.0, 1.0);
    const auto bite = [&] {
        const Finger finger{0, {share(random) * breadSize.width, share(random) * breadSize.height}};
        stage.device.touch(TouchPhase::Began, {finger});
        stage.device.touch(TouchPhase::Ended, {finger});
    };
    const auto nextFrame = [&] {
        if (bites % state.range(0) == 0)
            eating->reset();
        stage.device.advance();
    };
    stage.compareWithFloor(state, {"bite", bite, nextFrame});
    if (bites != state.iterations())
        state.SkipWithError("a touch missed the sandwich");
}

BENCHMARK(biteAgainstFloor)->ArgName("bites_a_meal")->Arg(30)->Arg(300)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
