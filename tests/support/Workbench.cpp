#include "tests/support/Workbench.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace shell {

Workbench::Outcome Workbench::run(const std::string& commandLine) const
{
    setenv("WORKBENCH", folder.getPath().c_str(), true);
    setenv("PROGRAMS", getProgramFolder().c_str(), true);
    const std::string setUp = R"(cd "$WORKBENCH" && PATH="$PROGRAMS:$PATH" && )"
                              "unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER && ";
    const int status = std::system((setUp + "(" + commandLine + ") </dev/null >.output 2>.errors").c_str());

    Outcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(".output"), {}};
    std::istringstream errors(read(".errors"));
    for (std::string line; std::getline(errors, line);)
        outcome.errorLines.push_back(line);
    return outcome;
}

std::string Workbench::write(const std::string& name, const std::string& text) const
{
    const auto path = std::filesystem::path(folder.getPath()) / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
    return path;
}

std::string Workbench::read(const std::string& name) const
{
    std::ostringstream text;
    text << std::ifstream(folder.getPath() + "/" + name).rdbuf();
    return text.str();
}

} // namespace shell
