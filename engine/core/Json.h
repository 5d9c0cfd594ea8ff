#pragma once

#include "engine/core/OrderedMap.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A JSON value whose objects keep their order. Reading never throws: what is missing is null, and a value of another
/// type gives the fallback.
class Json {
public:
    enum class Type { Null, Bool, Integer, Real, String, Array, Object };
    using List = std::vector<Json>;
    using Map = OrderedMap<std::string, Json>;

    static constexpr int MaxDepth = 64;

    Json();
    Json(std::nullptr_t) : Json() {}
    Json(bool value);
    Json(int64_t value);
    Json(std::integral auto value) : Json(static_cast<int64_t>(value)) {}
    /// Keeps the float's short form: 0.1f is written as 0.1.
    Json(float value);
    Json(double value);
    /// A real number with its spelling in the document, for NumberText.
    Json(double value, std::string written);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(const void*) = delete;
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// For example `Json::Object({{"level", 3}, {"tags", Json::Array({"a", "b"})}})`.
    static Json Object(std::initializer_list<std::pair<std::string_view, Json>> members = {});
    static Json Array(std::initializer_list<Json> items = {});
    template<class Range>
    static Json ArrayOf(const Range& items)
    {
        Json array = Array();
        for (const auto& item : items)
            array.Add(item);
        return array;
    }

    /// Nothing if the text is malformed or nested deeper than MaxDepth; `error` then says why.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    /// One compact line, or indented by that many spaces a level. Numbers that are not finite become null.
    std::string Dump(int indent = 0) const;

    /// Appends the text as a JSON string, for writers that cannot afford to build a value first.
    static void AppendQuoted(std::string& json, std::string_view text);

    Type GetType() const { return m_Type; }
    bool IsNull() const { return m_Type == Type::Null; }
    bool IsBool() const { return m_Type == Type::Bool; }
    bool IsInteger() const { return m_Type == Type::Integer; }
    bool IsNumber() const { return m_Type == Type::Integer || m_Type == Type::Real; }
    bool IsString() const { return m_Type == Type::String; }
    bool IsArray() const { return m_Type == Type::Array; }
    bool IsObject() const { return m_Type == Type::Object; }

    // Any number converts to any other, towards zero and saturating.
    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    int64_t AsLong(int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;
    /// A number as the document wrote it, which tells 1.10 from 1.1; empty for any other value.
    std::string NumberText() const;

    /// Empty unless this is an array, or an object.
    const List& Items() const { return m_Items; }
    const Map& Members() const { return m_Members; }
    size_t Size() const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// The member or item, or null.
    const Json& Get(std::string_view key) const;
    const Json& operator[](std::string_view key) const { return Get(key); }
    const Json& operator[](size_t index) const;

    /// Like a map's, this adds a missing member; use Get to only read. Any other value first becomes an object.
    Json& operator[](std::string_view key);
    Json& Set(std::string_view key, Json value);
    bool Remove(std::string_view key);
    /// Any other value first becomes an array.
    Json& Add(Json item);
    void RemoveAt(size_t index);
    /// Throws if there is no such item.
    Json& At(size_t index);

    bool operator==(const Json& other) const;

private:
    Type m_Type = Type::Null;
    int64_t m_Integer = 0;
    double m_Real = 0;
    std::string m_Text;
    List m_Items;
    Map m_Members;
};

} // namespace Engine
