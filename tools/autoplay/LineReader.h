#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <string_view>

namespace autoplay {

/// A point as a script writes it, to be looked up when its line is played.
struct Place {
    enum class Origin { DesignArea, Picture, Finger };

    Origin origin = Origin::DesignArea;
    std::string picture;
    engine::Vec2 offset;
};

/// Takes the parts of one line of a script, from the left. Anything unexpected throws `shell::UsageError`.
class LineReader {
public:
    explicit LineReader(std::string_view line) : rest(line) {}

    /// Whether nothing but blanks and a comment is left.
    bool isAtEnd();
    void expectEnd();

    /// Up to the next blank, or else in quotes.
    std::string word();
    std::string quoted();
    double number(double least, double most);
    double seconds();
    /// `x,y`, `"path"`, `"path"~dx,dy` or `~dx,dy`.
    Place place();
    /// `~dx,dy`
    engine::Vec2 offset();

private:
    void skipBlanks();
    bool take(char wanted);
    engine::Vec2 pair();
    [[noreturn]] void reject(const std::string& expected) const;

    std::string_view rest;
};

} // namespace autoplay
