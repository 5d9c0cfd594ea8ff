#pragma once

#include <cstdint>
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
/// Only a regular file is read: a pipe, a device or a folder fails, and so does a file of more than `maxBytes`.
std::optional<std::string> Read(const Path& path, size_t maxBytes = SIZE_MAX);
/// The lines that are not empty; none if the file cannot be read.
std::vector<std::string> ReadLines(const Path& path);
/// The files in a folder, sorted.
std::vector<Path> List(const Path& folder, bool recursive = false);

/// Writes a temporary file and renames it, so the file is always either the old or the new one. Makes missing folders.
/// With Sync::Yes, waits until the disk has it.
bool Replace(const Path& path, std::string_view contents, Sync sync = Sync::No);
/// Adds a line to a log, whole or not at all. When that would pass `maxBytes`, the older half is dropped first.
bool AppendLine(const Path& path, std::string_view line, size_t maxBytes = 4 << 20);
/// Copies a regular file of at most `maxBytes`, as `Replace` writes.
bool Copy(const Path& from, const Path& to, Sync sync = Sync::No, size_t maxBytes = SIZE_MAX);
/// Waits until the disk has what was written to the file.
bool Flush(const Path& path);
bool Move(const Path& from, const Path& to);
bool CreateFolder(const Path& path);
/// Removes a file, or a folder with all in it. What is already gone counts as removed.
bool Remove(const Path& path);

/// Why this thread's last failed operation failed.
std::string LastError();
/// For operations built on these that refuse by themselves: records why for `LastError`, and gives false.
bool Refuse(const Path& path, std::string_view why);

/// Makes writes to the paths that the predicate accepts fail as on a full disk; an empty one ends that. With `room`,
/// that many bytes still fit before the disk is full, so that a write can stop part way.
void FailWrites(std::function<bool(const Path&)> predicate, size_t room = 0);

} // namespace Files
} // namespace Engine
