#pragma once

#include "shell/common/Fingers.h"

union SDL_Event;
struct SDL_Window;

namespace shell {

/// Passes a window's events to the runtime: the mouse and the touch screen as fingers, Esc as the back key, the
/// arrow keys as tilt and minimising as the background.
class WindowInput {
public:
    WindowInput(SDL_Window* source, engine::Runtime& target);

    /// Call once a frame. False when the user has closed the window.
    bool deliver();

private:
    void handle(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleTouchScreen(const SDL_Event& event);
    void followWindow();
    void followArrowKeys();
    engine::Vec2 toPixels(int x, int y) const;

    SDL_Window* window;
    engine::Runtime& runtime;
    Fingers fingers;
    double tilt = 0;
    bool minimised = false;
};

} // namespace shell
