#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "sdk/util/JsonViews.h"
#include "sdk/util/ShortTypeName.h"

namespace Orvanta::Util::StringExtensions {

enum class DateTimeStyles { None, AllowWhiteSpaces };

/// Reads exactly that format; the smallest date when the text does not fit it.
Engine::DateTime ToDateTime(std::string_view text, std::string_view format,
                            DateTimeStyles styles = DateTimeStyles::None);
inline constexpr std::string_view DateTimeFormat = "yyyy/MM/dd HH:mm:ss";
std::string DateTimeToString(Engine::DateTime time);

/// A name, names separated by commas, or a number.
int DecodeEnum(const Engine::Json& value, const Engine::EnumTable& table);

/// Visits a type's `FIELDS` for `DecodeTo`.
template<class T>
struct RowDecoder {
    template<class, auto Member>
    void Add(std::string_view name)
    {
        auto& field = target.*Member;
        using Value = std::remove_reference_t<decltype(field)>;
        const Engine::Json& member = json[name];
        if constexpr (std::is_same_v<Value, bool>)
            field = JsonViews::Bool(member);
        else if constexpr (std::is_same_v<Value, int>)
            field = JsonViews::Int(member);
        else if constexpr (Engine::NamedEnum<Value>)
            field = static_cast<Value>(DecodeEnum(member, Engine::EnumTableOf<Value>()));
        else if constexpr (std::is_same_v<Value, int64_t>)
            field = JsonViews::Long(member);
        else if constexpr (std::is_same_v<Value, float>)
            field = JsonViews::Float(member);
        else if constexpr (std::is_same_v<Value, std::string>)
            field = JsonViews::Text(member);
    }

    const Engine::Json& json;
    T& target;
};

/// Overwrites each plain field in the target's `FIELDS` with the member of its name, or with zero if there is none.
template<class T>
bool DecodeTo(const Engine::Json& json, T& target)
{
    if (!json.IsObject()) {
        Engine::Log::Info("Not JsonClass!!!");
        return false;
    }
    RowDecoder<T> decoder{json, target};
    T::template DescribeFields<T>(decoder);
    return true;
}

} // namespace Orvanta::Util::StringExtensions

namespace Orvanta {
namespace StringExtensions = Util::StringExtensions;
} // namespace Orvanta
