/*
 * Turns records into Json and back by picking a branch at compile time from the value's type. A
 * struct is handled by its own DescribeFields, which is given a JsonWriter or JsonReader as
 * visitor; the visitor's Add takes one field and calls ToJson or FromJson on it again, so nested
 * structs and vectors unfold by recursion.
 */
#pragma once

// Plain records as JSON: numbers, booleans, texts, enumerations (by value), vectors, and structs with `FIELDS`.

#include "engine/core/Json.h"

namespace Engine {

template<class T>
Json ToJson(const T& value);
/// What is missing, or of another kind, keeps the value it had.
template<class T>
void FromJson(const Json& json, T& value);

namespace Detail {

template<class T>
struct JsonWriter {
    template<class, auto Member>
    void Add(std::string_view name)
    {
        json.Set(name, ToJson(record.*Member));
    }
    const T& record;
    Json json = Json::Object();
};

template<class T>
struct JsonReader {
    template<class, auto Member>
    void Add(std::string_view name)
    {
        // A missing name yields a null Json here, which falls through to the field's own value as
        // the fallback; in a nested struct each field is kept the same way.
        FromJson(json[name], record.*Member);
    }
    const Json& json;
    T& record;
};

template<class T>
inline constexpr bool IsVector = false;
template<class T>
inline constexpr bool IsVector<std::vector<T>> = true;

} // namespace Detail

template<class T>
Json ToJson(const T& value)
{
    if constexpr (Detail::IsVector<T>) {
        Json array = Json::Array();
        for (const typename T::value_type& item : value)
            array.Add(ToJson(item));
        return array;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::is_constructible_v<Json, T>) {
        return value;
    } else {
        Detail::JsonWriter<T> writer{value};
        T::template DescribeFields<T>(writer);
        return writer.json;
    }
}

template<class T>
void FromJson(const Json& json, T& value)
{
    if constexpr (Detail::IsVector<T>) {
        // Only an array empties the vector: [] leaves it empty, while for null the loop below has
        // no items and the old contents stay.
        if (json.IsArray())
            value.clear();
        for (const Json& entry : json.Items()) {
            // Each item starts from its default, so an entry of another kind still takes a place:
            // [1, "x", 3] read into ints gives 1, 0, 3.
            typename T::value_type item{};
            FromJson(entry, item);
            value.push_back(std::move(item));
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.AsBool(value);
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        value = static_cast<T>(json.AsInt(static_cast<int>(value)));
    } else if constexpr (std::is_same_v<T, int64_t>) {
        value = json.AsLong(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(json.AsDouble(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.AsString(value);
    } else {
        Detail::JsonReader<T> reader{json, value};
        T::template DescribeFields<T>(reader);
    }
}

} // namespace Engine
