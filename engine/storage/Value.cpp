/*
 * Converts between the kinds of content that a Value can hold. Each conversion asks the variant
 * for the types it understands and ends in a neutral result, so a wrong type never throws.
 */
#include "engine/storage/Value.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

bool Value::operator==(const Value& other) const
{
    return content == other.content;
}

bool Value::asBool() const
{
    // The text "true" and whatever reads as a number other than 0 are true: "1" is, "yes" and "0"
    // are not.
    return asText() == "true" || asNumber() != 0;
}

double Value::asNumber() const
{
    if (const auto* number = std::get_if<double>(&content))
        return *number;
    if (const auto* truth = std::get_if<bool>(&content))
        return *truth ? 1 : 0;
    double parsed = 0;
    // Reads as far as the text looks like a number, so "12px" gives 12. When nothing can be read,
    // parsed keeps its 0.
    if (const auto* text = std::get_if<std::string>(&content))
        std::from_chars(text->data(), text->data() + text->size(), parsed);
    return parsed;
}

int Value::asInt() const
{
    using Limits = std::numeric_limits<int>;
    const double number = asNumber();
    // Casting NaN or a number outside the range of int is undefined, so the one becomes 0 and the
    // other the nearest limit: 3e9 gives 2147483647.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

std::string Value::asText() const
{
    if (const auto* text = std::get_if<std::string>(&content))
        return *text;
    if (const auto* truth = std::get_if<bool>(&content))
        return *truth ? "true" : "false";
    const auto* number = std::get_if<double>(&content);
    // Fifteen digits hide the rounding of binary fractions: 0.1 gives "0.1", and 3.0 gives "3".
    return number ? formatted("%.15g", *number) : std::string();
}

const ValueList& Value::asList() const
{
    // Static, because the caller gets a reference that must outlive the call.
    static const ValueList none;
    const auto* list = std::get_if<ValueList>(&content);
    return list ? *list : none;
}

const ValueMap& Value::asMap() const
{
    static const ValueMap none;
    const auto* map = std::get_if<ValueMap>(&content);
    return map ? *map : none;
}

} // namespace engine
