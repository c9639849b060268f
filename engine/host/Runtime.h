#pragma once

#include "engine/host/Host.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/View.h"

#include <vector>

namespace engine {

/// The shell's handle on the engine. There is one at a time, and it is used from the main thread:
/// construct it, call the library's entry hook, make a surface with `getContextAttributes`, `launch`, then
/// for each frame send input, `advance` and `draw`; at the end `shutDown`.
class Runtime {
public:
    explicit Runtime(Host& shell);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    ContextAttributes getContextAttributes();
    /// Starts the renderer and the application, if there is one.
    bool launch();
    /// Releases the scenes and everything that lives in the graphics context.
    void shutDown();

    /// Runs posted work and, unless the frame loop is stopped, one frame's time and scene changes.
    /// Returns whether the frame is to be drawn.
    bool advance();
    void draw();
    double getFrameInterval() const;
    bool hasEnded() const;

    /// Locations are pixels from the surface's top left. Send at most one move for each finger and frame.
    void touch(TouchPhase phase, std::vector<Finger> fingers);
    void key(Key key, bool pressed);
    /// The device stays at this acceleration until the next call.
    void setAcceleration(const Acceleration& value) { acceleration = value; }
    void enterBackground();
    void enterForeground();

private:
    bool acceptsInput() const;
    double takeFrameTime();
    void countFrame(double seconds);

    Acceleration acceleration{0, 0, -1};
    bool launched = false;
    bool inBackground = false;
    int countedFrames = 0;
    double countedSeconds = 0;
};

} // namespace engine
