#pragma once

#include "engine/host/Host.h"
#include "shell/common/JavaMachine.h"

#include <optional>

namespace shell {

/// The Java side of the game's platform services, from `mealcraft.jar` beside the library. Construct it before the
/// game launches. Without a usable virtual machine it says so in the log, and the game runs with empty bridges.
class JavaServices {
public:
    struct Options {
        /// Otherwise the photo album lies inside the host's writable folder.
        bool usesUserPictures = false;
        bool onlyLogsMail = false;
    };

    JavaServices(const engine::Host& host, Options options);

    /// Null without a machine.
    JNIEnv* getEnvironment() const { return machine ? machine->getEnvironment() : nullptr; }
    /// Blocks until the services have posted every event that they owe the game.
    void settle();

private:
    std::optional<JavaMachine> machine;
};

} // namespace shell
