// The item bar of the decoration scenes.

#include "scene/make_utils/DecorationBaseLayer.h"

#include "depends/audio/CMAudioUtil.h"
#include "depends/layout/CMVisibleRect.h"
#include "engine/animation/ParticleSystem.h"
#include "scene/Navigation.h"
#include "scene/make_utils/ItemList.h"

namespace game {

bool DecorationBaseLayer::init()
{
    if (!MakeBaseScene::init())
        return false;
    decorationLayer = contentLayer->add<Layer>({}, 2);
    listen<KeyListener>()->onReleased = onKeyReleased;
    return true;
}

void DecorationBaseLayer::onKeyReleased(Key key)
{
    if (meansBack(key))
        askToReturnHome();
}

// The range includes both ends, so items 1 to 3 make three entries, while the default range of 1
// to 0 leaves the list empty. The handler passed in runs on each click until the next call builds
// another bar.
void DecorationBaseLayer::setupDecorationWithConfig(_DecorationConfig config, PickHandler picked)
{
    // Has to come before the new bar: it forgets the selected item and takes the previous
    // category's touch and painting components off their nodes.
    clearPreviousDecoration();
    createCycleScroll();
    for (int number = config.firstItem; number <= config.lastItem; ++number)
        itemList->pushCustomItem(createListItem(config.getIconPath(number), number));
    itemList->onItemClicked = [this, picked = std::move(picked)](Widget* item, const Touch& touch) {
        markItemSelect(item);
        // Set before the handler runs, so that the handler and later taps on the scene can read
        // it.
        selectedItem = item;
        picked(item, touch);
        playSound("sound/sound1/choose.mp3");
    };
    itemList->start();
    showCycleScroll();
}

void DecorationBaseLayer::createCycleScroll()
{
    // The old bar goes at once, without a slide, before the pointers below are overwritten.
    removeCycleScroll(false);
    itemBar =
        add<Sprite>(CMVisibleRect::getPosition(-50, 320, kBorderLeft, kBorderNone), itemBarZ, "ui/dec/icon_bg.png");
    itemBar->setAnchor({0, 0.5});
    if (showDecorationBarButton && !barTogglePicture.empty())
        addBarToggle();

    const Vec2 barMiddle = itemBar->getContentSize().middle();
    const Vec2 listMiddle = barMiddle + Vec2(25, 56);
    // In a layer 640 high the list is 540 high, and the pocket picture lies 270 + 50 = 320 below
    // the list's middle.
    const Size listSize{130, getContentSize().height - 100};
    itemBar->add<Sprite>({barMiddle.x, listMiddle.y - listSize.height / 2 - 50}, 6, "ui/dec/icon_bg_pocket.png");
    itemList = itemBar->add<Node>(listMiddle, 5)->attach<ComponentCycleScroll>();
    itemList->setEnableMoveItem(false);
    itemList->setCycleScrollSize(listSize);
    itemList->setCycleScrollDirection(ScrollDirection::Vertical);
    itemList->setMargin(120);
}

void DecorationBaseLayer::showCycleScroll()
{
    itemList->scrollBy(0.3, {0, -200});
    barShown = true;
}

// The animated way slides the bar down while it fades, then calls this method again without
// animation. Both ways therefore end in discardBar followed by `done`, and without a bar `done`
// runs immediately.
void DecorationBaseLayer::removeCycleScroll(bool animated, const Callback<>& done)
{
    ignorAllTouch(true);
    if (!itemBar || !animated) {
        discardBar();
        done();
        return;
    }
    // Keeps setDecorationBarVisible from starting a slide while the bar leaves; discardBar clears
    // it.
    barMoving = true;
    const Vec2 belowScreen{itemBar->getPosition().x, -itemBar->getContentSize().height};
    // A show or hide slide still under way would otherwise move the bar as well, and its closing
    // call would clear barMoving too early.
    itemBar->stopAllActions();
    itemBar->run(sequence(together(moveTo(0.3, belowScreen), fadeOut(0.3)),
                          call([this, done] { removeCycleScroll(false, done); })));
}

void DecorationBaseLayer::discardBar()
{
    if (itemBar)
        std::exchange(itemBar, nullptr)->removeFromParent();
    // The list and the toggle belong to the bar, so their pointers must not outlast it.
    itemList = nullptr;
    barToggleButton = nullptr;
    barShown = barMoving = false;
}

void DecorationBaseLayer::markItemSelect(Widget* item)
{
    // One marker serves all items: it is made at the first selection and then moved from item to
    // item.
    if (!selectionMarker)
        selectionMarker = create<Sprite>("ui/dec/icon_bg_up.png");
    selectionMarker->setPosition(item->getContentSize().middle());
    selectionMarker->moveToParent(item, 1);
}

void DecorationBaseLayer::ignorAllTouch(bool ignore)
{
    if (itemList)
        itemList->setIgnoreAllTouch(ignore);
}

void DecorationBaseLayer::showDecorationParticle(Vec2 place)
{
    playSound(starSound);
    add<ParticleSystem>(place, 10, "particle/decorateParticle.plist");
}

void DecorationBaseLayer::addBarToggle()
{
    barToggleButton = itemBar->add<Button>({}, 6, barTogglePicture);
    const Size bar = itemBar->getContentSize();
    const Size button = barToggleButton->getContentSize();
    // With a bar 160 wide, a layer 960 wide and a button 80 wide, x is (160 + 960 - 80) / 2 - 200
    // = 320. The height is half a button above the bar's top edge.
    barToggleButton->setPosition(
        {(bar.width + getContentSize().width - button.width) / 2 - 200, bar.height + button.height / 2});
    barToggleButton->onClick = [this] { hideOrShowButtonAction(); };
}

void DecorationBaseLayer::setDecorationBarVisible(bool wanted)
{
    // The slide is relative, so asking twice for the same would push the bar ever further away.
    if (barMoving || !barToggleButton || wanted == barShown)
        return;
    barToggleButton->setPictures(barTogglePicture);
    // The new state counts from the start of the slide, while barMoving turns away further
    // requests until its 0.3 seconds are over.
    barShown = wanted;
    barMoving = true;
    itemBar->run(sequence(moveBy(0.3, {0, wanted ? 160 : -160}), call([this] { barMoving = false; })));
}

} // namespace game
