#pragma once

#include "engine/core/Files.h"
#include "framework/save/DataState.h"

// Beside the store in Kestra: a namespace of the store's name would clash with its class.
namespace Kestra {

class SaveDataScriptable;

/// The profile and the per-asset files as JSON. Readers throw `SaveReadError`. Writers say whether the file now holds
/// the data, and log a failure.
class SerializatorJSON {
public:
    /// Set after an import, so that the state still in memory cannot overwrite it.
    static inline bool BlockWriteToDisk = false;

    static bool WriteToDisk(std::string_view data, const Path& dataPath);
    /// Empty for a missing file.
    static std::string ReadFromDisk(const Path& dataPath);

    static bool SaveData(const DataState& state, const Path& dataPath);
    static std::optional<DataState> LoadData(const Path& dataPath);
    static std::string GetRawData(const Path& dataPath) { return ReadFromDisk(dataPath); }
    static bool Import(std::string_view jsonText, const Path& dataPath);

    static bool SaveScriptable(const SaveDataScriptable& sds, const Path& dataPath);
    static void LoadScriptable(SaveDataScriptable& sds, const Path& dataPath);
};

/// The profile as a header and length-prefixed keys and values. It ignores the write block. C++ has no standard
/// object-graph form to follow, so the layout is our own; nothing but this reader has to read it.
class SerializatorBinary {
public:
    static bool SaveBinary(const DataState& state, const Path& path);
    static DataState LoadBinary(const Path& path);
};

} // namespace Kestra
