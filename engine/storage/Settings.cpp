/*
 * Keeps the settings as a map in memory and as a JSON object on disk. The first get or set loads
 * the file; setters change only the map, and flush writes the whole map back, so changes without a
 * flush are lost when the program ends. Getters go through get, which compares the stored type
 * with the fallback's. Nothing here locks, so the callers must keep to one thread at a time.
 */
#include "engine/storage/Settings.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

std::string settingsPath()
{
    return files::getWritablePath() + "settings.json";
}

Value fromJson(const Json& json)
{
    if (json.is_boolean())
        return json.get<bool>();
    // Whole numbers become double too, the only number type that Value has.
    if (json.is_number())
        return json.get<double>();
    // Null, arrays and objects become an empty Value, which get treats as missing.
    return json.is_string() ? Value(json.get<std::string>()) : Value();
}

Json toJson(const Value& value)
{
    switch (value.getType()) {
    case Value::Type::Bool:
        return value.asBool();
    case Value::Type::Number:
        return value.asNumber();
    case Value::Type::Text:
        return value.asText();
    default:
        return nullptr;
    }
}

ValueMap readValues()
{
    ValueMap values;
    // With exceptions turned off, a missing file and broken text both give a result that is not an
    // object, and so an empty map.
    const Json stored = Json::parse(files::read(settingsPath()).value_or(""), nullptr, false);
    if (stored.is_object())
        for (const auto& entry : stored.items())
            values[entry.key()] = fromJson(entry.value());
    else if (files::exists(settingsPath()))
        logError("Cannot load the settings %s: using the defaults", settingsPath().c_str());
    return values;
}

} // namespace

bool Settings::getBool(const std::string& key, bool fallback)
{
    return get(key, fallback).asBool();
}

double Settings::getNumber(const std::string& key, double fallback)
{
    return get(key, fallback).asNumber();
}

std::string Settings::getText(const std::string& key, const std::string& fallback)
{
    return get(key, fallback).asText();
}

void Settings::setBool(const std::string& key, bool value)
{
    getValues()[key] = value;
}

void Settings::setNumber(const std::string& key, double value)
{
    getValues()[key] = value;
}

void Settings::setText(const std::string& key, const std::string& value)
{
    getValues()[key] = value;
}

bool Settings::flush()
{
    Json stored = Json::object();
    for (const auto& [key, value] : getValues())
        stored[key] = toJson(value);
    // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them.
    return files::write(settingsPath(), stored.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
}

ValueMap& Settings::getValues()
{
    if (!values)
        values = readValues();
    return *values;
}

Value Settings::get(const std::string& key, const Value& fallback)
{
    const auto found = getValues().find(key);
    // No conversion takes place here: the text "0.5" under a key gives getNumber its fallback,
    // although Value could turn it into 0.5.
    return found != getValues().end() && found->second.getType() == fallback.getType() ? found->second : fallback;
}

Settings& settings()
{
    static Settings instance;
    return instance;
}

} // namespace engine
