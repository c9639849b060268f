#include "scene/decoration/StickerDrawNode.h"

#include "depends/component/scribble/ScribbleSauce.h"
#include "engine/graphics/TextureCache.h"
#include "engine/widgets/Button.h"
#include "scene/LunchBoxManager.h"
#include "scene/make_utils/ItemList.h"

namespace game {
namespace {

constexpr double boardEntrance = 0.8;

std::string pencilPicture(int number)
{
    return formatted("ui/draw/pencil%d.png", number);
}

} // namespace

bool StickerDrawNode::init()
{
    swallowTouches();
    addBoard();
    addPencilBar();
    addButton("ui/draw/OK_btn.png", {697, 254}, [this] { save(); });
    addButton("ui/draw/delete_btn.png", {313, 521}, [this] { canvas->reset(); });
    addButton("ui/draw/close_btn.png", {663, 520}, [this] { close(); });
    return true;
}

void StickerDrawNode::addBoard()
{
    board = add<Sprite>({480, 366}, 3, "ui/draw/bg.png");
    board->setScale(0);
    board->run(eased(ease::bounceOut, scaleTo(boardEntrance, 1)));

    canvas = board->add<ScribbleSauce>({64, 60}, 10, Size(394, 221));
    canvas->setBrush(textures().get("res/hole_stencilsamllpen.png"));
    canvas->touchCallback = [this](const Touch& touch, ScribbleSauce::touchType type) {
        if (type == ScribbleSauce::touchType::Moved)
            followFinger(touch.location);
    };
}

void StickerDrawNode::addPencilBar()
{
    pencilBar = add<Node>({480, 242}, 1);
    pencilBar->add<Sprite>({}, 0, "ui/draw/penci_bg.png");
    std::vector<std::string> pencils;
    for (int number = 1; number <= std::ssize(penColours); ++number)
        pencils.push_back(pencilPicture(number));
    pencilList = attachItemList(pencilBar, {520, 110}, 120, pencils, 1);
    pencilList->onItemClicked = [this](Widget* pencil, const Touch&) { choosePencil(pencil->getTag()); };

    pencilBar->setVisible(false);
    pencilBar->run(sequence(delay(boardEntrance), show(), moveBy(0.3, {0, -100}), call([this] {
                                pencilList->scrollBy(0.3, {200, 0});
                            })));
}

void StickerDrawNode::addButton(const char* picture, Vec2 place, Callback<> clicked)
{
    auto* button = panelButtons.emplace_back(add<Button>(place, 10, picture));
    button->setTag(static_cast<int>(panelButtons.size()));
    button->setScale(0);
    button->run(sequence(delay(boardEntrance), eased(ease::backOut, scaleTo(0.2, 1))));
    button->onClick = [this, clicked = std::move(clicked)] {
        if (panelActive)
            clicked();
    };
}

void StickerDrawNode::choosePencil(int number)
{
    canvas->setDrawColor(penColours[number - 1]);
    canvas->setDrawing(true);
    if (!pencilCursor) {
        pencilCursor = add<Sprite>({1900, 320}, topmost);
        pencilCursor->setAnchor({0.18, 0.1}); // the tip
        pencilCursor->run(moveTo(0.4, {650, 350}));
    }
    pencilCursor->setPicture(pencilPicture(number));
}

void StickerDrawNode::followFinger(Vec2 worldPoint)
{
    canvas->paint(worldPoint);
    pencilCursor->stopAllActions();
    pencilCursor->setPosition(toLocal(worldPoint));
    logDebug("t->getLocation() %f,%f", worldPoint.x, worldPoint.y);
}

void StickerDrawNode::save()
{
    if (canvas->saveScribble(saveFileName))
        leave(1.2, onSaved);
    else
        close();
}

void StickerDrawNode::close()
{
    leave(0.7, onClose);
}

void StickerDrawNode::leave(double seconds, const Callback<>& report)
{
    panelActive = false;
    for (Button* button : panelButtons) {
        button->stopAllActions();
        button->run(eased(ease::elasticIn(1.5), scaleTo(0.3, 0)));
    }
    pencilBar->setVisible(false);
    pencilList->setIgnoreAllTouch(true);
    canvas->setDrawing(false);
    if (pencilCursor)
        pencilCursor->setVisible(false);

    const bool forLunchBox = saveFileName == LunchBoxManager::getPaintFileName(LunchBoxManager::kPaintLunchBox);
    const Vec2 toSticker{0, forLunchBox ? 40 : -160};
    board->run(sequence(delay(0.4), eased(ease::backIn, together(moveBy(seconds, toSticker), scaleTo(seconds, 0))),
                        call(report), call([this] { removeFromParent(); })));
}

} // namespace game
