/*
 * Stores and finds values in one flat map, under the text that `formatFinalKey` joins from group
 * and key. The two inserts differ in whether a value already there survives.
 */
#include "depends/data/DataManager.h"

#include "engine/core/Log.h"

namespace game {

using engine::logDebug;
using engine::Value;

bool DataManager::isDataExist(const std::string& group, const std::string& key) const
{
    // Group "a_b" with key "c" and group "a" with key "b_c" both become "a_b_c".
    return values.contains(formatFinalKey(group, key));
}

Value DataManager::getData(const std::string& group, const std::string& key) const
{
    const std::string finalKey = formatFinalKey(group, key);
    if (const auto found = values.find(finalKey); found != values.end())
        return found->second;
    logDebug("%s : warning, data not found for the key:%s", __func__, finalKey.c_str());
    return {};
}

void DataManager::insertDataOverrideOriginData(const std::string& group, const std::string& key, Value value)
{
    values[formatFinalKey(group, key)] = std::move(value);
}

void DataManager::insertDataNotOverrideOriginData(const std::string& group, const std::string& key, Value value)
{
    const std::string finalKey = formatFinalKey(group, key);
    // When the key is taken, `try_emplace` leaves the stored value alone and `second` is false.
    if (!values.try_emplace(finalKey, std::move(value)).second)
        logDebug("%s : warning, data already exist for key:%s, you choose not override, so insert failed", __func__,
                 finalKey.c_str());
}

} // namespace game
