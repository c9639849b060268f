// Choosing one of six loaves.

#include "depends/actions/ActionHelper.h"
#include "depends/audio/CMAudioUtil.h"
#include "depends/layout/CMVisibleRect.h"
#include "scene/sandwich/SandwichMakeScene.h"

namespace game {
namespace {

// A picture's place in this list is the loaf's index, which the pick hands on to `orderBread` and
// `presentBread`.
std::vector<std::string> loafPictures()
{
    std::vector<std::string> pictures(6);
    for (int index = 0; index < std::ssize(pictures); ++index)
        pictures[index] = foodOrder().getBreadChoosePath(index);
    return pictures;
}

void orderBread(int index)
{
    // This is a copy, so the new bread name takes effect only when the order is set again; its
    // other fields go back unchanged.
    auto sandwich = foodOrder().getSandwichFood();
    sandwich.breadName = LunchBoxManager::getBreadNameByIndex(index);
    foodOrder().setSandwichFood(sandwich);
}

} // namespace

void SandwichMakeScene::stepChooseBread()
{
    auto* shelf = add<Node>(getContentSize().middle(), 5);
    auto* loaves = attachItemList(shelf, {getContentSize().width, 450}, 700, loafPictures());
    awaitPick(loaves, [this, shelf](int index, const Touch& touch) {
        orderBread(index);
        presentBread(index, touch.location, shelf);
    });
    loaves->scrollBy(2.2, {1200, 0});
    playSound("sound/voice over1/food_sandwich/choose the bread you like.mp3");
}

void SandwichMakeScene::presentBread(int index, Vec2 from, Node* shelf)
{
    // Only hidden for now, because this still runs inside the pick of a list on that shelf. The
    // sequence below removes it once the loaf has moved and wobbled, and starts the next step
    // last.
    shelf->setVisible(false);
    auto* loaf = contentLayer->add<Sprite>(from, 0, foodOrder().getBreadChoosePath(index));
    loaf->run(sequence(eased(ease::backOut, moveTo(0.8, CMVisibleRect::getCenterOfScene())),
                       repeat(2, ActionHelper::createRollJelly()), call([shelf] { shelf->removeFromParent(); }),
                       removeSelf(), call([this] { showNextStep(); })));
}

} // namespace game
