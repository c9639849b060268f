#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine {

class AudioPlayer;

/// What a shell provides. The shell also keeps an OpenGL ES 2 context current on the main thread from
/// `Runtime::launch` to `Runtime::shutDown`.
class Host {
public:
    virtual ~Host() = default;

    /// The drawing surface's present size in pixels.
    virtual Size getSurfaceSize() const = 0;
    /// Seconds on a clock that never goes back.
    virtual double getFrameTime() const = 0;
    /// Seconds since 1970. The game reads no other calendar clock.
    virtual double getWallTime() const = 0;

    virtual std::string getPackageFolder() const = 0;
    virtual std::string getWritableFolder() const = 0;
    virtual AudioPlayer& getAudioPlayer() = 0;
    /// Shows a web address or a file's address in the system's own program.
    virtual bool openLink(const std::string& address) = 0;
};

/// The host of the running application.
Host& host();

} // namespace engine
