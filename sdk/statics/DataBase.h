#pragma once

#include "sdk/Prelude.h"
#include "sdk/statics/Data.h"
#include "sdk/util/StringExtensions.h"

#include <typeindex>

namespace Orvanta::Statics {

/// The rows of the built-in tables, and the fetched remote values that have no row. Main thread only.
class DataBase {
public:
    enum class TYPE_BY { ID = 0, KEY = 1 };

    static void SetInitialized() { _initialized = true; }

    /// Adds a table's rows, replacing those with the same id or key.
    template<class T>
    static void Parse(std::string_view jsonString)
    {
        ParseRows(
            typeid(T), ShortTypeName<T>(), jsonString, []() -> Row { return std::make_shared<T>(); },
            [](const Json& json, Data& row) { StringExtensions::DecodeTo(json, static_cast<T&>(row)); });
    }

    /// Null when there is no such row.
    template<class T>
    static std::shared_ptr<T> Get(std::string_view key)
    {
        return std::static_pointer_cast<T>(Find(typeid(T), key));
    }

    template<class T>
    static bool ContainsKey(std::string_view key)
    {
        return Find(typeid(T), key) != nullptr;
    }

    template<class T>
    static std::vector<std::shared_ptr<T>> GetValues(TYPE_BY by)
    {
        std::vector<std::shared_ptr<T>> rows;
        for (const Row& row : Rows(typeid(T), by))
            rows.push_back(std::static_pointer_cast<T>(row));
        return rows;
    }

    // Fetched values whose key has no RemoteConfig row

    /// An empty key is ignored.
    static void AddRemoteConfig(std::string_view key, std::string value);
    static bool ContainsRemoteConfigKey(std::string_view key);
    static std::optional<std::string> GetRemoteConfigValue(std::string_view key);

private:
    using Row = std::shared_ptr<Data>;

    static void ParseRows(std::type_index type, std::string_view typeName, std::string_view jsonString, Row (*create)(),
                          void (*decode)(const Json&, Data&));
    static Row Find(std::type_index type, std::string_view key);
    static std::vector<Row> Rows(std::type_index type, TYPE_BY by);

    static inline bool _initialized = false;
    static OrderedMap<std::type_index, OrderedMap<int, Row>> object_set_by_id;
    static OrderedMap<std::type_index, OrderedMap<std::string, Row>> object_set_by_key;
    static OrderedMap<std::string, std::string> remote_config_cache;
};

} // namespace Orvanta::Statics
