/*
 * Opens an SDL window with an OpenGL ES 2 context, either on screen or hidden. The video system
 * has to start first; then the context attributes are set, the window is opened and the context is
 * created for it. `reopen` replaces the window but keeps the context. Failures are thrown, mostly
 * with SDL's own message.
 */
#include "shell/common/GlWindow.h"

#include <SDL.h>

#include <stdexcept>

namespace shell {
namespace {

std::runtime_error failure(const std::string& what)
{
    return std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// Without a display SDL falls back on drivers that show nothing, which only count when asked for by name.
bool fellBackOnNoDisplay()
{
    // Needs the video subsystem to be running, since SDL gives a null driver name otherwise.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(wanted && *wanted);
}

void requestContext(const engine::ContextAttributes& attributes)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
}

unsigned flagsFor(GlWindow::Mode mode)
{
    if (mode == GlWindow::Mode::Offscreen)
        return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    // High-DPI windows can have more pixels than their nominal size, which is why
    // `getSizeInPixels` asks for the drawable size.
    const unsigned onScreen = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return mode == GlWindow::Mode::Fullscreen ? onScreen | SDL_WINDOW_FULLSCREEN_DESKTOP : onScreen;
}

} // namespace

GlWindow::VideoSystem::VideoSystem(Mode mode)
{
    if (mode == Mode::Offscreen) {
        // Override priority beats a driver set in the environment. It also sets the hint that
        // `fellBackOnNoDisplay` looks at, so the offscreen driver counts as asked for.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // nobody would read the quit event
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw failure("no display to open a window on");
    if (fellBackOnNoDisplay()) {
        // The destructor does not run for an object whose constructor throws, so the subsystem is
        // shut down by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no display to open a window on");
    }
}

GlWindow::VideoSystem::~VideoSystem()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Shuts SDL down altogether only when no other subsystem is still in use.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
}

GlWindow::GlWindow(Mode mode, engine::Size size, const engine::ContextAttributes& attributes)
    : video(mode), flags(flagsFor(mode)), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext)
{
    // SDL reads these attributes when it creates the window and the context, so they come before
    // both.
    requestContext(attributes);
    window = open(size);
    context.reset(SDL_GL_CreateContext(get()));
    if (!context)
        throw failure("cannot start OpenGL ES 2");
}

engine::Size GlWindow::getSizeInPixels() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(get(), &width, &height);
    return {width, height};
}

void GlWindow::reopen(engine::Size size)
{
    // The new window is opened before the old one goes: if opening throws, the old one stays in
    // place. `old` is destroyed on return, after the context has been moved to the new window.
    const WindowHandle old = std::exchange(window, open(size));
    makeCurrent();
}

void GlWindow::makeCurrent()
{
    if (SDL_GL_MakeCurrent(get(), context.get()) != 0)
        throw failure("cannot draw into the window");
}

GlWindow::WindowHandle GlWindow::open(engine::Size size) const
{
    SDL_Window* opened = SDL_CreateWindow("Bright Meal Craft", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.width), static_cast<int>(size.height), flags);
    if (!opened)
        throw failure("cannot open a window");
    // The handle carries its deleter, so the window is destroyed even if creating the context
    // fails afterwards.
    return {opened, SDL_DestroyWindow};
}

} // namespace shell
