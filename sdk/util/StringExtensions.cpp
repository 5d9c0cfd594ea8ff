#include "sdk/util/StringExtensions.h"

#include "engine/core/Strings.h"

namespace Orvanta::Util::StringExtensions {

using namespace Engine;

DateTime ToDateTime(std::string_view text, std::string_view format, DateTimeStyles styles)
{
    if (styles == DateTimeStyles::AllowWhiteSpaces)
        text = Strings::TrimView(text);
    return DateTime::ParseExact(text, format).value_or(DateTime());
}

std::string DateTimeToString(DateTime time) { return time.ToString(DateTimeFormat); }

int DecodeEnum(const Json& value, const EnumTable& table)
{
    int flags = 0;
    for (const std::string& name : Strings::Split(JsonViews::Text(value), ',')) {
        const std::optional<int> flag = table.ValueOf(Strings::TrimView(name));
        if (!flag)
            return JsonViews::Int(value);
        flags |= *flag;
    }
    return flags;
}

} // namespace Orvanta::Util::StringExtensions
