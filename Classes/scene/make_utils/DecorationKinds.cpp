// The decoration base layer's ready-made ways to decorate, and saving what they made.

#include "component/makeComponent/basicComponent/ComponentDecoration.h"
#include "component/makeComponent/basicComponent/ComponentScribblePattern.h"
#include "component/makeComponent/basicComponent/ComponentScribblePercent.h"
#include "component/makeComponent/basicComponent/ComponentTouchMove.h"
#include "depends/Random.h"
#include "depends/audio/SoundConfig.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/RenderTexture.h"
#include "scene/make_utils/DecorationBaseLayer.h"

namespace game {
namespace {

// showPatternPlaceholder gives the picture this name and removePlaceholder finds it by the same
// name.
constexpr const char* placeholderName = "placeHolder";
constexpr const char* dragName = "DecorationMoveComp";

// The margin is taken off on both sides: an area of 960 by 640 with a margin of 10 gives a
// rectangle at 10, 10 that measures 940 by 620.
Rect inset(Size area, double margin)
{
    return {margin, margin, area.width - 2 * margin, area.height - 2 * margin};
}

// Does nothing for a null component or for one that no longer has an owner.
void detach(Component* component)
{
    if (component && component->getOwner())
        component->getOwner()->removeComponent(component);
}

void removePlaceholder(const Node* holder)
{
    if (Node* placeholder = holder ? holder->getChildByName(placeholderName) : nullptr)
        placeholder->removeFromParent();
}

} // namespace

// Each member is emptied as its old value is handed on, so no later pick or tap finds the previous
// category's component. Only the touch detector of a clipping node is taken off; the node stays in
// its parent with the copies dropped into it.
void DecorationBaseLayer::clearPreviousDecoration()
{
    selectedItem = nullptr;
    detach(std::exchange(clippingTouch, nullptr));
    detach(std::exchange(patternComponent, nullptr));
    removePlaceholder(std::exchange(placeholderParent, nullptr));
}

void DecorationBaseLayer::showRotateAndZoomDecoration(const _DecorationConfig& config)
{
    // The handler keeps its own copy of the config because it runs long after this call has
    // returned.
    setupDecorationWithConfig(config, [this, config](Widget* item, const Touch&) {
        setDecorationBarVisible(false);
        addMovableSticker(config.getItemPath(item->getTag()), config.itemZOrder);
    });
}

void DecorationBaseLayer::addMovableSticker(const std::string& path, int z)
{
    // Every sticker starts in the middle of the screen layer, with its own editor for dragging,
    // zooming and deleting.
    auto* editor = decorationLayer->add<Sprite>(getContentSize().middle(), z, path)->attach<ComponentDecoration>();
    editor->setFrame("ui/frame.png");
    editor->setZoomButtonTexture("ui/btn_scale.png");
    editor->setDeleteButtonTexture("ui/btn_delete.png");
    editor->setMoveArea(inset(getContentSize(), 10));
    // Takes the deleted sticker's entry out of the list that saveEatSprite walks through to hide
    // the frames.
    editor->onDeleted = [this, editor] {
        std::erase_if(stickerDecorations, [editor](const ComponentDecoration* listed) { return listed == editor; });
    };
    editor->start();
    stickerDecorations.emplace_back(editor);
}

// Painting begins with the first pick, not with this call. That pick attaches the painter to the
// parent; later picks reuse it and change only its mask and pattern.
void DecorationBaseLayer::showScribblePatternDecoration(const _DecorationConfig& config, Node* parentNode,
                                                        const Callback<>& done,
                                                        const Callback<std::string(int)>& maskForItem,
                                                        bool showPlaceholder)
{
    if (!expect(parentNode != nullptr, "父节点不能为空！"))
        return;
    setupDecorationWithConfig(config, [=, this](Widget* item, const Touch&) {
        setDecorationBarVisible(false);
        // The parent is held weakly, so a pick made after it has gone ends here.
        if (!placeholderParent)
            return;
        const std::string mask = maskForItem(item->getTag());
        const std::string pattern = config.getItemPath(item->getTag());
        if (showPlaceholder)
            showPatternPlaceholder(pattern);
        // An empty mask on a later pick leaves the painter's present mask in place.
        if (!patternComponent)
            startPatternPainting(mask, pattern, done);
        else if (!mask.empty())
            patternComponent->setMask(mask);
        patternComponent->setPattern(create<Sprite>(pattern));
    });
    // Must follow the setup, which empties this member through clearPreviousDecoration. Set
    // earlier, it would be null at every pick.
    placeholderParent = parentNode;
}

void DecorationBaseLayer::showPatternPlaceholder(const std::string& patternPath)
{
    // The previous placeholder goes first, so the parent holds one at a time however often the
    // player picks.
    removePlaceholder(placeholderParent);
    auto* placeholder = placeholderParent->add<Sprite>({}, 1, patternPath);
    placeholder->setName(placeholderName);
    placeholder->setOpacity(80);
}

// Attaches two components: the painter on the parent and, on the painter's scribble node, a watch
// that measures how much has been painted. The caller sets the pattern itself right afterwards.
void DecorationBaseLayer::startPatternPainting(const std::string& maskPath, const std::string& patternPath,
                                               const Callback<>& done)
{
    patternComponent = placeholderParent->attach<ComponentScribblePattern>(maskPath);
    // Without a brush picture the painter would never paint, and the pattern could never be finished.
    patternComponent->setBrush("res/solid_brush.png");
    patternComponent->onEnded = [](const Touch&) { cues().stopLoopEffect(); };
    patternComponent->start();

    auto* watch = patternComponent->getScribbleNode()->attach<ComponentScribblePercent>();
    watch->setScribbleTargetPath(patternPath);
    watch->setIsScribbleBrushTypeEraser(false);
    watch->onPercent = [watch, done](double painted) {
        // Exactly 0.9 is not yet enough; 0.91 is.
        if (painted <= 0.9)
            return;
        detach(watch);
        done();
    };
    watch->start();
}

void DecorationBaseLayer::showReplaceTextureDecoration(const _DecorationConfig& config, Sprite* sprite,
                                                       const Callback<void(Widget*)>& replaced, bool movable)
{
    if (!expect(sprite != nullptr, "\n *先添加需要替换的精灵* \n"))
        return;
    if (movable) {
        // Without this, a second call for the same sprite would add another drag component beside
        // the first.
        sprite->removeComponent(dragName);
        auto* drag = sprite->attach<ComponentTouchMove>();
        drag->setName(dragName);
        drag->setMoveArea(inset(director().getVisibleSize(), 50));
    }
    // The sprite is held weakly: if it has gone, the picture change is left out, but `replaced`
    // still hears of the pick.
    setupDecorationWithConfig(config, [this, config, replaced, target = Weak(sprite)](Widget* item, const Touch&) {
        setDecorationBarVisible(false);
        if (target)
            target->setPicture(config.getItemPath(item->getTag()));
        replaced(item);
    });
}

// A pick only hides the bar here. What a tap drops is looked up in selectedItem at that moment, so
// a new pick changes the following copies and leaves the earlier ones alone; before the first pick
// a tap does nothing.
void DecorationBaseLayer::showClippingTextureDecoration(const _DecorationConfig& config, Node* parentNode,
                                                        const std::string& stencilPath)
{
    setupDecorationWithConfig(config, [this](Widget*, const Touch&) { setDecorationBarVisible(false); });

    auto* stencil = create<Sprite>(stencilPath);
    // The stencil's lower left corner lies on the clipper's origin, and the clipper is shifted
    // back by the same amount. A stencil of 200 by 100 sits at 100, 50 inside a clipper at -100,
    // -50, which brings its middle to the parent's origin.
    stencil->setPosition(stencil->getContentSize().middle());
    auto* clipper = parentNode->add<ClippingNode>(-stencil->getPosition(), config.itemZOrder, stencil);
    clipper->setAlphaThreshold(0.1);
    clipper->setContentSize(stencil->getContentSize());

    // Kept so that clearPreviousDecoration can take it off when the next category is set up;
    // otherwise both categories would answer taps.
    clippingTouch = ComponentTouchMove::attachDetector(clipper);
    clippingTouch->onClick = [this, config, clipper](const Touch& touch) {
        if (selectedItem)
            dropIntoStencil(clipper, config.getItemPath(selectedItem->getTag()), touch.location);
    };
}

void DecorationBaseLayer::dropIntoStencil(Node* stencilNode, const std::string& path, Vec2 worldPoint)
{
    // The touch comes in world coordinates and has to be converted into the clipper's own, in
    // which its children are placed.
    auto* copy = stencilNode->add<Sprite>(stencilNode->toLocal(worldPoint), 10, path);
    copy->setRotation(randomBelow(360));
    copy->setScale(0.5);
    playSound("sound/sound1/add water.mp3");
}

void DecorationBaseLayer::saveEatSprite(const std::string& fileName, const SaveCallback& written)
{
    saveEatSprite(fileName, {{0, 0}, getContentSize()}, written);
}

// The callback runs before this method returns. The frames are hidden before the painting and are
// not switched on again here.
void DecorationBaseLayer::saveEatSprite(const std::string& fileName, const Rect& area, const SaveCallback& written)
{
    for (ComponentDecoration* editor : stickerDecorations)
        if (editor)
            editor->setFrameVisible(false);
    auto* canvas = create<RenderTexture>(area.size);
    // Moves the area's corner to the canvas origin: for an area that starts at 100, 50 the layer
    // is painted shifted by -100, -50.
    canvas->paint(decorationLayer, Transform::of(-area.origin));
    written(canvas, canvas->saveToFile(fileName));
}

} // namespace game
