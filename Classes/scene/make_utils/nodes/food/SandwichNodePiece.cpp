// The finished piece: the saved fillings that it is built from, and eating it.

#include "component/makeComponent/basicComponent/ComponentEat.h"
#include "depends/audio/SoundConfig.h"
#include "engine/graphics/TextureCache.h"
#include "engine/storage/Files.h"
#include "scene/make_utils/nodes/food/SandwichNode.h"

namespace game {
namespace {

constexpr const char* fillingsFile = "sandwich_foodNode.png";
constexpr Size fillingsSize{1130, 764};
constexpr Vec2 fillingsOrigin{544, 367};
constexpr const char* eatComponentName = "eatComp";

/// The last save failed, so a file that could be neither replaced nor removed belongs to an earlier sandwich.
bool fillingsLost = false;

std::string fillingsPath()
{
    return files::getWritablePath() + fillingsFile;
}

void playBiteSounds()
{
    static int bites = 0; // of all sandwiches
    bites = (bites + 1) % 5;
    if (bites == 0)
        cues().playRandomEatVoice();
    playSound("sound/sound1/eat.mp3");
}

void setAllVisible(const std::vector<Sprite*>& sprites, bool visible)
{
    for (Sprite* sprite : sprites)
        sprite->setVisible(visible);
}

} // namespace

void SandwichNode::saveFoodNode(const Callback<void(RenderTexture*, const std::string&)>& saved)
{
    auto* picture = create<RenderTexture>(fillingsSize);
    setAllVisible(topPieces, false);
    picture->paint(foodNode, Transform::of(fillingsOrigin - foodNode->getPosition()));
    setAllVisible(topPieces, true);

    const std::string path = picture->saveToFile(fillingsFile);
    fillingsLost = path.empty();
    if (fillingsLost)
        files::remove(fillingsPath());
    else
        saved(picture, path);
}

void SandwichNode::showPiece()
{
    showSavedFillings();

    const std::string bread = foodOrder().getBreadPiecePath();
    breadBottom->setPicture(bread);
    breadTop->setPicture(bread);
    breadTop->setPosition(coverPlace);
    breadTop->setVisible(true);

    sauceStencil->add<Sprite>({}, 0, "res/Sandwich/bread/sandwich_shadow.png")->setScale(0.8, 1);
    sauceClip->setInverted(false);
    sauceClip->setAlphaThreshold(0);

    if (const int number = foodOrder().getSandwichFood().stickIndex; number != -1) {
        Sprite* stick = createPressedStick(number);
        stick->setPosition(middle + Vec2(4, 188));
        addChild(stick, topmost);
    }
}

void SandwichNode::showSavedFillings()
{
    foodNode->setScale(0.9);
    foodNode->setPosition(middle + Vec2(0, 60));
    if (!fillingsLost && files::exists(fillingsPath()))
        foodNode->add<Sprite>({}, 0, textures().add("paint", Image::load(fillingsPath())));
}

void SandwichNode::enableEat(Callback<void(const Touch&)> bitten, Callback<> finished)
{
    auto* eating = contentNode->attach<ComponentEat>();
    eating->setName(eatComponentName);
    eating->setEatShape(create<Sprite>("ui/eat1.png"));
    eating->setAlphaThreshold(10);
    eating->setEatRate(0.05);
    eating->onBite = [bitten = std::move(bitten)](const Touch& touch) {
        bitten(touch);
        playBiteSounds();
    };
    eating->onFinished = std::move(finished);
    eating->start();
}

void SandwichNode::resetEat()
{
    if (auto* eating = contentNode->getComponent<ComponentEat>(eatComponentName))
        eating->reset();
}

} // namespace game
