/*
 * Takes words off the front of a command line and converts them. `takeOption` remembers the option
 * it matched, and the value methods called after it name that option in their errors. Integers and
 * sizes go through `takeText`, which refuses a missing or empty value.
 */
#include "shell/common/Arguments.h"

#include "engine/core/Log.h"

#include <charconv>
#include <optional>

namespace shell {
namespace {

using engine::formatted;

constexpr long longestSide = 8192;

std::optional<long> toInteger(std::string_view text)
{
    long number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up, so "12px" is no number, and neither is one too large for a
    // long.
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

} // namespace

bool Arguments::takeOption(const std::string& name)
{
    if (isEmpty() || words.front() != name)
        return false;
    option = takeWord();
    return true;
}

std::string Arguments::takeOperand()
{
    std::string word = takeWord();
    // A lone "-" counts as an operand.
    if (word.starts_with('-') && word != "-")
        throw UsageError("unknown option " + word);
    return word;
}

std::string Arguments::takeText()
{
    if (isEmpty() || words.front().empty())
        throw UsageError(option + " needs a value");
    return takeWord();
}

long Arguments::takeInteger(long least)
{
    const std::string text = takeText();
    const auto number = toInteger(text);
    if (!number || *number < least)
        throw UsageError(formatted("%s needs a whole number from %ld up, not %s", option.c_str(), least, text.c_str()));
    return *number;
}

engine::Size Arguments::takeSize()
{
    const std::string text = takeText();
    const std::size_t cross = text.find('x');
    // Unreadable sides become 0, which the range check below refuses. "1136" has no cross, so its
    // height is 0 and it fails there too.
    const long width = toInteger(text.substr(0, cross)).value_or(0);
    const long height = cross == std::string::npos ? 0 : toInteger(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < 1 || std::max(width, height) > longestSide)
        throw UsageError(formatted("%s needs a size like 1136x640, with sides from 1 to %ld, not %s", option.c_str(),
                                   longestSide, text.c_str()));
    return {width, height};
}

// Needs a word to be left, as taking the front of an empty deque is undefined.
std::string Arguments::takeWord()
{
    std::string word = std::move(words.front());
    words.pop_front();
    return word;
}

} // namespace shell
