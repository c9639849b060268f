#include "engine/graphics/LineBreaking.h"

#include <algorithm>
#include <sstream>

namespace engine {
namespace {

using Fits = std::function<bool(const std::string&)>;
/// Gives the next place after `from` at which the text may be broken, or its length.
using NextBreak = std::size_t (*)(const std::string& text, std::size_t from);

std::size_t endOfWord(const std::string& text, std::size_t from)
{
    return std::min(text.find(' ', text.find_first_not_of(' ', from)), text.size());
}

std::size_t endOfCharacter(const std::string& text, std::size_t from)
{
    const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
    std::size_t end = from + 1;
    while (end < text.size() && continuesCharacter(text[end]))
        ++end;
    return end;
}

/// The length of the longest start that fits, but at least up to the first break.
std::size_t longestStart(const std::string& text, const Fits& fits, NextBreak next)
{
    std::size_t length = next(text, 0);
    while (length < text.size() && fits(text.substr(0, next(text, length))))
        length = next(text, length);
    return length;
}

std::string takeLine(std::string& rest, const Fits& fits, bool insideWords)
{
    std::string line = rest.substr(0, longestStart(rest, fits, endOfWord));
    if (insideWords && !fits(line))
        line.resize(longestStart(line, fits, endOfCharacter));
    rest.erase(0, rest.find_first_not_of(' ', line.size()));
    return line;
}

} // namespace

std::vector<std::string> breakLines(const std::string& text, const Fits& fits, bool insideWords)
{
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string rest; std::getline(paragraphs, rest);)
        do
            lines.push_back(takeLine(rest, fits, insideWords));
        while (!rest.empty());
    return lines;
}

} // namespace engine
