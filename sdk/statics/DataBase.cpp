#include "sdk/statics/DataBase.h"

namespace Orvanta::Statics {

OrderedMap<std::type_index, OrderedMap<int, DataBase::Row>> DataBase::object_set_by_id;
OrderedMap<std::type_index, OrderedMap<std::string, DataBase::Row>> DataBase::object_set_by_key;
OrderedMap<std::string, std::string> DataBase::remote_config_cache;

void DataBase::ParseRows(std::type_index type, std::string_view typeName, std::string_view jsonString,
                         Row (*decode)(const Json&))
{
    const Json table = Json::Parse(jsonString).value_or(Json());
    if (table.Items().size() < 2) {
        Log::Error("Static - {}이 비어있습니다.", typeName);
        return;
    }

    const Json& header = table.Items().front();
    for (const Json& json : std::span(table.Items()).subspan(1)) {
        if (!json.IsObject())
            continue;
        const Row row = decode(json);
        if (const int id = JsonViews::Int(json["id"]); header.Contains("id") && id >= 1)
            object_set_by_id[type][id] = row;
        if (const std::string key = JsonViews::Text(json["key"]); header.Contains("key") && !key.empty())
            object_set_by_key[type][key] = row;
        row->ParseJson();
    }
}

DataBase::Row DataBase::Find(std::type_index type, std::string_view key)
{
    return object_set_by_key[type].ValueOr(key);
}

std::vector<DataBase::Row> DataBase::Rows(std::type_index type, TYPE_BY by)
{
    switch (by) {
    case TYPE_BY::ID: return object_set_by_id[type].Values();
    case TYPE_BY::KEY: return object_set_by_key[type].Values();
    }
    return {};
}

void DataBase::AddRemoteConfig(std::string_view key, std::string value)
{
    if (!key.empty())
        remote_config_cache[key] = std::move(value);
}

bool DataBase::ContainsRemoteConfigKey(std::string_view key) { return remote_config_cache.contains(key); }

std::optional<std::string> DataBase::GetRemoteConfigValue(std::string_view key)
{
    const std::string* value = remote_config_cache.Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

} // namespace Orvanta::Statics
