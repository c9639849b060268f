/*
 * Plays a spoon's trip: the player carries it to the point, then one sequence tips it, waits,
 * rights it and takes it home. `pour` runs inside that sequence and uses the same `pourTime` for
 * particles, fade and wait. `content` is a weak pointer, so a picture removed elsewhere counts as
 * an empty spoon.
 */
#include "scene/make_utils/nodes/tools/ContentSpoonNode.h"

#include "engine/animation/ParticleSystem.h"

namespace game {
namespace {

constexpr double pourTime = 1;

} // namespace

ContentSpoonNode::ContentSpoonNode(const std::string& spoonPath, const std::string& contentPath)
    : particlePosition(Vec2(0, 20) - addMainPicture(spoonPath)->getContentSize().middle())
{
    setContent(contentPath);
}

void ContentSpoonNode::setContent(const std::string& path)
{
    setContent(path.empty() ? nullptr : create<Sprite>(path));
}

void ContentSpoonNode::setContent(Sprite* picture)
{
    if (content)
        content->removeFromParent();
    content = picture;
    if (picture)
        addChild(picture, topmost);
}

void ContentSpoonNode::setEnableMove(bool value)
{
    if (touchComponent)
        touchComponent->setEnableMove(value);
}

void ContentSpoonNode::setTapCall(Callback<> tapped)
{
    if (touchComponent)
        touchComponent->onEnded = [tapped = std::move(tapped)](const Touch&) { tapped(); };
}

void ContentSpoonNode::startDragToWorldPositonPour(Vec2 worldPoint, const std::string& particlePath, Callback<> poured)
{
    const Callback<> tipOut = [this, particlePath, poured = std::move(poured)] { pour(particlePath, poured); };
    letPlayerCarryTo(worldPoint, [this, tipOut] {
        // The spoon stays tipped while the content fades, so `poured` comes 0.3 + 1 seconds after
        // arrival and the way home starts at 1.6. With no content `poured` comes at 0.3, but the
        // wait stays the same.
        run(sequence(rotateBy(0.3, rotateAngel), call(tipOut), delay(pourTime), rotateBy(0.3, -rotateAngel),
                     returnHome(), call([this] { onBackHome(); })));
    });
    if (enableTouchZoom)
        growWhileHeld();
}

void ContentSpoonNode::pour(const std::string& particlePath, const Callback<>& poured)
{
    if (!particlePath.empty())
        add<ParticleSystem>(particlePosition, 100, particlePath)->run(sequence(delay(pourTime), removeSelf()));
    if (content)
        content->run(sequence(fadeOut(pourTime), call(poured)));
    else
        poured();
}

} // namespace game
