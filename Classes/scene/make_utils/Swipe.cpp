/*
 * Judges each move event by itself, so small moves never add up to a swipe.
 */
#include "scene/make_utils/Swipe.h"

#include "component/makeComponent/basicComponent/ComponentTouchMove.h"

namespace game {

void awaitSwipe(Node* node, SwipeTest test, Callback<> swiped)
{
    auto* gesture = ComponentTouchMove::attachDetector(node);
    gesture->setName("touch");
    gesture->onMoved = [gesture, test = std::move(test), swiped = std::move(swiped)](const Touch& touch) {
        if (!test(touch.delta()))
            return;
        // Stopping first keeps later moves from calling `swiped` again.
        gesture->stop();
        swiped();
    };
}

} // namespace game
