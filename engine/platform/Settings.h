#pragma once

#include "engine/core/Json.h"

#include <string>
#include <string_view>

/// `settings.yaml` (or `settings.json`) in the data folder, which the user writes to steer the stand-ins of outside
/// services. Keys are dotted paths: "ads.delay" reads `ads: {delay: 2}`. The game never writes the file.
namespace Engine::Settings {

bool Has(std::string_view key);
/// A value of the wrong type gives the fallback.
bool GetBool(std::string_view key, bool fallback = false);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
/// A whole list or map; null when it is missing.
const Json& Get(std::string_view key);

/// Changes a setting for this process only.
void Set(std::string_view key, Json value);
/// Drops such changes; the next use reads the file.
void Reload();

} // namespace Engine::Settings
