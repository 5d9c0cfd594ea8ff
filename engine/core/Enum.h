#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an `enum class` whose names content and code can use: `ENGINE_ENUM(Rarity, Common = 0, Rare = 20);`.
/// Values are decimal numbers, `1 << n`, or earlier names, joined by `|`.
#define ENGINE_ENUM(Name, ...)                                                                                         \
    enum class Name : int;                                                                                             \
    [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; }                              \
    enum class Name : int { __VA_ARGS__ }

/// The same inside a class.
#define ENGINE_NESTED_ENUM(Name, ...)                                                                                  \
    enum class Name : int;                                                                                             \
    [[maybe_unused]] friend constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; }                       \
    enum class Name : int { __VA_ARGS__ }

namespace Engine {

template<class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumDeclaration(value); };

/// The enumerators of one enumeration, in declaration order.
struct EnumTable {
    struct Entry {
        std::string name;
        int value;
    };
    explicit EnumTable(std::string_view declaration);
    /// The digits for a value that has no name.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

    std::vector<Entry> entries;
};

template<NamedEnum E>
const EnumTable& EnumTableOf()
{
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
}

template<NamedEnum E>
std::string EnumName(E value)
{
    return EnumTableOf<E>().NameOf(static_cast<int>(value));
}

template<NamedEnum E>
std::optional<E> ParseEnum(std::string_view name)
{
    const std::optional<int> value = EnumTableOf<E>().ValueOf(name);
    return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
}

template<NamedEnum E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const EnumTable::Entry& entry : EnumTableOf<E>().entries)
        values.push_back(static_cast<E>(entry.value));
    return values;
}

} // namespace Engine
