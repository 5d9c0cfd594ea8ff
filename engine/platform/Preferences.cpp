/*
 * Keeps preferences in memory as one JSON object, read from its file on first use. Setters change
 * only the memory and raise two flags; WriteChangedPreferences then writes once for a frame,
 * however many keys changed. Save writes at once, and asks for a sync unless headless.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/platform/Application.h"

namespace Engine::Preferences {
namespace {

std::optional<Json> s_Values;
/// Not yet in the file. Each change is tried once; a write that failed is tried again by the next Save.
bool s_Unsaved = false;
bool s_ChangedThisFrame = false;

Path File() { return Application::DataFolder() / "preferences.json"; }

Json& Values()
{
    if (s_Values)
        return *s_Values;
    // A missing file counts as an empty object and raises no warning; only text that is not a JSON
    // object takes the branch below.
    s_Values = Json::Parse(Files::Read(File()).value_or("{}"));
    if (!s_Values || !s_Values->IsObject()) {
        s_Values = Json::Object();
        // Moved aside first, because the next write would replace it.
        Files::Move(File(), File().string() + ".damaged");
        Log::Warning("The preferences were damaged and start afresh");
    }
    return *s_Values;
}

void MarkChanged() { s_Unsaved = s_ChangedThisFrame = true; }

void Set(std::string_view key, Json value)
{
    Json& stored = Values()[key];
    // Storing an equal value causes no write. The type counts too, since GetInt and GetFloat tell
    // integers from other numbers.
    if (stored.GetType() == value.GetType() && stored == value)
        return;
    stored = std::move(value);
    MarkChanged();
}

void Write(Files::Sync sync)
{
    if (!s_Unsaved)
        return;
    s_Unsaved = !Files::Replace(File(), Values().Dump(2), sync);
    if (s_Unsaved)
        Log::Error("Could not save the preferences: {}", Files::LastError());
}

void WriteChangedPreferences()
{
    if (std::exchange(s_ChangedThisFrame, false))
        Write(Files::Sync::No);
}

} // namespace

LOOP_SYSTEM(Draw, WriteChangedPreferences, 1000);

int GetInt(std::string_view key, int fallback)
{
    const Json& value = Values().Get(key);
    return value.IsInteger() ? value.AsInt() : fallback;
}

float GetFloat(std::string_view key, float fallback)
{
    const Json& value = Values().Get(key);
    // An integer is not converted: after SetInt with 3, GetFloat with a fallback of 1 returns 1.
    return value.IsInteger() ? fallback : value.AsFloat(fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) { return Values().Get(key).AsString(fallback); }
void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, value); }
bool HasKey(std::string_view key) { return Values().Contains(key); }
std::vector<std::string> Keys() { return Values().Members().Keys(); }

void DeleteKey(std::string_view key)
{
    if (Values().Remove(key))
        MarkChanged();
}

void DeleteAll()
{
    // Starts a new object without reading the file, whose contents the next write replaces.
    s_Values = Json::Object();
    MarkChanged();
}

void Save()
{
    // Spares this frame's own write, which would repeat the one below.
    s_ChangedThisFrame = false;
    Write(Application::IsHeadless() ? Files::Sync::No : Files::Sync::Yes);
}

void Reload()
{
    // The next access reads the file again; changes that were not yet written are lost.
    s_Values.reset();
    s_Unsaved = s_ChangedThisFrame = false;
}

} // namespace Engine::Preferences
