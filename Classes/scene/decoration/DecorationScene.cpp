#include "scene/decoration/DecorationScene.h"

#include "component/makeComponent/basicComponent/ComponentTouchMove.h"
#include "depends/actions/ActionHelper.h"
#include "depends/audio/CMAudioUtil.h"
#include "depends/layout/CMVisibleRect.h"
#include "engine/animation/ParticleSystem.h"
#include "scene/decoration/StickerDrawNode.h"
#include "scene/make_utils/nodes/food/Sticker.h"
#include "scene/share/ShareBaseScene.h"

namespace game {
namespace {

Action* flight(Vec2 from, Vec2 target, double endScale)
{
    return together(ActionHelper::moveToPostionByBezier(from, target, 0.8),
                    eased(ease::backOut, scaleTo(0.8, endScale)));
}

} // namespace

bool DecorationScene::init()
{
    if (!DecorationBaseLayer::init())
        return false;
    setBackground("res/Sandwich/bg1.png");
    initTypeButton();
    showNextButton();
    nextCallback = [this] {
        if (!director().scenes.isChanging())
            leadOn();
    };
    return true;
}

void DecorationScene::onEnter()
{
    DecorationBaseLayer::onEnter();
    showScrollView(currentTab);
}

void DecorationScene::initTypeButton()
{
    for (Button* button : std::exchange(typeButtons, {}))
        button->removeFromParent();
    currentTypeButton = nullptr;
    for (const _DecorationConfig& config : decorationConfigs) {
        const int row = static_cast<int>(typeButtons.size());
        auto* button = add<Button>(CMVisibleRect::getPosition(183, 60 + 120 * row, kBorderLeft, kBorderTop),
                                   itemBarZ - 1, config.typeButtonDown, config.typeButtonDown, config.typeButtonUp);
        button->setTag(pageBase + row);
        button->onClick = [this, button] { selectType(button); };
        typeButtons.push_back(button);
    }
    selectType(typeButtons.front());
}

void DecorationScene::selectType(Button* button)
{
    if (button == currentTypeButton)
        return;
    currentTypeButton = button;
    currentTab = button->getTag();
    for (Button* tab : typeButtons) {
        tab->setBright(tab != button);
        tab->setZOrder(tab == button ? itemBarZ + 1 : itemBarZ - 1);
    }
    showScrollView(currentTab);
}

void DecorationScene::showScrollView(int tab)
{
    introduce(tab);
    setupDecorationWithConfig(decorationConfigs.at(tab - pageBase), [this, tab](Widget* item, const Touch& touch) {
        itemPicked(tab, item->getTag(), touch.location);
    });
}

void DecorationScene::setTypeEnable(bool enable)
{
    for (Button* button : typeButtons)
        button->setTouchEnabled(enable);
    nextButton->setTouchEnabled(enable);
    ignorAllTouch(!enable);
    if (stickerTouch)
        stickerTouch->setEnabled(enable);
}

_DecorationConfig DecorationScene::stickerCategory()
{
    return {.name = "sticker",
            .typeButtonUp = "ui/dec/icon/sticker_btn_u.png",
            .typeButtonDown = "ui/dec/icon/sticker_btn_d.png",
            .iconFormat = "res/dec/icon/Stickers/%d.png",
            .itemFormat = "res/dec/Stickers/%d.png",
            .lastItem = Sticker::count()};
}

void DecorationScene::speakOnce(bool& firstTime, const char* voice)
{
    if (std::exchange(firstTime, false))
        playSound(voice);
}

Sprite* DecorationScene::createSmallCopy(const std::string& path)
{
    auto* copy = create<Sprite>(path);
    copy->setScale(0.3);
    return copy;
}

void DecorationScene::flyIn(Node* copy, Vec2 from, Vec2 target, double endScale, Callback<> arrived)
{
    setTypeEnable(false);
    addNode(copy, from.x, from.y, topmost);
    const auto land = [this, target, arrived = std::move(arrived)] {
        setTypeEnable(true);
        arrived();
        showDecorationParticle(target);
    };
    copy->run(sequence(flight(from, target, endScale), call(land), removeSelf()));
}

void DecorationScene::stickOn(const StickerPlace& place, int number, Vec2 from)
{
    setTypeEnable(false);
    LunchBoxManager::removePaint(place.drawing);
    if (stickerSprite)
        stickerSprite->removeFromParent();

    const Vec2 target = place.wearer->getPosition() + place.offset;
    stickerSprite = add<Sticker>(from, topmost, number);
    stickerSprite->run(sequence(flight(from, target, place.scale),
                                call([this, target] { showDecorationParticle(target); }),
                                after(0.5, [this, place, number] { placeSticker(place, number); })));
}

void DecorationScene::placeSticker(const StickerPlace& place, int number)
{
    stickerSprite->moveToParent(place.wearer, 3);
    stickerSprite->setPosition(place.offset);
    if (place.tagged)
        stickerSprite->setTag(number);
    stickerTouch = ComponentTouchMove::attachDetector(stickerSprite);
    stickerTouch->setName("cTouch");
    setTypeEnable(true);
    if (Sticker::isFrame(number)) {
        stickerTouch->onClick = [this, drawing = place.drawing](const Touch&) { openDrawingBoard(drawing); };
        openDrawingBoard(place.drawing);
    }
}

void DecorationScene::openDrawingBoard(LunchBoxManager::PaintKind drawing)
{
    setTypeEnable(false); // the board stops new touches, but not a finger that is already resting on a button
    auto* board = add<StickerDrawNode>(design(0, 0), topmost);
    board->saveFileName = LunchBoxManager::getPaintFileName(drawing);
    board->onClose = [this] { setTypeEnable(true); };
    board->onSaved = [this, drawing] {
        setTypeEnable(true);
        revealDrawing(drawing);
    };
}

void DecorationScene::revealDrawing(LunchBoxManager::PaintKind drawing)
{
    stickerSprite->showDrawing(drawing, "paint_1");
    playSound(starSound);
    stickerSprite->add<ParticleSystem>(stickerSprite->getContentSize().middle(), 10, "particle/wirteParticle.plist")
        ->setScale(1 / stickerSprite->getScale());
}

void DecorationScene::serve(LunchBoxManager::FinishedFood food)
{
    removeCycleScroll(false);
    foodOrder().finishFood(food);
    director().scenes.push(ShareBaseScene::scene());
}

} // namespace game
