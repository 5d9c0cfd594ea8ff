#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

using Path = std::filesystem::path;

/// File operations that neither throw nor log: they report failure, and LastError says why.
namespace Files {

enum class Sync { No, Yes };

bool Exists(const Path& path);
std::optional<std::string> Read(const Path& path);
/// The lines that are not empty; none if the file cannot be read.
std::vector<std::string> ReadLines(const Path& path);
/// The files in a folder, sorted.
std::vector<Path> List(const Path& folder, bool recursive = false);

/// Writes a temporary file and renames it, so the file is always either the old or the new one. Makes missing folders.
/// With Sync::Yes, waits until the disk has it.
bool Replace(const Path& path, std::string_view contents, Sync sync = Sync::No);
/// Adds a line to a log. When that would pass `maxBytes`, the older half is dropped first.
bool AppendLine(const Path& path, std::string_view line, size_t maxBytes = 4 << 20);
bool Copy(const Path& from, const Path& to, Sync sync = Sync::No);
/// Waits until the disk has what was written to the file.
bool Flush(const Path& path);
bool Move(const Path& from, const Path& to);
bool CreateFolder(const Path& path);
/// Removes a file, or a folder with all in it. What is already gone counts as removed.
bool Remove(const Path& path);

/// Why this thread's last failed operation failed.
std::string LastError();

/// Makes writes to the paths that the predicate accepts fail as on a full disk; an empty one ends that.
void FailWrites(std::function<bool(const Path&)> predicate);

} // namespace Files
} // namespace Engine
