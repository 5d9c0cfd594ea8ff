#pragma once

#include "engine/content/Node.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// The index of the mounted content. A "file" is a full path below the content folder, with its ending.
namespace ContentFiles {

inline constexpr std::string_view AssetEnding = ".yaml";
inline constexpr std::string_view PrefabEnding = ".prefab.yaml";
inline constexpr std::string_view SceneEnding = ".scene.yaml";
inline constexpr std::string_view AdditionEnding = ".add.yaml";

/// The files that a path, perhaps shortened, could mean. A full path means one.
std::vector<std::string> Find(std::string_view path, std::string_view ending);
/// Logs an error and takes the first when there are several.
std::optional<std::string> FindOne(std::string_view path, std::string_view ending);

/// ".prefab.yaml" for "a/b.prefab.yaml".
std::string_view EndingOf(std::string_view file);
std::string PathOf(std::string_view file);
std::string NameOf(std::string_view file);

std::string Read(const std::string& file);
Node Parse(const std::string& file);
/// Changes whenever files are added, so that what was derived from the index can be dropped.
int Revision();

/// Logs a mistake in content. During a check, the same one is logged once however often its file is used.
void ReportError(const Node& at, std::string_view message);
void ReportError(const std::string& message);

} // namespace ContentFiles
} // namespace Engine
