#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Splits UTF-8 text at its newlines, and at spaces so that each line `fits`. A word that does not fit on a line of
/// its own is broken if `insideWords` allows, and sticks out otherwise.
std::vector<std::string> breakLines(const std::string& text, const std::function<bool(const std::string&)>& fits,
                                    bool insideWords);

} // namespace engine
