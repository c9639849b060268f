#include "engine/actions/Action.h"

namespace engine {

bool Action::step(Node* node, double seconds)
{
    if (!std::exchange(started, true))
        startWithTarget(node);
    elapsed += seconds;
    const bool over = reaches(elapsed, duration);
    seek(over ? duration : elapsed);
    return over && started; // a callback may have run the action anew
}

} // namespace engine
