/*
 * Carries out the lines of a script on the simulated device, one after the other. Its own frame()
 * advances the game, draws some of the frames and checks for faults, while input and updates are
 * timed for the statistics. The monkey and the fumbler act through this same object, and
 * isTeaching keeps the lessons from learning while they do. An exception within a line leaves a
 * screenshot and is thrown again with the line's origin.
 */
#include "tools/autoplay/Player.h"

#include "engine/core/Tasks.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"
#include "tools/autoplay/Sight.h"

#include <filesystem>

namespace autoplay {

using namespace engine;

namespace {

constexpr Size designArea(960, 640);
constexpr double patience = 30;
/// Low enough for the monkey to spend some minutes on the road where it is dropped.
constexpr double homesickness = 0.02;

/// No touch is delivered during a transition, so a picture of the arriving scene is worth waiting for.
bool isWithinReach(const Node* node)
{
    const Transition* transition = director().scenes.getTransition();
    return node && !(transition && node->isWithin(transition->getIncoming()));
}

} // namespace

// Members are initialised in the order of their declaration: device before its time is read for
// the two seeds, and lessons before the fumbler receives them.
Player::Player(shell::SimulatedDevice& launched, shell::LogRecorder& recorder, Options chosen)
    : device(launched), log(recorder), options(std::move(chosen)),
      monkey(*this, static_cast<unsigned long>(device.getWallTime()), homesickness),
      fumbler(*this, lessons, static_cast<unsigned long>(device.getWallTime()))
{}

void Player::play(const Script& script)
{
    // One frame is played ahead of the first line. An error in it is reported under that line's
    // origin, or as "launch" if the script is empty.
    if (frameCount == 0)
        playLine({script.lines.empty() ? "launch" : script.lines.front().origin, &Player::frame});
    for (const Script::Line& line : script.lines) {
        // Read by checkHealth, which accepts the end of the game during the last line only.
        isOnLastLine = &line == &script.lines.back();
        playLine(line);
    }
}

void Player::playLine(const Script::Line& line)
{
    try {
        // monkeyAround and fumble switch this off for the rest of their line, so each line has to
        // switch it on again.
        isTeaching = true;
        line.command(*this);
        checkHealth();
    } catch (const std::exception& error) {
        // Goes past saveShot, so the picture is taken even without takesShots, and a failed save
        // cannot replace the error being reported.
        writeShot("failure");
        throw std::runtime_error(line.origin + ": " + error.what());
    }
}

void Player::frame()
{
    lessons.watchFrame(getFingerPlace());
    if (!device.getRuntime().hasEnded()) {
        awaitBackgroundWork();
        bool isDrawable = false;
        statistics.timeUpdate([&] { isDrawable = device.advance(); });
        statistics.endUpdate();
        // Counts the frame whether or not it is drawable. With drawEvery at 30, frames 0, 30 and
        // 60 are drawn, and one that is not drawable then is not made up for. endUpdate has to
        // come before this, since a drawing is booked together with the update that ended last.
        if (frameCount++ % options.drawEvery == 0 && isDrawable)
            draw();
    }
    checkHealth();
}

void Player::touch(TouchPhase phase, const std::vector<Finger>& fingers)
{
    if (phase == TouchPhase::Began && isTeaching)
        lessons.watchFingerDown(fingers.front().location, getLoopingSounds());
    else if (phase != TouchPhase::Moved)
        lessons.watchFingerUp();
    statistics.timeUpdate([&] { device.touch(phase, fingers); });
}

void Player::tilt(double sideways)
{
    if (isTeaching)
        lessons.watchTilt(sideways, getLoopingSounds());
    device.tilt(sideways);
}

void Player::back()
{
    statistics.timeUpdate([this] { device.pressKey(Key::Back); });
    frame();
}

void Player::background()
{
    statistics.timeUpdate([this] { device.getRuntime().enterBackground(); });
    frame();
}

void Player::foreground()
{
    statistics.timeUpdate([this] { device.getRuntime().enterForeground(); });
    frame();
}

void Player::monkeyAround(double seconds)
{
    isTeaching = false;
    monkey.play(seconds);
}

void Player::fumble(double seconds)
{
    isTeaching = false;
    fumbler.play(seconds);
}

Vec2 Player::locate(const Place& place)
{
    if (place.origin == Place::Origin::Finger)
        return getFingerPlace() + place.offset;
    // Centres the design area in the view. At 1136x640 the shift is (568, 320) - (480, 320) = (88,
    // 0), so the place 100,50 becomes (188, 50).
    if (place.origin == Place::Origin::DesignArea)
        return director().getVisibleSize().middle() - designArea.middle() + place.offset;
    await([&] { return isWithinReach(findShown(place.picture)); }, place.picture + " is not shown");
    return getMiddleInWorld(*findShown(place.picture)) + place.offset;
}

void Player::awaitPicture(const std::string& path)
{
    await([&] { return findShown(path) != nullptr; }, "it is not shown");
}

void Player::awaitAbsence(const std::string& path)
{
    await([&] { return findShown(path) == nullptr; }, "it is still shown");
}

void Player::awaitLogLine(const std::string& text)
{
    const auto hasAppeared = [&] {
        // Counts each line as it is looked at and stops at a match. With 2 lines read and the
        // match in the 4th, the count becomes 4 and the next wait begins at the 5th.
        for (const std::string& line : log.getLines(logLinesRead))
            if (++logLinesRead; line.find(text) != std::string::npos)
                return true;
        return false;
    };
    await(hasAppeared, "no such line was logged");
}

void Player::awaitSound(const std::string& path)
{
    const auto wasHeard = [&] {
        const std::vector<std::string>& history = device.getAudioPlayer().getHistory();
        while (soundsRead < history.size())
            if (history[soundsRead++] == path)
                return true;
        return false;
    };
    await(wasHeard, "it was not heard");
}

void Player::saveShot(const std::string& name)
{
    // Needed because the latest frame may have been skipped by drawEvery. It happens without
    // takesShots too, and counts in the statistics.
    draw();
    if (options.takesShots && !writeShot(name))
        throw std::runtime_error("the screenshot cannot be written");
}

void Player::printStatistics()
{
    std::puts(statistics.toJson().c_str());
    std::fflush(stdout);
}

void Player::await(const std::function<bool()>& condition, const std::string& complaint)
{
    if (!waitUntil(condition, patience))
        throw std::runtime_error(formatted("timeout after %.0f s: %s", patience, complaint.c_str()));
}

void Player::draw()
{
    statistics.timeDrawing([this] { device.draw(); });
}

void Player::checkHealth()
{
    if (const auto faults = log.takeFaults(); !faults.empty() && options.stopsAtFaults)
        throw std::runtime_error(faults.front());
    if (device.getRuntime().hasEnded() && !isOnLastLine)
        throw std::runtime_error("the game quit before the script's last line");
}

bool Player::writeShot(const std::string& name)
{
    const auto path = std::filesystem::absolute(options.shotsFolder) / (name + ".png");
    std::error_code reportedBySaving;
    // This overload does not throw. If the folder could not be made, saving fails and the result
    // is false.
    std::filesystem::create_directories(path.parent_path(), reportedBySaving);
    return device.takeScreenshot().save(path);
}

} // namespace autoplay
