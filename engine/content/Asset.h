#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Type.h"

#include <string>
#include <vector>

namespace Engine {

/// Authored data, shared by identity and alive for the whole process. Its name is its file's.
class Asset : public Object {
    ENGINE_TYPE(Asset, Object)

public:
    const std::string& Name() const override { return m_AssetName; }
    /// Below the content folder, without the ending.
    std::string Path() const override { return m_AssetPath.empty() ? m_AssetName : m_AssetPath; }

    /// Runs once, on first load, after the assets that it refers to directly. The content check never calls it.
    virtual void OnEnable() {}
    /// Fills an asset whose file is not YAML; see `ASSET_FILE`.
    virtual void ReadFile(std::string /*bytes*/) {}

private:
    friend class AssetStore;
    std::string m_AssetName;
    std::string m_AssetPath;
    std::vector<Asset*> m_Dependencies;
    bool m_AssetEnabled = false;
};

/// Tells whether an object is a `T`, and where that part of it lies.
using Caster = void* (*)(Serializable*);
template<class T>
void* CastTo(Serializable* object)
{
    return dynamic_cast<T*>(object);
}

/// A path may be shortened from the left for as long as it stays unique: "Meat Currency" finds
/// "data/currencies/Meat Currency.yaml".
namespace Assets {

Asset* LoadAny(std::string_view path, Caster wanted, bool required);
std::vector<Asset*> LoadAllAny(std::string_view folder, Caster wanted);
Asset* CreateAny(const Type& type, std::string name, const Asset* original, bool enable);
void Enable(Asset& asset);
bool AddFileKind(std::string_view ending, const Type& (*type)());

/// Logs an error and gives none when it is missing.
template<class T>
Ref<T> Load(std::string_view path)
{
    return dynamic_cast<T*>(LoadAny(path, CastTo<T>, true));
}

/// Gives none, silently, when it is missing.
template<class T>
Ref<T> TryLoad(std::string_view path)
{
    return dynamic_cast<T*>(LoadAny(path, CastTo<T>, false));
}

/// Every `T` below a folder, by path.
template<class T>
std::vector<Ref<T>> LoadAll(std::string_view folder = {})
{
    std::vector<Ref<T>> all;
    for (Asset* asset : LoadAllAny(folder, CastTo<T>))
        all.push_back(dynamic_cast<T*>(asset));
    return all;
}

/// A new asset with default fields. It is not enabled: fill it, then call `Enable` if it needs that.
template<class T>
Ref<T> Create(std::string name = {})
{
    (void)Detail::MadeByCode<T>;
    return static_cast<T*>(CreateAny(T::StaticType(), std::move(name), nullptr, false));
}

/// An enabled copy of the registered fields.
template<class T>
Ref<T> Clone(const Ref<T>& original)
{
    return static_cast<T*>(CreateAny(original->GetType(), original->Name(), original.Get(), true));
}

/// Frees an asset that code made, after the frame.
void Destroy(Ref<Asset> asset);

} // namespace Assets

/// A reference to an asset that loads nothing until asked. Content may leave it empty.
template<class T = Asset>
struct AssetKey {
    explicit operator bool() const { return !key.empty(); }
    Ref<T> Load() const { return key.empty() ? nullptr : Assets::TryLoad<T>(key); }

    std::string key;
};

} // namespace Engine

/// Makes every content file with that ending an asset of that type: `ASSET_FILE(".svg", Sprite);`.
#define ASSET_FILE(ending, Name) ENGINE_AT_STARTUP(::Engine::Assets::AddFileKind(ending, &Name::StaticType))
