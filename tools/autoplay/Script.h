#pragma once

#include "tools/autoplay/Commands.h"

#include <deque>
#include <iosfwd>
#include <vector>

namespace autoplay {

/// A script, read in full and with its includes in place.
struct Script {
    struct Line {
        /// File, number and text, for messages.
        std::string origin;
        Command command;
    };

    /// Both throw `shell::UsageError`, naming the line. The path `-` is the standard input.
    static Script load(const std::string& path);
    /// Includes count from the folder in `name`.
    static Script read(std::istream& text, const std::string& name);

    std::vector<Line> lines;
    /// The words of the outermost script's `options` lines.
    std::deque<std::string> options;
};

} // namespace autoplay
