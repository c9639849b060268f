/*
 * Switches the frame loop and creates the one director on first use; it is never deleted, so no
 * destructor runs at exit.
 */
#include "engine/scene/Director.h"

namespace engine {

void Director::stopFrameLoop()
{
    looping = false;
    lastFrameTime.reset();
}

void Director::startFrameLoop()
{
    looping = true;
}

Director& director()
{
    static auto& instance = *new Director;
    return instance;
}

} // namespace engine
