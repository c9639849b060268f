#include "scene/extras/DefaultScene.h"

#include "depends/layout/CMVisibleRect.h"
#include "engine/graphics/TextureCache.h"
#include "scene/home/HomeScene.h"

namespace game {
namespace {

void goHome()
{
    director().scenes.replace(HomeScene::scene());
}

std::vector<AnimationFrame> cutFrames(const std::string& sheet, int rows, int columns, int count)
{
    const Texture* texture = textures().get(sheet);
    if (!texture)
        return {};
    const Size cell(texture->getSize().width / columns, texture->getSize().height / rows);
    std::vector<AnimationFrame> frames;
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        const int column = index % columns;
        frames.push_back({sheet, {{column * cell.width, row * cell.height}, cell}});
    }
    return frames;
}

} // namespace

bool DefaultScene::init()
{
    add<Sprite>(director().getVisibleRect().middle(), 0, "res/studio_loading.jpg");
    run(after(1.5, goHome));
    return true;
}

void DefaultScene::playAnim(int rows, int columns, int frameCount, Vec2 place, const std::string& sheet, int nextStep,
                            double secondsPerFrame)
{
    add<Sprite>(place, 0, "default/transparent.png")
        ->run(sequence(animate(secondsPerFrame, cutFrames(sheet, rows, columns, frameCount)),
                       call([this, nextStep] { playStep(nextStep); })));
}

void DefaultScene::playStep(int step)
{
    if (step == 0)
        playAnim(2, 8, 15, design(703, 422), "default/right1.png", 1, 0.08);
    else if (step == 1)
        playAnim(3, 6, 18, design(668, 282), "default/right2.png", 2, 0.08);
    else if (step == 2)
        goHome();
}

} // namespace game
