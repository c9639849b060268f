/*
 * Keeps named contents in two holders, the bowl node itself and an optional clipping node, and
 * finds them again by name to fade or move them. Both holders share `putInto` and `fadeContent`;
 * they differ in that bowl contents start transparent and mask contents do not. Pouring is
 * separate: `beginPour` stores the angle and callback that `accelerateRotateDone` uses.
 */
#include "scene/make_utils/nodes/tools/BowlNode.h"

namespace game {
namespace {

constexpr double quickFade = 0.3;
constexpr double slowFade = 1.5;

void putInto(Node* holder, Node* content, const std::string& name, int z, Vec2 place)
{
    content->setPosition(place);
    content->setName(name);
    holder->addChild(content, z);
}

/// At once when `seconds` is 0.
void fadeContent(Node* content, bool shown, double seconds, Callback<> done)
{
    if (!content)
        return;
    const int opacity = shown ? 255 : 0;
    if (seconds > 0) {
        // `done` waits for the end of the fade here, but in the immediate case below it runs
        // before this function returns.
        content->run(sequence(fadeTo(seconds, opacity), call(std::move(done))));
        return;
    }
    content->setOpacity(opacity);
    done();
}

} // namespace

BowlNode::BowlNode(const std::string& bowlPath, const std::string& frontPath)
    : bowl(addMainPicture(bowlPath)), front(addOptionalPicture(frontPath, topmost))
{}

void BowlNode::addContent(const std::string& path, const std::string& contentName, int z, Vec2 place)
{
    addContent(create<Sprite>(path), contentName, z, place);
}

void BowlNode::addContent(Node* content, const std::string& contentName, int z, Vec2 place)
{
    content->setOpacity(0);
    putInto(this, content, contentName, z, place);
}

void BowlNode::setContentVisible(const std::string& contentName, Callback<> done, bool shown, bool animated)
{
    // In the bowl a content takes 1.5 seconds to appear and 0.3 to vanish. In the mask both take
    // 0.3.
    const double seconds = shown ? slowFade : quickFade;
    fadeContent(getChildByName(contentName), shown, animated ? seconds : 0, std::move(done));
}

void BowlNode::initMaskNode(const std::string& stencilPath)
{
    maskSprite = create<Sprite>(stencilPath);
    maskNode = add<ClippingNode>({0, 0}, 2, maskSprite);
    // Content shows where the stencil's alpha lies above the threshold, so at 0 even faint stencil
    // pixels let it through and just the fully transparent ones hide it.
    maskNode->setAlphaThreshold(0);
}

void BowlNode::addContentToMask(const std::string& path, const std::string& contentName, int z, Vec2 place)
{
    addContentToMask(create<Sprite>(path), contentName, z, place);
}

void BowlNode::addContentToMask(Node* content, const std::string& contentName, int z, Vec2 place)
{
    if (maskNode)
        putInto(maskNode, content, contentName, z, place);
}

void BowlNode::showContentInMask(const std::string& contentName)
{
    Node* content = findInMask(contentName);
    if (!content)
        return;
    // The present position is taken as the goal: a content 100 high at y 20 starts at -80 and
    // rises to 20. Call this while the content is at rest, or a point on its way becomes the goal.
    const Vec2 place = content->getPosition();
    content->setPosition(place - Vec2(0, content->getContentSize().height));
    content->run(moveTo(1.3, place));
}

void BowlNode::setContentInMaskVisible(const std::string& contentName, Callback<> done, bool shown, bool animated)
{
    fadeContent(findInMask(contentName), shown, animated ? quickFade : 0, std::move(done));
}

Node* BowlNode::findInMask(const std::string& contentName) const
{
    return maskNode ? maskNode->getChildByName(contentName) : nullptr;
}

void BowlNode::updateBowlConfig(const std::string& bowlPath, const std::string& frontPath,
                                const std::string& stencilPath)
{
    bowl->setPicture(bowlPath);
    // A bowl made without a rim has no `front`, and a new front path does not give it one.
    if (front)
        front->setPicture(frontPath);
    if (maskSprite && !stencilPath.empty())
        maskSprite->setPicture(stencilPath);
}

void BowlNode::beginPour(double angle, Callback<> poured)
{
    // Stored before waiting, since `accelerateRotateDone` takes no arguments and reads both; the
    // owner can also call it directly to tip the bowl without the player.
    pourAngle = angle;
    pourCallback = std::move(poured);
    awaitPour(angle, [this] { accelerateRotateDone(); });
}

} // namespace game
