/*
 * Strings the whole shake into one sequence that starts on arrival, so each report comes at a
 * fixed moment.
 */
#include "scene/make_utils/nodes/tools/SaltNode.h"

namespace game {

void SaltNode::setPourWorldPoint(Vec2 worldPoint, Callback<> tipped, Callback<> done)
{
    letPlayerCarryTo(worldPoint, [this, tipped = std::move(tipped), done = std::move(done)] { shake(tipped, done); });
    growWhileHeld();
}

void SaltNode::shake(const Callback<>& tipped, const Callback<>& done)
{
    // The joined turn and dip last as long as the longer one, so `tipped` comes after 0.5 s.
    run(sequence(together(rotateBy(0.5, -120), eased(ease::sineIn, moveBy(0.3, {0, -50}))), call(tipped),
                 eased(ease::sineOut, moveBy(0.3, {0, 30})), eased(ease::sineIn, moveBy(0.3, {0, -30})), delay(0.3),
                 rotateBy(0.5, 120), returnHome(), call(done)));
}

} // namespace game
