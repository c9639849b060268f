/*
 * Drives the engine's runtime by hand. `launch` opens an offscreen window and starts the runtime
 * in it, `advance` counts a frame, and both clocks are worked out from that count, so time stands
 * still between calls. Drawing is a separate step that waits for the graphics driver, and touches,
 * keys and tilt are passed straight to the runtime.
 */
#include "shell/headless/SimulatedDevice.h"

#include "engine/core/Log.h"
#include "engine/core/Tasks.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"
#include "shell/common/JavaServices.h"
#include "shell/common/Tilt.h"

#include <GLES2/gl2.h>

namespace shell {

using namespace engine;

// `temporaryData` is declared before `dataFolder`, so its path exists by the time this initializer
// asks for it. Keep that order of members.
SimulatedDevice::SimulatedDevice(const Options& options)
    : size(options.size), startTime(options.startTime), packageFolder(requirePackage(options.packageFolder)),
      dataFolder(options.dataFolder.empty() ? temporaryData.getPath() : requireWritableFolder(options.dataFolder))
{}

SimulatedDevice::~SimulatedDevice()
{
    shutDown();
}

void* SimulatedDevice::startJavaServices()
{
    java = std::make_unique<JavaServices>(*this, JavaServices::Options{.onlyLogsMail = true});
    return java->getEnvironment();
}

bool SimulatedDevice::launch()
{
    window.emplace(GlWindow::Mode::Offscreen, size, runtime.getContextAttributes());
    return runtime.launch();
}

void SimulatedDevice::shutDown()
{
    // The window doubles as the mark of a launched device, so a second call, such as the
    // destructor's, does nothing. The runtime goes first, while its graphics context still exists.
    if (window)
        runtime.shutDown();
    window.reset();
}

void SimulatedDevice::resize(Size pixels)
{
    size = pixels;
    // Needs a launched device, as there is no window before `launch`.
    window->reopen(size);
}

bool SimulatedDevice::advance()
{
    awaitBackgroundWork();
    if (java)
        java->settle();
    // Counted before the runtime runs, so the first frame already sees a frame time of 1/60
    // second.
    ++frames;
    return runtime.advance();
}

void SimulatedDevice::draw()
{
    runtime.draw();
    glFinish();
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        writeLog(LogLevel::Fault, "graphics", formatted("OpenGL error 0x%04x", error));
}

Image SimulatedDevice::takeScreenshot()
{
    draw();
    return renderer().readSurface();
}

void SimulatedDevice::touch(TouchPhase phase, std::vector<Finger> fingers)
{
    // The runtime takes pixels while callers give points of the view. Without a view the locations
    // pass unchanged.
    if (const View* view = director().getView())
        for (Finger& finger : fingers)
            finger.location = view->toPixels(finger.location);
    runtime.touch(phase, std::move(fingers));
}

void SimulatedDevice::pressKey(Key key)
{
    runtime.key(key, true);
    runtime.key(key, false);
}

void SimulatedDevice::tilt(double sideways)
{
    runtime.setAcceleration(tiltedBy(sideways));
}

bool SimulatedDevice::openLink(const std::string& address)
{
    logDebug("Opening %s", address.c_str());
    openedLinks.push_back(address);
    return true;
}

} // namespace shell
