#pragma once

#include "shell/headless/Gestures.h"
#include "shell/headless/LogRecorder.h"
#include "shell/headless/SimulatedDevice.h"
#include "tools/autoplay/Fumbler.h"
#include "tools/autoplay/LineReader.h"
#include "tools/autoplay/Monkey.h"
#include "tools/autoplay/Script.h"
#include "tools/autoplay/Statistics.h"

namespace autoplay {

/// Plays scripts on a launched device. A timeout, a fault in the log or the game's quitting throws
/// `std::runtime_error`.
class Player final : public shell::Gestures {
public:
    struct Options {
        std::string shotsFolder = ".";
        long drawEvery = 30;
        bool takesShots = true;
        bool stopsAtFaults = true;
    };

    Player(shell::SimulatedDevice& launched, shell::LogRecorder& recorder, Options chosen);

    /// On failure it leaves the screenshot `failure.png`, and the error names the line.
    void play(const Script& script);

    void frame() override;
    void touch(engine::TouchPhase phase, const std::vector<engine::Finger>& fingers) override;
    void tilt(double sideways);
    void back();
    void background();
    void foreground();
    void monkeyAround(double seconds);
    void fumble(double seconds);
    std::vector<std::string> getLoopingSounds() { return device.getAudioPlayer().getLoopingEffects(); }

    /// The place as a point of the view. Waits for its picture to be shown, and for that picture's scene to arrive.
    engine::Vec2 locate(const Place& place);
    void awaitPicture(const std::string& path);
    void awaitAbsence(const std::string& path);
    /// Each looks only at what came after its own last match.
    void awaitLogLine(const std::string& text);
    void awaitSound(const std::string& path);

    void saveShot(const std::string& name);
    void printStatistics();

private:
    void playLine(const Script::Line& line);
    void await(const std::function<bool()>& condition, const std::string& complaint);
    void draw();
    void checkHealth();
    bool writeShot(const std::string& name);

    shell::SimulatedDevice& device;
    shell::LogRecorder& log;
    Options options;
    Statistics statistics;
    Lessons lessons;
    Monkey monkey;
    Fumbler fumbler;
    long frameCount = 0;
    std::size_t logLinesRead = 0;
    std::size_t soundsRead = 0;
    /// Nothing is learnt from random play.
    bool isTeaching = true;
    bool isOnLastLine = false;
};

} // namespace autoplay
