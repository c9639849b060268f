#pragma once

#include "shell/common/Folders.h"

#include <string>
#include <vector>

namespace shell {

/// An empty folder in which to run the programs of this build.
class Workbench {
public:
    struct Outcome {
        int exitCode;
        std::string output;
        std::vector<std::string> errorLines;
    };

    /// Runs a line of the system's shell in the folder, with the built programs on the path and no display.
    Outcome run(const std::string& commandLine) const;
    /// Returns the full path.
    std::string write(const std::string& name, const std::string& text) const;
    /// Empty when there is no such file.
    std::string read(const std::string& name) const;

private:
    TemporaryFolder folder;
};

} // namespace shell
