#include "scene/make_utils/Pouring.h"

#include "depends/actions/ActionHelper.h"
#include "depends/hints/TipsUIController.h"

namespace game {

void letPlayerPour(Node* scene, LiquidNode* container, Vec2 pourPoint, Callback<> tipped)
{
    container->onArrive = [scene, container] {
        const bool right = container->getRotateDegree() > 0;
        hints().removeMoveTip();
        hints().showAccelerateTip(scene, container->getAnchorInWorld() + Vec2(right ? 250 : -150, 0), right);
    };
    container->setPourWorldPoint(pourPoint, [tipped = std::move(tipped)] {
        hints().removeAccelerateTip();
        tipped();
    });
}

Sprite* createStream(const std::string& frames, int firstFrame, Callback<> dried)
{
    auto* stream = create<Sprite>(formatted(frames.c_str(), firstFrame));
    stream->run(sequence(repeat(3, ActionHelper::createAnimate(frames, firstFrame, firstFrame + 2, 0.1)),
                         call([] { hints().removeAllTips(); }), removeSelf(), call(std::move(dried))));
    return stream;
}

} // namespace game
