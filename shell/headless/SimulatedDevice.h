#pragma once

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/graphics/Image.h"
#include "engine/host/Runtime.h"
#include "shell/common/Folders.h"
#include "shell/common/GlWindow.h"

#include <memory>
#include <optional>

namespace shell {

class JavaServices;

/// A host with no window and no sound, whose clocks move only when it is told to run a frame. It draws with the
/// real graphics driver. Construct it, call the library's entry hook if the game is wanted, then `launch`.
class SimulatedDevice final : public engine::Host {
public:
    static constexpr double framesPerSecond = 60;

    struct Options {
        engine::Size size{960, 640};
        /// Where the wall clock starts, which seeds the game's choices.
        double startTime = 1'700'000'000;
        std::string packageFolder = getDefaultPackageFolder();
        /// A fresh temporary folder when empty.
        std::string dataFolder = {};
    };

    /// Throws `std::runtime_error` when a folder is unusable.
    explicit SimulatedDevice(const Options& options);
    ~SimulatedDevice() override;

    /// Gives the game the desktop's Java services, which then keep photos in the data folder and only log e-mails.
    /// Possible once in a process. Returns the environment for the entry hook.
    void* startJavaServices();
    /// Makes the drawing surface, or throws `std::runtime_error`, and launches the runtime.
    bool launch();
    void shutDown();
    void resize(engine::Size pixels);
    /// For whoever has used another graphics context in between.
    void makeCurrent() { window->makeCurrent(); }

    /// Settles the work of other threads, then runs a frame without drawing it. Returns whether it would be drawn.
    bool advance();
    /// Draws the present state and waits for the pixels. A graphics error is logged as a fault.
    void draw();
    engine::Image takeScreenshot();

    /// Locations are points of the view.
    void touch(engine::TouchPhase phase, std::vector<engine::Finger> fingers);
    void pressKey(engine::Key key);
    /// Holds the device upright at that sideways acceleration, from -1 to 1.
    void tilt(double sideways);
    /// Puts the wall clock forward or back; the frame clock does not notice.
    void shiftWallClock(double seconds) { startTime += seconds; }
    engine::Runtime& getRuntime() { return runtime; }

    const std::vector<std::string>& getOpenedLinks() const { return openedLinks; }

    engine::Size getSurfaceSize() const override { return size; }
    double getFrameTime() const override { return static_cast<double>(frames) / framesPerSecond; }
    double getWallTime() const override { return startTime + getFrameTime(); }
    std::string getPackageFolder() const override { return packageFolder; }
    std::string getWritableFolder() const override { return dataFolder; }
    engine::RecordingAudioPlayer& getAudioPlayer() override { return player; }
    bool openLink(const std::string& address) override;

private:
    engine::Size size;
    double startTime;
    long frames = 0;
    TemporaryFolder temporaryData;
    std::string packageFolder;
    std::string dataFolder;
    engine::RecordingAudioPlayer player;
    std::vector<std::string> openedLinks;
    std::unique_ptr<JavaServices> java;
    std::optional<GlWindow> window;
    engine::Runtime runtime{*this};
};

} // namespace shell
