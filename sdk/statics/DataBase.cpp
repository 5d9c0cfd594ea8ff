/*
 * Stores decoded table rows in two maps, by id and by key, each split by row type, and fetched
 * remote values in a third map of plain strings. `ParseRows` fills the row maps through the
 * type-erased `create` and `decode` that `Parse` supplies; `Find` and `Rows` read them back. A row
 * with both an id and a key is one shared object in both maps.
 */
#include "sdk/statics/DataBase.h"

namespace Orvanta::Statics {

OrderedMap<std::type_index, OrderedMap<int, DataBase::Row>> DataBase::object_set_by_id;
OrderedMap<std::type_index, OrderedMap<std::string, DataBase::Row>> DataBase::object_set_by_key;
OrderedMap<std::string, std::string> DataBase::remote_config_cache;

void DataBase::ParseRows(std::type_index type, std::string_view typeName, std::string_view jsonString, Row (*create)(),
                         void (*decode)(const Json&, Data&))
{
    const Json table = Json::Parse(jsonString).value_or(Json());
    // The first item is the header, so a table needs at least two items to hold a row.
    if (table.Items().size() < 2) {
        Log::Error("Static - {}이 비어있습니다.", typeName);
        return;
    }

    // The header's columns decide which maps the table fills: without an "id" column, for example,
    // `Rows` by ID finds nothing from it. Rows from an earlier parse stay unless the same id or
    // key comes again.
    const Json& header = table.Items().front();
    OrderedMap<int, Row>* byId = header.Contains("id") ? &object_set_by_id[type] : nullptr;
    OrderedMap<std::string, Row>* byKey = header.Contains("key") ? &object_set_by_key[type] : nullptr;
    for (const Json& json : std::span(table.Items()).subspan(1)) {
        if (!json.IsObject())
            continue;
        const Row row = create();
        // Ids start at 1; a row with a lower one can be found by key only.
        if (const int id = JsonViews::Int(json["id"]); byId && id >= 1)
            (*byId)[id] = row;
        if (const std::string key = JsonViews::Text(json["key"]); byKey && !key.empty())
            (*byKey)[key] = row;
        // The maps already share this object, so what is decoded now shows through both.
        decode(json, *row);
        row->ParseJson();
    }
}

DataBase::Row DataBase::Find(std::type_index type, std::string_view key)
{
    const OrderedMap<std::string, Row>* rows = object_set_by_key.Find(type);
    return rows ? rows->ValueOr(key) : nullptr;
}

std::vector<DataBase::Row> DataBase::Rows(std::type_index type, TYPE_BY by)
{
    switch (by) {
    case TYPE_BY::ID:
        if (const auto* rows = object_set_by_id.Find(type))
            return rows->Values();
        break;
    case TYPE_BY::KEY:
        if (const auto* rows = object_set_by_key.Find(type))
            return rows->Values();
        break;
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
