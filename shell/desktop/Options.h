#pragma once

#include "shell/common/Arguments.h"
#include "shell/common/Folders.h"

namespace shell {

struct Options {
    /// Throws `UsageError`.
    explicit Options(Arguments arguments);

    static const char* const help;

    engine::Size size{1136, 640};
    /// The user's data folder when empty.
    std::string dataFolder;
    std::string packageFolder = getDefaultPackageFolder();
    bool fullscreen = false;
    bool verbose = false;
    bool wantsHelp = false;
};

} // namespace shell
