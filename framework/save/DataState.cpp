/*
 * Turns the saved table of texts into one JSON object and back. Reading tells a missing profile,
 * which gives nothing, from a damaged one, which throws, so that callers can treat the two
 * differently.
 */
#include "framework/save/DataState.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace Kestra {

std::optional<DataState> DataState::FromJson(std::string_view text)
{
    if (Strings::IsBlank(text))
        return std::nullopt;
    std::string error;
    const std::optional<Json> json = Json::Parse(text, &error);
    if (!json)
        throw SaveReadError(error);
    // Null is sorted out before the type check, which would throw for it: `{"dataItems":null}`
    // gives nothing, while `{"dataItems":[]}` throws.
    const Json* items = json->Find("dataItems");
    if (json->IsNull() || (items && items->IsNull()))
        return std::nullopt;
    if (!json->IsObject() || (items && !items->IsObject()))
        throw SaveReadError("The text is JSON, but not a profile.");
    // Every profile that the game writes has the member, so one without it lost its data.
    if (!items)
        throw SaveReadError("The profile has no \"dataItems\".");

    DataState state;
    for (const auto& [key, value] : json->Get("dataItems").Members()) {
        if (value.IsArray() || value.IsObject())
            throw SaveReadError(fmt::format("The value of '{}' is not text.", key));
        // Numbers and booleans are taken in as their JSON text, so 5 is stored as "5".
        state.AddItem(key, value.IsString() || value.IsNull() ? value.AsString() : value.Dump());
    }
    return state;
}

std::string DataState::ToJson() const
{
    // Written directly, since the whole store is saved after every change.
    std::string json = R"({"dataItems":{)";
    json.reserve(dataItems.size() * 64);
    for (const auto& [key, value] : dataItems) {
        Json::AppendQuoted(json, key);
        json += ':';
        Json::AppendQuoted(json, value);
        json += ',';
    }
    // Each entry leaves a comma behind it. An empty table has none, and the pop would take the
    // opening brace instead.
    if (!dataItems.empty())
        json.pop_back();
    json += "}}";
    return json;
}

} // namespace Kestra
