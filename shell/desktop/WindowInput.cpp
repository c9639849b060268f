#include "shell/desktop/WindowInput.h"

#include "shell/common/Tilt.h"

#include <SDL.h>

#include <algorithm>

namespace shell {

using namespace engine;

namespace {

constexpr Fingers::Pointer mouse = -1;
constexpr double secondsToTiltFully = 0.6;

} // namespace

WindowInput::WindowInput(SDL_Window* source, Runtime& target) : window(source), runtime(target), fingers(target)
{
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput(); // or a tablet would bring up its keyboard
}

bool WindowInput::deliver()
{
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            return false;
        handle(event);
    }
    fingers.sendMoves();
    followWindow();
    followArrowKeys();
    return true;
}

void WindowInput::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP:
        return handleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return handleTouchScreen(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat)
            runtime.key(Key::Back, event.type == SDL_KEYDOWN);
        return;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            fingers.cancelAll();
        return;
    }
}

void WindowInput::handleMouse(const SDL_Event& event)
{
    if (event.type == SDL_MOUSEMOTION)
        fingers.move(mouse, toPixels(event.motion.x, event.motion.y));
    else if (event.button.button != SDL_BUTTON_LEFT)
        return;
    else if (event.type == SDL_MOUSEBUTTONDOWN)
        fingers.press(mouse, toPixels(event.button.x, event.button.y));
    else
        fingers.release(mouse);
}

void WindowInput::handleTouchScreen(const SDL_Event& event)
{
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return; // a touchpad, which moves the mouse
    const Size surface = host().getSurfaceSize();
    const Vec2 pixel(touch.x * surface.width, touch.y * surface.height);
    if (event.type == SDL_FINGERDOWN)
        fingers.press(touch.fingerId, pixel);
    else if (event.type == SDL_FINGERMOTION)
        fingers.move(touch.fingerId, pixel);
    else
        fingers.release(touch.fingerId);
}

void WindowInput::followWindow()
{
    const bool isMinimised = SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
    if (std::exchange(minimised, isMinimised) == isMinimised)
        return;
    fingers.cancelAll();
    if (minimised)
        runtime.enterBackground();
    else
        runtime.enterForeground();
}

void WindowInput::followArrowKeys()
{
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    const double wanted = keys[SDL_SCANCODE_RIGHT] - keys[SDL_SCANCODE_LEFT];
    const double step = runtime.getFrameInterval() / secondsToTiltFully;
    tilt = std::clamp(wanted, tilt - step, tilt + step);
    runtime.setAcceleration(tiltedBy(tilt));
}

Vec2 WindowInput::toPixels(int x, int y) const
{
    int width = 1;
    SDL_GetWindowSize(window, &width, nullptr);
    return Vec2(x, y) * (host().getSurfaceSize().width / width);
}

} // namespace shell
