#pragma once

#include <functional>
#include <string>

namespace autoplay {

class LineReader;
class Player;

using Command = std::function<void(Player&)>;

/// Reads the arguments of the command of that name. Throws `shell::UsageError`.
Command readCommand(const std::string& name, LineReader& line);

} // namespace autoplay
