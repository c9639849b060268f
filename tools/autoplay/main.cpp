/*
 * Runs one script from the command line on a simulated device and turns the outcome into an exit
 * code. The arguments are read twice: first to find the script, then over the options that the
 * script itself brings. Next the device is launched, the Player plays the script, and the device
 * is shut down, with a last look at the logged faults.
 */
#include "EntryHook.h"
#include "shell/common/Arguments.h"
#include "shell/common/Heap.h"
#include "tools/autoplay/Player.h"

#include <cstdio>

namespace autoplay {
namespace {

using namespace shell;

constexpr const char* usage = "usage: autoplay [--size 1136x640] [--seed N] [--data DIR] [--package DIR] "
                              "[--shots DIR] [--draw-every N] [--no-shots] [--keep-going] [--verbose] SCRIPT";

struct Options {
    SimulatedDevice::Options device{.size = {1136, 640}};
    Player::Options player;
    // Stays empty until an operand has been read, which is how run notices a missing script.
    std::string script;
    bool verbose = false;
    bool wantsHelp = false;

    void read(Arguments arguments)
    {
        while (!arguments.isEmpty()) {
            if (arguments.takeOption("--size"))
                device.size = arguments.takeSize();
            else if (arguments.takeOption("--seed"))
                device.startTime = static_cast<double>(arguments.takeInteger(0));
            else if (arguments.takeOption("--data"))
                device.dataFolder = arguments.takeText();
            else if (arguments.takeOption("--package"))
                device.packageFolder = arguments.takeText();
            else if (arguments.takeOption("--shots"))
                player.shotsFolder = arguments.takeText();
            else if (arguments.takeOption("--draw-every"))
                player.drawEvery = arguments.takeInteger(1);
            else if (arguments.takeOption("--no-shots"))
                player.takesShots = false;
            else if (arguments.takeOption("--keep-going"))
                player.stopsAtFaults = false;
            else if (arguments.takeOption("--verbose"))
                verbose = true;
            else if (arguments.takeOption("--help"))
                wantsHelp = true;
            else if (!std::exchange(script, arguments.takeOperand()).empty())
                throw UsageError(usage);
        }
    }
};

void play(const Script& script, const Options& options)
{
    // Created before the device and so destroyed after it, which lets it outlast the device's
    // whole life.
    LogRecorder log(options.verbose ? engine::LogLevel::Debug : engine::LogLevel::Error);
    SimulatedDevice device(options.device);
    mealcraftMain(device.startJavaServices());
    if (!device.launch())
        throw std::runtime_error("the game could not be started");
    // The Player is a temporary and is gone before the device shuts down.
    Player(device, log, options.player).play(script);
    device.shutDown();
    // The Player's own checks end with the script, so faults logged during the shutdown have to be
    // collected here.
    if (const auto faults = log.takeFaults(); !faults.empty() && options.player.stopsAtFaults)
        throw std::runtime_error("while shutting down: " + faults.front());
}

void run(const Arguments& commandLine)
{
    Options given;
    given.read(commandLine);
    // Comes before the test for a script, so that help can be asked for without naming one.
    if (given.wantsHelp)
        return void(std::puts(usage));
    if (given.script.empty())
        throw UsageError(usage);

    const Script script = Script::load(given.script);
    // Starts from the defaults again instead of reusing what was read above. With "--draw-every
    // 10" in the script and 5 on the command line, 5 remains; switches such as --no-shots can only
    // be added.
    Options options;
    options.read(Arguments(script.options));
    options.read(commandLine); // last, so that it overrules the script
    play(script, options);
}

} // namespace
} // namespace autoplay

int main(int count, char** values)
{
    shell::prepareHeap();
    try {
        autoplay::run({count, values});
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "autoplay: %s\n", error.what());
        // Errors in a script line derive from UsageError too, so they exit with 2 like a wrong
        // argument. Timeouts, faults and an early quit exit with 1.
        return dynamic_cast<const shell::UsageError*>(&error) ? 2 : 1;
    }
}
