#pragma once

#include "engine/storage/Value.h"

#include <optional>
#include <string>

namespace engine {

/// Values kept in the writable folder from run to run. A missing file gives the defaults; so does a
/// broken one, which is logged.
class Settings {
public:
    bool getBool(const std::string& key, bool fallback);
    double getNumber(const std::string& key, double fallback);
    std::string getText(const std::string& key, const std::string& fallback);

    void setBool(const std::string& key, bool value);
    void setNumber(const std::string& key, double value);
    void setText(const std::string& key, const std::string& value);
    /// Writes the values; a failure is logged.
    bool flush();

private:
    ValueMap& getValues();
    /// A stored value of another type than the fallback's counts as missing.
    Value get(const std::string& key, const Value& fallback);

    std::optional<ValueMap> values; // read on first use
};

Settings& settings();

} // namespace engine
