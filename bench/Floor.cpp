#include "bench/Floor.h"

#include "tools/autoplay/FloorFrame.h"

#include <SDL.h>

namespace bench {
namespace {

/// The contender, made to run on the graphics context that is current now.
Contender onThisContext(Contender contender)
{
    contender.prepare = [prepare = contender.prepare, context = SDL_GL_GetCurrentContext()] {
        SDL_GL_MakeCurrent(SDL_GL_GetCurrentWindow(), context);
        prepare();
    };
    return contender;
}

} // namespace

void compareWithFloor(benchmark::State& state, const Contender& subject, engine::Size surface)
{
    const Contender ours = onThisContext(subject);
    const autoplay::FloorFrame floor(surface);
    compare(state, ours, onThisContext({"floor", [&floor] { floor.draw(); }}));
}

} // namespace bench
