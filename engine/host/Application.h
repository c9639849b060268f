#pragma once

#include <string>

namespace engine {

/// The game as the engine sees it. Constructing one makes it the process's application.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Null when there is none.
    static Application* getInstance();
    static bool openLink(const std::string& address);

    /// Called before the drawing surface exists, to set `View::contextAttributes`.
    virtual void chooseContextAttributes() {}
    /// Sets the view up and starts the first scene. False ends the application.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}
};

} // namespace engine
