#pragma once

#include "engine/storage/Value.h"

namespace game {

/// Values in memory, by group and key. Pairs that join to the same final key address the same value.
class DataManager {
public:
    static std::string formatFinalKey(const std::string& group, const std::string& key) { return group + "_" + key; }

    bool isDataExist(const std::string& group, const std::string& key) const;
    /// Empty, with a warning in the log, when nothing is stored.
    engine::Value getData(const std::string& group, const std::string& key) const;
    void insertDataOverrideOriginData(const std::string& group, const std::string& key, engine::Value value);
    void insertDataNotOverrideOriginData(const std::string& group, const std::string& key, engine::Value value);

private:
    engine::ValueMap values;
};

} // namespace game
