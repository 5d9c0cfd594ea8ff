/*
 * Turns assembled content nodes into trees of scene objects with filled components. A build makes
 * the objects and components first and queues each component with its node; the queue is then read
 * in one pass, which also gathers the assets that the fields refer to. Scenes and YAML text are
 * built anew on each call, while a prefab is built once per file and kept in a map. Building does
 * not enable the assets: LoadPrefab and InstantiateYaml do that here, and other callers get the
 * list in the result.
 */
#include "engine/content/ObjectBuilder.h"

#include "engine/content/Assembly.h"
#include "engine/content/Checker.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Register.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

#include <map>

namespace Engine {
namespace {

/// Makes the whole tree first and reads fields afterwards, so that any of them can name any object.
class TreeBuilder {
public:
    ObjectBuilder::Result Build(const Node& node)
    {
        // Read before anything else because it decides whether the loop below validates the
        // components it has read.
        m_Context.partial = Value(node, "partial", false);
        SceneObject& top = MakeObject(node, nullptr);
        // The order is that of MakeObject: an object's derived transform, then its components as
        // written, then those of its children.
        for (const auto& [component, fields] : m_Unread) {
            m_Context.object = component->GetSceneObject().Get();
            m_Context.trail = {component->TypeName()};
            m_Context.ReadObject(*component, fields);
            if (!m_Context.partial)
                Checker::Validate(*component, fields);
        }
        // The dependencies are moved out and the queue is not emptied, so a builder serves for one
        // Build. The callers below make a new one each time.
        return {&top, std::move(m_Context.dependencies)};
    }

private:
    // Gives the passed default when the key is absent. A present key is read into that default, so
    // `priority: abc` is reported and still gives the inherited priority.
    template<class T>
    T Value(const Node& node, std::string_view key, T value)
    {
        m_Context.trail = {key};
        if (node.Has(key))
            Read(value, node[key], m_Context);
        return value;
    }

    // Without a `layer` key a child takes its parent's layer and a top object gets 0. An unknown
    // name is reported and gives 0, not the parent's layer.
    int LayerOf(const Node& node, const SceneObject* parent)
    {
        if (!node.Has("layer"))
            return parent ? parent->Layer() : 0;
        const std::optional<int> layer = Layers::Find(node["layer"].Text());
        if (!layer)
            ContentFiles::ReportError(node["layer"], fmt::format("there is no layer '{}'", node["layer"].Text()));
        return layer.value_or(0);
    }

    // Objects below a RectTransform get the same transform type without writing `rect` again. The
    // parent's type is also the fallback when FindType gives null.
    const Type& TransformTypeOf(const Node& node, const SceneObject* parent)
    {
        if (node.Has("rect") || node.Has("Canvas")) {
            m_Context.trail = {"rect"};
            if (const Type* type = m_Context.FindType(node["rect"], "RectTransform", Transform::StaticType()))
                return *type;
        }
        return parent ? parent->GetTransform()->GetType() : Transform::StaticType();
    }

    SceneObject& MakeObject(const Node& node, SceneObject* parent)
    {
        const std::string name = Value<std::string>(node, "name", "Object");
        SceneObject& object = World::NewObject(TransformTypeOf(node, parent), name, parent);
        World::SetAuthored(object, node.Has("id") ? Value<std::string>(node, "id", {}) : object.Path(),
                           Value(node, "active", true), LayerOf(node, parent),
                           Value(node, "priority", parent ? World::PriorityOf(*parent) : 0));
        object.Tag = Value<std::string>(node, "tag", {});

        Transform& transform = *object.GetTransform();
        // The qualified name calls Transform's own version, even where the actual transform type
        // overrides it.
        transform.Transform::SetLocalPosition(Value(node, "position", Math::Zero));
        transform.SetLocalRotation(Value(node, "rotation", Math::Identity));
        transform.SetLocalScale(Value(node, "scale", Math::One));
        // A transform of a derived type is read like a component. Without a `rect` it gets an
        // empty map placed at the object's node, so that messages still have a line.
        if (&transform.GetType() != &Transform::StaticType())
            m_Unread.emplace_back(&transform, node["rect"] ? node["rect"] : node.WithEntries({}));

        for (const auto& [key, value] : node.Entries())
            MakeComponent(object, key, value);
        for (const Node& child : node["children"].Items())
            MakeObject(child, &object);
        return object;
    }

    void MakeComponent(SceneObject& object, std::string_view key, const Node& fields)
    {
        // The keys that Build, MakeObject and their helpers read themselves. A new one must be
        // added here too, or it is reported as unknown.
        static constexpr std::string_view Keys[] = {"name",     "id",    "active", "layer",    "tag",     "priority",
                                                    "position", "scale", "rect",   "rotation", "partial", "children"};
        m_Context.trail.clear();
        if (!Assembly::IsComponentKey(key)) {
            if (!Contains(Keys, key))
                m_Context.Error(fields, fmt::format("an object has no '{}'", key));
            return;
        }
        // `Light#2` looks up `Light`. Without a `#` the search gives npos, and substr keeps the
        // whole key.
        const Type* type = m_Context.FindType(fields, key.substr(0, key.find('#')), Component::StaticType());
        if (type && type->DerivesFrom(Transform::StaticType()))
            m_Context.Error(fields, "the transform is set through position, rotation, scale and rect");
        else if (type)
            m_Unread.emplace_back(&World::NewComponent(object, *type), fields);
    }

    LoadContext m_Context;
    std::vector<std::pair<Component*, Node>> m_Unread;
};

} // namespace

void ObjectBuilder::Result::EnableAssets() const
{
    for (Asset* asset : assets)
        Assets::Enable(*asset);
}

ObjectBuilder::Result ObjectBuilder::BuildScene(const std::string& file)
{
    return TreeBuilder().Build(Assembly::OfScene(file));
}

const ObjectBuilder::Result& ObjectBuilder::ReadPrefab(const std::string& file)
{
    // Prefabs last as long as the process.
    static auto& prefabs = *new std::map<std::string, Result>;
    // A new file gets an empty Result, whose null `top` marks it as not built yet. References into
    // a std::map survive later insertions, so callers can hold on to the result while more prefabs
    // are read.
    Result& prefab = prefabs[file];
    if (!prefab.top) {
        prefab = TreeBuilder().Build(Assembly::OfPrefab(file));
        World::AnnounceFieldsLoaded(*prefab.top);
    }
    return prefab;
}

Ref<SceneObject> Detail::LoadPrefab(std::string_view path)
{
    const std::optional<std::string> file = ContentFiles::FindOne(path, ContentFiles::PrefabEnding);
    if (!file) {
        Log::Error("There is no prefab '{}'.", path);
        return nullptr;
    }
    const ObjectBuilder::Result& prefab = ObjectBuilder::ReadPrefab(*file);
    // Done on every load and not just the first, because ReadPrefab only builds.
    prefab.EnableAssets();
    return prefab.top;
}

bool PrefabExists(std::string_view path) { return !ContentFiles::Find(path, ContentFiles::PrefabEnding).empty(); }

Ref<SceneObject> InstantiateYaml(std::string_view yaml, Ref<Transform> parent)
{
    const ObjectBuilder::Result built = TreeBuilder().Build(Assembly::OfObject(Node::Parse(yaml)));
    built.EnableAssets();
    World::Attach(*built.top, parent.Get(), nullptr);
    return built.top;
}

} // namespace Engine
