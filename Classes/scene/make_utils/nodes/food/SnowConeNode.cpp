/*
 * Draws a snow cone in layers: the juice picture at z 1, the shape's three parts at 2, loose ice
 * at 3 and the front of the cup at 5. `setShape` has to come before the calls that blink, fade or
 * flavour parts, and `setIceClipping` before `setIce`. Each part is a clipper around a full
 * picture, so flavouring a part means exchanging the picture inside it.
 */
#include "scene/make_utils/nodes/food/SnowConeNode.h"

namespace game {
namespace {

constexpr int cupBackTag = 1;
constexpr int cupFrontTag = 2;
// Marks the first picture within a cut-out, by which `showPart` finds the plain ice.
constexpr int plainIceTag = 123;
constexpr int partCount = 3;
constexpr Vec2 shapePlace{10, 230};

ClippingNode* createClipper(const std::string& stencil, double alphaThreshold)
{
    auto* clipper = create<ClippingNode>(create<Sprite>(stencil));
    clipper->setAlphaThreshold(alphaThreshold);
    // Lets a fade of the clipper reach the pictures inside it.
    clipper->setCascadesOpacity(true);
    return clipper;
}

} // namespace

SnowConeNode::SnowConeNode(int cup)
{
    addMainPicture(coneFolder + formatted("cones%d_0.png", cup))->setTag(cupBackTag);
    add<Sprite>({}, 5, coneFolder + formatted("cones%d_1.png", cup))->setTag(cupFrontTag);
}

void SnowConeNode::setCupVisible(bool shown)
{
    for (const int side : {cupBackTag, cupFrontTag})
        getChildByTag(side)->setVisible(shown);
}

void SnowConeNode::setShape(int shape)
{
    if (shapeParts)
        return;
    shapeParts = add<Node>(shapePlace, 2);
    // The tag is the part's number, by which `findPart` looks it up.
    for (int part = 0; part < partCount; ++part)
        addCutOut(part, shapeFolder + formatted("ice_%d.png", shape), 0)->setTag(part);
}

ClippingNode* SnowConeNode::addCutOut(int part, const std::string& picture, int z)
{
    ClippingNode* cutOut = createClipper(shapeFolder + formatted("cut_shadow%d.png", part), 0.2);
    cutOut->addChild(create<Sprite>(picture), 0, plainIceTag);
    cutOut->setOpacity(0);
    shapeParts->addChild(cutOut, z);
    return cutOut;
}

Node* SnowConeNode::findPart(int part) const
{
    const bool exists = shapeParts && part >= 0 && part < partCount;
    return expect(exists, "the snow cone has no such part") ? shapeParts->getChildByTag(part) : nullptr;
}

// Needs the shape to exist; its callers make sure of that by going through `findPart` first.
void SnowConeNode::stopParts()
{
    for (Node* part : shapeParts->getChildren())
        part->stopAllActions();
}

void SnowConeNode::setShapeOpacity(int opacity)
{
    if (!expect(shapeParts, "the snow cone has no shape yet"))
        return;
    for (Node* part : shapeParts->getChildren())
        part->setOpacity(opacity);
}

void SnowConeNode::showPartAnimation(int part)
{
    if (Node* blinking = findPart(part)) {
        stopParts();
        blinking->run(repeat(3, sequence(fadeOut(0.3), fadeIn(0.3))));
    }
}

void SnowConeNode::showPart(int part, const std::string& picture, bool animated)
{
    Node* flavoured = findPart(part);
    if (!flavoured)
        return;
    // The pointer is cleared along with the picture, so a later `showJuiceShape` makes a new
    // sprite.
    if (juiceShape)
        std::exchange(juiceShape, nullptr)->removeFromParent();
    stopParts();

    // Takes its own copy of the path, because it may run 1.5 seconds after the call. The plain ice
    // is there only the first time; a later flavour is laid over the earlier one. Full opacity
    // makes up for a blink that was stopped halfway.
    const Callback<> swap = [flavoured, picture] {
        if (Node* plainIce = flavoured->getChildByTag(plainIceTag))
            plainIce->removeFromParent();
        flavoured->add<Sprite>({}, 0, picture);
        flavoured->setOpacity(255);
    };
    // A second cut-out with the new picture fades in above the part. The part is swapped beneath
    // it before it goes, so no gap shows.
    if (animated)
        addCutOut(part, picture, 10)->run(sequence(fadeIn(1.5), call(swap), removeSelf()));
    else
        swap();
}

void SnowConeNode::showJuiceShape(const std::string& picture)
{
    if (!juiceShape)
        juiceShape = add<Sprite>(shapePlace, 1);
    juiceShape->setPicture(picture);
}

void SnowConeNode::setIceClipping(const std::string& stencil, Vec2 place)
{
    if (iceClipper)
        return;
    // The high threshold keeps only the nearly opaque area of the stencil.
    iceClipper = createClipper(stencil, 0.9);
    iceClipper->setPosition(place);
    addChild(iceClipper, 3);
}

void SnowConeNode::setIce(const std::string& picture, Vec2 place)
{
    // Shared by all cones and never reset: only the order counts, which puts newer ice in front.
    static int nextZ = 1;
    if (expect(iceClipper, "the snow cone has no ice area yet"))
        iceClipper->add<Sprite>(place, nextZ++, picture);
}

} // namespace game
