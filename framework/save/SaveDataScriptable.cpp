/*
 * Converts assets to JSON and back by walking the registered fields of their type, so a derived
 * asset needs no conversion code of its own. Writing makes one member per field; reading looks
 * each field up by name and leaves those that the text lacks untouched. A reset uses the same two
 * steps, with the twin's JSON as input. File access is left to the store.
 */
#include "framework/save/SaveDataScriptable.h"

#include "engine/content/Register.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "framework/save/SaveSystem.h"

namespace Kestra {
namespace {

Json ToJson(const Field& field, Serializable& owner)
{
    if (const bool* flag = field.In<bool>(owner))
        return *flag;
    // An enumeration is accessed as an int, so it must be as wide as one. Its number is what gets
    // saved, so renumbering the enumerators changes the meaning of existing files.
    if (field.Is<int>() || field.type->isEnum)
        return *static_cast<int*>(field.AddressIn(owner));
    if (const int64_t* number = field.In<int64_t>(owner))
        return *number;
    if (const float* number = field.In<float>(owner))
        return *number;
    if (const std::string* text = field.In<std::string>(owner))
        return *text;
    Json object;
    if (const DataItems* table = field.In<DataItems>(owner)) {
        object = Json::Object();
        for (const auto& [key, value] : *table)
            object.Set(key, value);
    }
    return object;
}

void FromJson(const Field& field, Serializable& owner, const Json& json)
{
    // The types handled here must match those in ToJson. A field of another type keeps its value.
    if (bool* flag = field.In<bool>(owner)) {
        *flag = json.AsBool();
    } else if (field.Is<int>() || field.type->isEnum) {
        *static_cast<int*>(field.AddressIn(owner)) = json.AsInt();
    } else if (int64_t* whole = field.In<int64_t>(owner)) {
        *whole = json.AsLong();
    } else if (float* number = field.In<float>(owner)) {
        *number = json.AsFloat();
    } else if (std::string* text = field.In<std::string>(owner)) {
        *text = json.AsString();
    } else if (DataItems* table = field.In<DataItems>(owner)) {
        // Without this, keys that the saved table lacks would survive the load.
        table->clear();
        for (const auto& [key, value] : json.Members())
            (*table)[key] = value.AsString();
    }
}

} // namespace

REGISTER(SaveDataScriptable, Save);

bool SaveDataScriptable::ShouldShowDefaultState() const { return !Strings::Contains(Name(), DEFAULT_FILENAME_SUFFIX); }

void SaveDataScriptable::ResetToDefault()
{
    if (const Ref<SaveDataScriptable> twin = SaveSystem::Instance->SDSDefaultDict().ValueOr(this))
        SetDataFromJSON(twin->GetJSON());
}

std::string SaveDataScriptable::GetJSON() const
{
    Json json = Json::Object();
    // Field access wants a mutable owner, but ToJson only reads through it.
    for (const Field& field : GetType().fields)
        json.Set(field.name, ToJson(field, const_cast<SaveDataScriptable&>(*this)));
    return json.Dump();
}

void SaveDataScriptable::SetDataFromJSON(std::string_view text)
{
    const std::optional<Json> json = Json::Parse(text);
    // Checked before the first field is written, so a text that fails here leaves the asset as it
    // was.
    if (!json || !json->IsObject())
        throw SaveReadError("The text is not a JSON object.");
    for (const Field& field : GetType().fields)
        if (const Json* value = json->Find(field.name))
            FromJson(field, *this, *value);
}

void SaveDataScriptable::Save(bool forceImmediate) { SaveSystem::SaveScriptable(this, forceImmediate); }

void SaveDataScriptable::Load() { SaveSystem::LoadSaveDataScriptable(this); }

} // namespace Kestra
