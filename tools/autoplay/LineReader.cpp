/*
 * Takes typed arguments off the front of one script line. `rest` is what has not been read yet,
 * and each reading shortens it, so calls must follow the order of the arguments. Failures end in
 * `reject()`, which quotes the text still left.
 */
#include "tools/autoplay/LineReader.h"

#include "engine/core/Log.h"
#include "shell/common/Arguments.h"

#include <charconv>

namespace autoplay {
namespace {

constexpr std::string_view blanks = " \t\r";
constexpr double largestNumber = 1e7;

} // namespace

bool LineReader::isAtEnd()
{
    skipBlanks();
    return rest.empty() || rest.starts_with('#');
}

void LineReader::expectEnd()
{
    if (!isAtEnd())
        reject("the end of the line");
}

std::string LineReader::word()
{
    if (isAtEnd())
        reject("a name");
    if (rest.starts_with('"'))
        return quoted();
    std::string text(rest.substr(0, rest.find_first_of(blanks)));
    rest.remove_prefix(text.size());
    return text;
}

std::string LineReader::quoted()
{
    skipBlanks();
    // Searches from 1 to pass the opening quote; a closing one at 1 would mean an empty text,
    // which is refused.
    const std::size_t closing = rest.find('"', 1);
    if (!rest.starts_with('"') || closing == std::string_view::npos || closing == 1)
        reject("a text in quotes");
    std::string text(rest.substr(1, closing - 1));
    rest.remove_prefix(closing + 1);
    return text;
}

double LineReader::number(double least, double most)
{
    skipBlanks();
    // `std::from_chars` does not accept a leading plus.
    take('+');
    double value = 0;
    const auto [end, error] = std::from_chars(rest.begin(), rest.end(), value);
    if (error != std::errc())
        reject("a number");
    // Phrased as a negation so that NaN, which fails every comparison, is rejected too.
    if (!(value >= least && value <= most))
        reject(engine::formatted("a number from %.0f to %.0f", least, most));
    rest = {end, rest.end()};
    return value;
}

double LineReader::seconds()
{
    return number(0, largestNumber);
}

Place LineReader::place()
{
    skipBlanks();
    if (take('~'))
        return {Place::Origin::Finger, {}, pair()};
    if (!rest.starts_with('"'))
        return {Place::Origin::DesignArea, {}, pair()};
    // The `~` must touch the closing quote: `"a"~3,4` is one place with an offset, while in `"a"
    // ~3,4` the second part is left for the next reading, as a place relative to the finger.
    return {Place::Origin::Picture, quoted(), take('~') ? pair() : engine::Vec2()};
}

engine::Vec2 LineReader::offset()
{
    skipBlanks();
    if (!take('~'))
        reject("~dx,dy");
    return pair();
}

void LineReader::skipBlanks()
{
    // With nothing but blanks left the search returns `npos`, which the minimum cuts down to the
    // length; removing more than that is undefined.
    rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(blanks)));
}

bool LineReader::take(char wanted)
{
    const bool found = rest.starts_with(wanted);
    if (found)
        rest.remove_prefix(1);
    return found;
}

engine::Vec2 LineReader::pair()
{
    const double x = number(-largestNumber, largestNumber);
    if (!take(','))
        reject("a comma");
    return {x, number(-largestNumber, largestNumber)};
}

void LineReader::reject(const std::string& expected) const
{
    throw shell::UsageError("expected " + expected + (rest.empty() ? "" : " at '" + std::string(rest) + "'"));
}

} // namespace autoplay
