#include "shell/desktop/DesktopHost.h"

#include "engine/audio/DeviceAudioPlayer.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace shell {
namespace {

/// Discards the standard error stream while it lives: drivers complain there about every device they do not find.
/// The game's own complaints still get through.
class DriverMuffler {
public:
    DriverMuffler() : errorStream(dup(STDERR_FILENO))
    {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
        engine::setLogSink([this](const engine::LogEntry& entry) {
            if (entry.level != engine::LogLevel::Debug)
                dprintf(errorStream, "%s\n", entry.text.c_str());
        });
    }
    ~DriverMuffler()
    {
        dup2(errorStream, STDERR_FILENO);
        engine::setLogSink({});
        close(errorStream);
    }
    DriverMuffler(const DriverMuffler&) = delete;
    DriverMuffler& operator=(const DriverMuffler&) = delete;

private:
    int errorStream;
};

std::string findUserDataFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::string(data) + "/mealcraft";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/mealcraft";
    throw std::runtime_error("no home folder to keep photos in (name a folder with --data)");
}

template <class Clock>
double secondsOn()
{
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

} // namespace

DesktopHost::DesktopHost(Options chosen)
    : options(std::move(chosen)), packageFolder(requirePackage(options.packageFolder)),
      dataFolder(requireWritableFolder(options.dataFolder.empty() ? findUserDataFolder() : options.dataFolder))
{
    requireWholePicturesAndTables(packageFolder);
}

void DesktopHost::openDevices(const engine::ContextAttributes& attributes)
{
    std::optional<DriverMuffler> muffler;
    if (!options.verbose)
        muffler.emplace();
    window.emplace(options.fullscreen ? GlWindow::Mode::Fullscreen : GlWindow::Mode::Windowed, options.size,
                   attributes);
    player = engine::openDeviceAudioPlayer();
}

double DesktopHost::getFrameTime() const
{
    return secondsOn<std::chrono::steady_clock>();
}

double DesktopHost::getWallTime() const
{
    return secondsOn<std::chrono::system_clock>();
}

bool DesktopHost::openLink(const std::string& address)
{
    const bool opened = SDL_OpenURL(address.c_str()) == 0;
    if (!opened)
        engine::logError("Cannot open %s: %s", address.c_str(), SDL_GetError());
    return opened;
}

} // namespace shell
