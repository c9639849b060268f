/*
 * Sets up a simulated device with an empty scene and times work on it against a bare frame of the
 * same size.
 */
#include "bench/Stage.h"

#include "engine/scene/Director.h"
#include "tools/autoplay/FloorFrame.h"

#include <GLES2/gl2.h>
#include <SDL.h>

namespace bench {

using namespace engine;

Stage::Stage()
{
    device.launch();
    director().setView(create<View>("bench"));
    director().getView()->setDesignResolution(device.getSurfaceSize());
    director().scenes.replace(create<Scene>());
    device.advance();
}

Scene* Stage::getScene() const
{
    return director().getRunningScene();
}

void Stage::compareWithFloor(benchmark::State& state, const Contender& subject)
{
    const autoplay::FloorFrame floor(device.getSurfaceSize());
    // Taken before any preparation switches contexts, so that the floor is later drawn on the one
    // current here.
    SDL_GLContext floorContext = SDL_GL_GetCurrentContext();
    const auto prepare = [&] {
        device.makeCurrent();
        subject.prepare();
        // Waits for the preparation's drawing, which would otherwise be finished at the expense of
        // the timed work.
        glFinish();
    };
    const auto work = [&] {
        subject.work();
        glFinish();
    };
    compare(state, {subject.name, work, prepare},
            {"floor", [&] { floor.draw(); }, [&] { SDL_GL_MakeCurrent(SDL_GL_GetCurrentWindow(), floorContext); }});
}

} // namespace bench
