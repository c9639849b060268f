/*
 * Builds the common frame of a decoration scene. The background lies at z-order 1, the content
 * layer at 2 and the next button at 20, so the button stays above both.
 */
#include "scene/make_utils/MakeBaseScene.h"

#include "depends/audio/CMAudioUtil.h"
#include "depends/layout/CMVisibleRect.h"

namespace game {

bool MakeBaseScene::init()
{
    contentLayer = add<Layer>({}, 2);
    // The two offset getters return 0 until this has run.
    designOffsetX = CMVisibleRect::getDesignOffset().x;
    designOffsetY = CMVisibleRect::getDesignOffset().y;

    nextButton = create<NextButton>();
    nextButton->onClick = [this] {
        nextCallback();
        playSound(nextPageSound);
    };
    addChild(nextButton, 20);
    return true;
}

void MakeBaseScene::setBackground(const std::string& path)
{
    // The old picture goes first, so that repeated calls leave a single background.
    if (background)
        background->removeFromParent();
    background = add<Sprite>(getContentSize().middle(), 1, path);
}

void MakeBaseScene::addNode(Node* node, double x, double y, int z)
{
    if (!node)
        return;
    node->setPosition({x, y});
    addChild(node, z);
}

void MakeBaseScene::addChildToContentLayer(Node* node, int z)
{
    contentLayer->addChild(node, z < 0 ? node->getZOrder() : z);
}

void MakeBaseScene::removeChidrenInContentLayerExcept(const std::vector<Node*>& kept)
{
    removeAllChidrenInContentLayer();
    for (Node* node : kept)
        contentLayer->addChild(node);
}

} // namespace game
