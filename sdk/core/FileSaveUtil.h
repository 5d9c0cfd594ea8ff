#pragma once

#include "engine/core/Files.h"

/// Small text files in the data folder, whose names and contents can be base64. Failures are logged, never thrown.
namespace Orvanta::FileSaveUtil {

Engine::Path GetFullPath(std::string_view name, bool encodeName);
/// A failed write leaves the old file as it was.
bool Save(std::string_view name, std::string_view data, bool encodeName, bool encodeData);
bool Exists(std::string_view name, bool encodeName);
/// Empty when the file is missing or cannot be read.
std::string Load(std::string_view name, bool encodeName, bool decodeData);

} // namespace Orvanta::FileSaveUtil
