#pragma once

#include "engine/scene/SceneStack.h"
#include "engine/scene/View.h"

namespace engine {

enum class Projection { Flat };

/// The game's control over the engine: the view, the scenes and the passing of time.
class Director {
public:
    View* getView() const { return view; }
    void setView(View* value) { view = value; }
    /// The size of the window in points, all of which is visible.
    Size getVisibleSize() const { return view ? view->getDesignResolution() : Size(); }
    Rect getVisibleRect() const { return {{0, 0}, getVisibleSize()}; }

    SceneStack scenes;
    Scene* getRunningScene() const { return scenes.getRunning(); }

    /// Seconds from frame to frame, which the host keeps to.
    double frameInterval = 1.0 / 60;
    Projection projection = Projection::Flat;
    /// Logs the frame rate once a second.
    bool showsStatistics = false;

    /// A stopped loop neither advances nor draws, and delivers no input. Posted work still runs.
    void stopFrameLoop();
    void startFrameLoop();
    bool isFrameLoopRunning() const { return looping; }

    /// A paused director draws, but no time passes.
    void pause() { paused = true; }
    void resume() { paused = false; }
    bool isPaused() const { return paused; }

    /// Asks the host to end the application after this frame.
    void end() { ended = true; }
    bool hasEnded() const { return ended; }

private:
    friend class Runtime;

    Ref<View> view;
    std::optional<double> lastFrameTime;
    bool looping = true;
    bool paused = false;
    bool ended = false;
};

Director& director();

} // namespace engine
