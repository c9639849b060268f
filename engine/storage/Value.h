#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

/// Nothing, a truth value, a number, a text, a list or a map. Copies are deep.
class Value {
public:
    enum class Type { Empty, Bool, Number, Text, List, Map };

    Value() = default;
    Value(bool truth) : content(truth) {}
    Value(int number) : content(static_cast<double>(number)) {}
    Value(double number) : content(number) {}
    Value(const char* text) : content(std::string(text ? text : "")) {}
    Value(std::string text) : content(std::move(text)) {}
    Value(ValueList list) : content(std::move(list)) {}
    Value(ValueMap map) : content(std::move(map)) {}

    Type getType() const { return static_cast<Type>(content.index()); }
    bool isEmpty() const { return getType() == Type::Empty; }
    bool operator==(const Value& other) const;

    /// Truth values, numbers and texts convert into one another; anything else gives false, 0 or no text.
    bool asBool() const;
    double asNumber() const;
    int asInt() const;
    std::string asText() const;
    /// Empty when the value is of another type.
    const ValueList& asList() const;
    const ValueMap& asMap() const;

private:
    std::variant<std::monostate, bool, double, std::string, ValueList, ValueMap> content;
};

} // namespace engine
