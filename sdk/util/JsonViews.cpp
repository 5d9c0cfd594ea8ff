/*
 * Reduces a JSON value to text first and parses that, with Float as the second try for whole
 * numbers.
 */
#include "sdk/util/JsonViews.h"

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace Orvanta::JsonViews {

using namespace Engine;

std::string Text(const Json& value)
{
    if (value.IsNumber())
        return value.NumberText();
    return value.IsBool() ? value.Dump() : value.AsString();
}

bool Bool(const Json& value)
{
    const std::string text = Text(value);
    return !text.empty() && !Strings::EqualsIgnoreCase(text, "false");
}

// The whole-number parse comes first to stay exact: 16777217 by way of float would become
// 16777216. A text such as 3.7 takes the second way and gives 3.
int Int(const Json& value) { return Numbers::Parse<int>(Text(value)).value_or(Numbers::ToInt(Float(value))); }

int64_t Long(const Json& value) { return Numbers::Parse<int64_t>(Text(value)).value_or(Numbers::ToLong(Float(value))); }

float Float(const Json& value) { return Numbers::Parse<float>(Text(value)).value_or(0); }

} // namespace Orvanta::JsonViews
