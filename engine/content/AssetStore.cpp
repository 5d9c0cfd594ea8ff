/*
 * Finds, reads, owns and enables assets. A load goes through `AssetStore::Read`, which reads all
 * files that the path could mean and keeps the one of the wanted type; `Enable` then runs the
 * hooks, dependencies first. Reading records those dependencies in each asset, so it has to come
 * before enabling. One process-wide `Store` holds the assets and the tables that find them again.
 */
#include "engine/content/AssetStore.h"

#include "engine/content/Assembly.h"
#include "engine/content/Checker.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Register.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"

#include <map>
#include <unordered_map>

namespace Engine {
namespace {

// `owned` holds the assets; the other tables only point at them. A null in `byFile` means that the
// file was tried without success, or that its asset has not been created yet.
struct Store {
    std::map<std::string_view, const Type& (*)()> fileKinds;
    std::unordered_map<const Asset*, std::unique_ptr<Asset>> owned;
    std::unordered_map<std::string, Asset*> byFile;
    /// By the address of the map's entries; the node is kept so that the address stays its own.
    std::map<std::pair<const void*, const Type*>, std::pair<Node, Asset*>> inlined;
};

Store& GetStore()
{
    // Built on first use, so file kinds can register during startup in any order, and never
    // destroyed, so assets outlive other statics.
    static Store& store = *new Store;
    return store;
}

} // namespace

REGISTER(Asset);

std::vector<std::string> AssetStore::ListFiles()
{
    std::vector<std::string> files = Content::List("");
    std::erase_if(files, [](const std::string& file) {
        const std::string_view ending = ContentFiles::EndingOf(file);
        return ending != ContentFiles::AssetEnding && !GetStore().fileKinds.contains(ending);
    });
    return files;
}

// Gathers matches from all file kinds, so the result may hold several; `Read` narrows them down by
// type.
std::vector<std::string> AssetStore::FindFiles(std::string_view path)
{
    std::vector<std::string> files = ContentFiles::Find(path, ContentFiles::AssetEnding);
    for (const auto& [ending, type] : GetStore().fileKinds)
        std::ranges::copy(ContentFiles::Find(path, ending), std::back_inserter(files));
    return files;
}

// The type must derive from `Asset`, since the cast is unchecked. The result is owned by the store
// but neither filled nor enabled.
Asset& AssetStore::Create(const Type& type, std::string name)
{
    std::unique_ptr<Asset> asset(static_cast<Asset*>(type.create()));
    asset->m_AssetName = std::move(name);
    const Asset* key = asset.get();
    return *(GetStore().owned[key] = std::move(asset));
}

void AssetStore::Fill(Asset& asset, const Node& fields, LoadContext& context)
{
    context.ReadObject(asset, fields);
    // Reading the fields collects the dependencies, so they can be taken over only afterwards.
    asset.m_Dependencies = std::move(context.dependencies);
    Checker::Validate(asset, fields);
}

Asset* AssetStore::ReadFile(const std::string& file)
{
    Store& store = GetStore();
    // The entry is made before reading, so each file is read once and a failed one stays null. The
    // reference into the map holds even when nested reads add entries.
    const auto [entry, isNew] = store.byFile.try_emplace(file);
    Asset*& asset = entry->second;
    if (!isNew)
        return asset;

    const auto make = [&](const Type& type) {
        // The pointer is stored before any field is read. If A refers to B and B back to A, the
        // inner request for A gets this same, still unfinished asset instead of reading it again.
        asset = &Create(type, ContentFiles::NameOf(file));
        asset->m_AssetPath = ContentFiles::PathOf(file);
    };
    if (const auto kind = store.fileKinds.find(ContentFiles::EndingOf(file)); kind != store.fileKinds.end()) {
        make(kind->second());
        Loop::Guarded(asset, [&] { asset->ReadFile(ContentFiles::Read(file)); });
        // These files bypass `Fill`, so they are validated here. The empty map only stands for the
        // file as the source.
        if (Content::IsChecking())
            Checker::Validate(*asset, Node::Parse("{}", file));
        return asset;
    }

    const Node node = Assembly::OfAsset(file);
    LoadContext context;
    if (!node.Has("asset")) {
        context.Error(node, "an asset starts with 'asset: <class>'; name other files X.data.yaml");
    } else if (const Type* type = context.FindType(node["asset"], node["asset"].Text(), Asset::StaticType())) {
        make(*type);
        Fill(*asset, node.Without("asset"), context);
    }
    return asset;
}

// Type settles ambiguous paths: if two files match but one holds a wanted type, that one is
// returned. Candidates that do not fit have been read all the same and stay loaded.
Asset* AssetStore::Read(std::string_view path, Caster wanted, std::string& problem)
{
    const std::vector<std::string> files = FindFiles(path);
    std::vector<std::string> fitting;
    for (const std::string& file : files)
        if (Asset* asset = ReadFile(file); asset && wanted(asset))
            fitting.push_back(file);
    if (fitting.size() == 1)
        return ReadFile(fitting.front());

    if (files.empty())
        problem = fmt::format("there is no asset '{}'", path);
    else if (fitting.empty())
        problem = fmt::format("{} is not of the type wanted here", files.front());
    else
        problem = fmt::format("'{}' could be any of {}", path, Strings::Join(fitting, ", "));
    return nullptr;
}

Asset* AssetStore::ReadInline(const Type& type, const Node& fields, const LoadContext& outer)
{
    auto& [node, asset] = GetStore().inlined[{fields.Entries().data(), &type}];
    // The same map read again for the same type gives the same asset. An empty map has no entries
    // whose address could tell it from another, so each use of one makes a new asset.
    if (!asset || fields.Entries().empty()) {
        node = fields;
        asset = &Create(type, std::string(type.name));
        LoadContext context;
        context.trail = outer.trail;
        context.partial = outer.partial;
        // The caller has already chosen the type, so the class key is dropped, also when it came
        // in through `extends`.
        Fill(*asset, Assembly::Extended(fields).Without("asset"), context);
    }
    return asset;
}

void AssetStore::Enable(Asset& asset)
{
    // The flag is set before going on to the dependencies, which ends cycles: with A and B
    // referring to each other, enabling A runs B's hook and then A's. During a check the flag
    // stays unset.
    if (Content::IsChecking() || std::exchange(asset.m_AssetEnabled, true))
        return;
    for (Asset* dependency : asset.m_Dependencies)
        Enable(*dependency);
    Loop::Guarded(&asset, [&] { asset.OnEnable(); });
}

void AssetStore::Destroy(Asset& asset)
{
    // Without a path no file entry points at the asset, so it can leave the store. A file's asset
    // stays, since `byFile` would still refer to it.
    if (asset.m_AssetPath.empty())
        World::Bury(std::move(GetStore().owned.extract(&asset).mapped()));
    else
        Log::Error("The asset '{}' comes from a file and cannot be destroyed.", asset.Path());
}

Asset* Assets::LoadAny(std::string_view path, Caster wanted, bool required)
{
    std::string problem;
    Asset* asset = AssetStore::Read(path, wanted, problem);
    if (asset)
        Enable(*asset);
    else if (required)
        Log::Error("Cannot load an asset: {}.", problem);
    return asset;
}

std::vector<Asset*> Assets::LoadAllAny(std::string_view folder, Caster wanted)
{
    // The slashes make whole folder names match, anywhere in the path: "items" finds
    // "data/items/Sword.yaml" but not "data/old-items/Sword.yaml".
    const std::string within = folder.empty() ? "" : fmt::format("/{}/", folder);
    std::vector<Asset*> found;
    for (const std::string& file : AssetStore::ListFiles())
        if (Strings::Contains("/" + file, within))
            if (Asset* asset = AssetStore::ReadFile(file); asset && wanted(asset))
                found.push_back(asset);
    // Enabling waits until the whole folder has been read, so no hook runs while a later file is
    // still unread.
    for (Asset* asset : found)
        Enable(*asset);
    return found;
}

Asset* Assets::CreateAny(const Type& type, std::string name, const Asset* original, bool enable)
{
    Asset& asset = AssetStore::Create(type, std::move(name));
    // Fields are copied before enabling, so that `OnEnable` sees them.
    if (original)
        Cloner().CopyObject(asset, *original);
    if (enable)
        Enable(asset);
    return &asset;
}

void Assets::Enable(Asset& asset) { AssetStore::Enable(asset); }

void Assets::Destroy(Ref<Asset> asset)
{
    if (asset)
        AssetStore::Destroy(*asset);
}

bool Assets::AddFileKind(std::string_view ending, const Type& (*type)())
{
    // A later registration of the same ending replaces the earlier one. The map keeps only a view,
    // so the text must live as long as the process, as a literal does.
    GetStore().fileKinds[ending] = type;
    return true;
}

} // namespace Engine
