#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Node.h"

namespace Engine {

class LoadContext;

/// Owns every asset. Reading and enabling are separate steps, so that a cycle has all its fields before any hook runs.
class AssetStore {
public:
    /// Every file that is an asset.
    static std::vector<std::string> ListFiles();
    static std::vector<std::string> FindFiles(std::string_view path);
    /// Null when the file names no usable type.
    static Asset* ReadFile(const std::string& file);
    /// The one asset of the wanted type that the path means; otherwise null, and why.
    static Asset* Read(std::string_view path, Caster wanted, std::string& problem);
    /// An unnamed asset written in place. Every use of a prefab shares the one that the prefab holds.
    static Asset* ReadInline(const Type& type, const Node& fields, const LoadContext& outer);

    static Asset& Create(const Type& type, std::string name);
    static void Enable(Asset& asset);
    static void Destroy(Asset& asset);

private:
    static void Fill(Asset& asset, const Node& fields, LoadContext& context);
};

} // namespace Engine
