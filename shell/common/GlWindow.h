#pragma once

#include "engine/scene/View.h"

#include <memory>

struct SDL_Window;

namespace shell {

/// A window with an OpenGL ES 2 context, which is current from construction on.
class GlWindow {
public:
    enum class Mode { Windowed, Fullscreen, Offscreen };

    /// Throws `std::runtime_error`, with a line for the user, when there is no display or no context.
    GlWindow(Mode mode, engine::Size size, const engine::ContextAttributes& attributes);

    SDL_Window* get() const { return window.get(); }
    engine::Size getSizeInPixels() const;
    /// Moves the context, with everything in it, to a new window: an offscreen one cannot be resized.
    void reopen(engine::Size size);
    void makeCurrent();

private:
    struct VideoSystem {
        explicit VideoSystem(Mode mode);
        ~VideoSystem();
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
    };
    using WindowHandle = std::unique_ptr<SDL_Window, void (*)(SDL_Window*)>;

    WindowHandle open(engine::Size size) const;

    VideoSystem video;
    unsigned flags;
    WindowHandle window;
    std::unique_ptr<void, void (*)(void*)> context;
};

} // namespace shell
