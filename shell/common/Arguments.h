#pragma once

#include "engine/core/Geometry.h"

#include <deque>
#include <stdexcept>
#include <string>

namespace shell {

/// Something the user wrote cannot be understood.
class UsageError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words of a command line, taken from the front. A missing or malformed value throws `UsageError`.
class Arguments {
public:
    explicit Arguments(std::deque<std::string> all) : words(std::move(all)) {}
    Arguments(int count, char** values) : words(values + 1, values + count) {}

    bool isEmpty() const { return words.empty(); }
    /// Takes the next word if it is that option.
    bool takeOption(const std::string& name);
    /// Takes a word that is no option.
    std::string takeOperand();

    // The value of the option that was taken last

    std::string takeText();
    long takeInteger(long least);
    /// Written as 1136x640.
    engine::Size takeSize();

private:
    std::string takeWord();

    std::deque<std::string> words;
    std::string option;
};

} // namespace shell
