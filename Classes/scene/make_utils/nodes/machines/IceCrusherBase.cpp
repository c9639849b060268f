/*
 * Builds the shared moves of the ice crushers from timed actions that end in a callback, so that
 * the owner can chain one step to the next. The door moves need `doorSprite`, which a subclass
 * creates. `crushPiece` clears `busy` when its piece is done, but leaves setting it to the caller.
 */
#include "scene/make_utils/nodes/machines/IceCrusherBase.h"

#include "depends/hints/TipsUIController.h"
#include "engine/animation/ParticleSystem.h"

#include <cstdlib>

namespace game {

std::string IceCrusherBase::picturePath(const std::string& name)
{
    return "res/snow_cone/3-6/" + name + ".png";
}

Sprite* IceCrusherBase::addPicture(const std::string& name, int z, Vec2 place)
{
    return add<Sprite>(place, z, picturePath(name));
}

void IceCrusherBase::swingDoorOnTap(double degrees, const Callback<>& done)
{
    hints().showClickTip(doorSprite, doorSprite->getContentSize().middle());
    auto* tap = ComponentTouchMove::attachDetector(doorSprite);
    tap->onClick = [this, tap, degrees, done](const Touch&) {
        // Dead from the first tap on: a second tap within the one-second swing would add another
        // turn and leave the door at the wrong angle.
        tap->setEnabled(false);
        hints().removeClickTip();
        doorSprite->run(
            sequence(rotateBy(1, degrees), call(done), call([this, tap] { doorSprite->removeComponent(tap); })));
    };
}

void IceCrusherBase::dropCube(const Rect& area, const Callback<>& done)
{
    // `drand48` stays below 1, so an area of {-61, 207, 120, 13} gives an x from -61 to just under
    // 59.
    Sprite* cube = addPicture("ice", 2, area.origin + Vec2{area.size.width * drand48(), area.size.height * drand48()});
    cube->setRotation(360 * drand48());
    cube->setOpacity(0);
    cube->run(sequence(fadeIn(0.3), call(done)));
}

void IceCrusherBase::crushPiece(const std::string& name, int pieceTag, Vec2 chute, int shavingsZ,
                                const Callback<>& done)
{
    const Ref<Node> shavings = add<ParticleSystem>(chute, shavingsZ, "particle/makeice.plist");
    Sprite* piece = addPicture(name, 5);
    piece->setTag(pieceTag);
    piece->setOpacity(0);
    piece->run(fadeIn(1));
    // Timed on the machine, so that taking the tub away meanwhile does not leave it running.
    run(after(1, [this, shavings, done] {
        busy = false;
        shavings->removeFromParent();
        done();
    }));
}

void IceCrusherBase::removeBottom()
{
    // Covers tags 123 to 128. The hand crusher has already raised `iceCount` when it forms a tag,
    // so its pieces carry 126 to 128; without the + 1 the third would stay behind.
    for (int partTag = tubTag; partTag <= secondTubTag + pieceCount + 1; ++partTag)
        if (Node* part = getChildByTag(partTag))
            part->removeFromParent();
}

} // namespace game
