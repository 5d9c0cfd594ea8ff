#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Node.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"

#include <span>

namespace Engine {

class SceneObject;

/// What a field's reader may ask of the file being loaded.
class LoadContext {
public:
    /// Logs the mistake with file, line and field. Loading goes on.
    void Error(const Node& at, std::string_view message);
    /// Reports a node of another kind.
    bool Expect(const Node& node, Node::Kind kind);

    /// The one concrete type of that name below `base`; reports any other outcome and gives null.
    const Type* FindType(const Node& at, std::string_view name, const Type& base);
    /// Fills the fields that the map names, and reports unknown ones and unset references.
    void ReadFields(void* owner, std::span<const Field> fields, const Node& map);
    void ReadObject(Serializable& object, const Node& map);
    /// Makes the type that the node's tag names, or else `fallback`, and fills it.
    std::shared_ptr<Serializable> ReadPolymorphic(const Node& node, Caster wanted, const Type* fallback);
    int ReadEnum(const Node& node, const EnumTable& table);
    void ReadBindings(EventBase& event, const Node& node, const std::type_info* firstArgument);

    /// `assetType` is null when the target need not be an asset.
    void ReadRef(RefBase& ref, const Node& node, Caster wanted, const Type* assetType);
    /// Turns `Parent/*` into one entry per child.
    std::vector<Node> ExpandWildcards(const Node& list);
    std::string ReadPrefabPath(const Node& node, Caster wanted);
    std::string ReadAssetKey(const Node& node, Caster wanted);
    void ReportUnset(const Node& owner);

    /// The object whose component is being read; null in an asset.
    SceneObject* object = nullptr;
    /// The assets that were referred to directly.
    std::vector<Asset*> dependencies;
    /// Set while a `partial` prefab is checked alone: what it leaves to its user is no mistake.
    bool partial = false;
    /// The field being read, outermost first.
    std::vector<std::string_view> trail;
    /// When set, mistakes are kept here instead of logged, for a caller that reads text of its own.
    std::vector<std::string>* errors = nullptr;

private:
    SceneObject* FindObject(const Node& at, std::string_view path);
    std::vector<Object*> FindTargets(const Node& node, Caster wanted, const Type* assetType);
};

/// Copies registered fields from originals to their clones, pointing references at the clones where there are any.
class Cloner {
public:
    Cloner() = default;
    Cloner(const Cloner&) = delete;
    ~Cloner();

    void Pair(const Object& original, Object& clone);
    Object* CloneOf(const Object& original) const { return original.m_Clone; }

    void CopyFields(void* to, const void* from, std::span<const Field> fields);
    void CopyObject(Serializable& to, const Serializable& from);
    std::shared_ptr<Serializable> CopyPolymorphic(const Serializable& from);
    void CopyRef(RefBase& to, const RefBase& from);
    void CopyBindings(EventBase& to, const EventBase& from);

private:
    std::vector<Object*> m_Originals;
};

} // namespace Engine
