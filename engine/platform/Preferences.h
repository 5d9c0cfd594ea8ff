#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Small values kept in the data folder, apart from the save. A key read as another type than it was set gives the
/// fallback. Changes are written at the end of the frame, on a pause and on quitting.
namespace Engine::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
std::vector<std::string> Keys();
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes any changes now. A failure is logged.
void Save();
/// Forgets what is in memory; the next use reads the file.
void Reload();

} // namespace Engine::Preferences
