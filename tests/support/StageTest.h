#pragma once

#include "engine/scene/Director.h"
#include "shell/headless/Gestures.h"
#include "shell/headless/LogRecorder.h"
#include "shell/headless/SimulatedDevice.h"
#include "tests/support/Matchers.h"

namespace engine {

/// A running empty scene on a simulated device with the real package, at one pixel a point.
/// Time and fingers come from `shell::Gestures`: `frame`, `wait`, `waitUntil`, `down`, `move`, `up`, `tap`, `drag`...
/// A fault in the log fails the test unless the test claims it with `takeFaults`.
class StageTest : public testing::Test, public shell::Gestures {
public:
    explicit StageTest(Size size = {960, 640});
    /// Launches the application that the entry hook creates, in place of the empty scene.
    StageTest(Size size, const std::function<void()>& entryHook);
    ~StageTest() override;

    // Stage

    /// The running scene.
    static Scene* stage() { return director().getRunningScene(); }
    /// Makes it the running scene.
    void showScene(Scene* scene);
    /// Gives the screen and the view another size, and starts a new empty scene.
    void resize(Size size);

    // Time and input

    /// Frames are not drawn until pixels are asked for.
    void frame() override { device.advance(); }
    void touch(TouchPhase phase, const std::vector<Finger>& fingers) override { device.touch(phase, fingers); }
    /// Each is followed by one frame.
    void tilt(double sideways);
    void back();
    void background();
    void foreground();

    // Files: both return the path, under which the file is then found before any of the package.

    std::string makeFile(const std::string& path, std::string_view bytes);
    std::string makePicture(const std::string& path, Size size, Color fill = colors::white);
    /// A template, so that `{20, 30}` means a size.
    std::string makePicture(const std::string& path, const std::same_as<Image> auto& image)
    {
        EXPECT_TRUE(image.save(placeFile(path)));
        return path;
    }

    // What the player sees and hears

    Image screenshot() { return device.takeScreenshot(); }
    /// The pixel that covers the point, opaque as a screen shows it.
    Color pixelAt(Vec2 point);
    /// Writes `shots/<name>.png` in the build folder, for a person to look at.
    void saveScreenshot(const std::string& name);
    RecordingAudioPlayer& sounds() { return device.getAudioPlayer(); }
    /// How often the sound was started.
    int timesHeard(const std::string& path);

    // The log

    std::vector<std::string> logLines() const { return logRecorder.getLines(); }
    /// How many lines contain the text.
    int timesLogged(const std::string& text) const;
    /// The faults logged so far, which then no longer fail the test.
    std::vector<std::string> takeFaults() { return logRecorder.takeFaults(); }

protected:
    shell::LogRecorder logRecorder;
    shell::SimulatedDevice device;

private:
    std::string placeFile(const std::string& path);

    shell::TemporaryFolder madeFiles;
};

} // namespace engine
