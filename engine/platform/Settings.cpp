/*
 * Reads the settings file into one JSON tree on first use and answers dotted keys from it. Values
 * loads the tree, Get walks it, and the typed getters go through GetString. Set changes only the
 * tree in memory, and Reload drops it, which also ends the life of references that Get returned.
 */
#include "engine/platform/Settings.h"

#include "engine/content/Node.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"

namespace Engine::Settings {
namespace {

std::optional<Json> s_Values;

Json ToJson(const Node& node)
{
    if (node.IsScalar()) {
        // Only what reads back unchanged becomes a number, so that a version such as 1.10 stays a text.
        const std::optional<Json> value = Json::Parse(node.Text());
        return value && (value->IsNumber() || value->IsBool()) && value->Dump() == node.Text() ? *value : node.Text();
    }
    Json result = node.IsList() ? Json::Array() : node.IsMap() ? Json::Object() : Json();
    for (const Node& item : node.Items())
        result.Add(ToJson(item));
    for (const auto& [key, value] : node.Entries())
        result.Set(key, ToJson(value));
    return result;
}

Json& Values()
{
    if (s_Values)
        return *s_Values;
    s_Values = Json::Object();
    // The first file that can be read wins outright; the two are never merged. With neither, the
    // empty object stays and the disk is not asked again until Reload.
    for (const char* name : {"settings.yaml", "settings.json"}) {
        if (const auto text = Files::Read(Application::DataFolder() / name))
            return *s_Values = ToJson(Node::Parse(*text, name));
    }
    return *s_Values;
}

template<class T>
T Read(std::string_view key, T fallback)
{
    // Goes by way of text, so a quoted "2" reads as a number just like a plain 2.
    return Numbers::Parse<T>(GetString(key)).value_or(fallback);
}

} // namespace

const Json& Get(std::string_view key)
{
    const Json* value = &Values();
    for (const std::string& name : Strings::Split(key, '.', true))
        value = &value->Get(name);
    return *value;
}

bool Has(std::string_view key) { return !Get(key).IsNull(); }
bool GetBool(std::string_view key, bool fallback) { return Read(key, fallback); }
int GetInt(std::string_view key, int fallback) { return Read(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Read(key, fallback); }

std::string GetString(std::string_view key, std::string_view fallback)
{
    const Json& value = Get(key);
    return value.IsNumber() || value.IsBool() ? value.Dump() : value.AsString(fallback);
}

void Set(std::string_view key, Json value)
{
    Json* target = &Values();
    // Walks down by reference, one name at a time, so that the assignment lands inside the shared
    // tree.
    for (const std::string& name : Strings::Split(key, '.', true))
        target = &(*target)[name];
    *target = std::move(value);
}

void Reload() { s_Values.reset(); }

} // namespace Engine::Settings
