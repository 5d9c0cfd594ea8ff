/*
 * Fills registered fields from YAML nodes, and copies them from originals to clones. ReadFields
 * matches map entries to fields and calls the reader of the field's type with this context; a
 * reader can come back here for nested values, enums, references or event bindings. Mistakes found
 * while reading go through Error and do not stop the load. Object paths are resolved from
 * `object`, asset references through AssetStore. Cloner needs its pairs made before fields are
 * copied, because a reference is redirected only if its target already has a clone.
 */
#include "engine/content/LoadContext.h"

#include "engine/content/AssetStore.h"
#include "engine/content/Checker.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/Register.h"
#include "engine/core/Lists.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>

namespace Engine {
namespace {

/// The objects of that name or id on the first level below `top` that has any.
std::vector<SceneObject*> NearestNamed(const SceneObject& top, std::string_view name)
{
    std::vector<SceneObject*> matches;
    std::vector<const Transform*> level{top.GetTransform().Get()};
    while (matches.empty() && !level.empty()) {
        // Takes the current level out and gathers the next one in its place. A level is finished
        // before the outer loop looks at `matches`, so all namesakes at the nearest depth are
        // returned and deeper ones are not.
        for (const Transform* parent : std::exchange(level, {})) {
            for (const Transform* child : parent->ChildSpan()) {
                SceneObject* object = child->GetSceneObject().Get();
                if (object->Name() == name || object->Id() == name)
                    matches.push_back(object);
                level.push_back(child);
            }
        }
    }
    return matches;
}

SceneObject* ParentOf(const SceneObject& object)
{
    const Ref<Transform> parent = object.GetTransform()->Parent();
    return parent ? parent->GetSceneObject().Get() : nullptr;
}

// Tries `from` and then its ancestors in turn, first the object itself and then what lies below
// it. From a lever in a room, a door below the lever wins over one elsewhere in the room.
std::vector<SceneObject*> SearchOutwards(SceneObject* from, std::string_view name)
{
    for (; from; from = ParentOf(*from)) {
        if (from->Name() == name || from->Id() == name)
            return {from};
        if (std::vector<SceneObject*> matches = NearestNamed(*from, name); !matches.empty())
            return matches;
    }
    return {};
}

/// The object itself and its components, or those that a selector such as "BoxCollider#2" picks.
std::vector<Object*> PartsOf(SceneObject& object, std::string_view selector)
{
    std::vector<Object*> parts;
    if (selector.empty())
        parts.push_back(&object);
    const size_t hash = selector.find('#');
    for (const auto& component : object.Components())
        if (selector.empty() || component->TypeName() == selector.substr(0, hash))
            parts.push_back(component.get());
    if (hash == selector.npos)
        return parts;
    // Selectors count from one: "#2" gives index 1, the second match. A missing or unreadable
    // number gives -1, which is out of range and picks nothing.
    const int index = Numbers::Parse<int>(selector.substr(hash + 1)).value_or(0) - 1;
    return InRange(parts, index) ? std::vector{parts[index]} : std::vector<Object*>();
}

std::pair<std::string_view, std::string_view> SplitSelector(std::string_view text)
{
    // "Door/Handle:BoxCollider#2" splits into "Door/Handle" and "BoxCollider#2". Without a colon
    // the whole text is the path and the selector is empty. Both views point into `text`.
    const size_t colon = text.rfind(':');
    return {text.substr(0, colon), colon == text.npos ? std::string_view() : text.substr(colon + 1)};
}

} // namespace

void LoadContext::Error(const Node& at, std::string_view message)
{
    std::string text = trail.empty() ? std::string(message) : fmt::format("{}: {}", fmt::join(trail, "."), message);
    if (errors)
        errors->push_back(std::move(text));
    else
        ContentFiles::ReportError(at, text);
}

bool LoadContext::Expect(const Node& node, Node::Kind kind)
{
    // Indexed by the value of the kind, so the order has to follow Node::Kind.
    static constexpr std::string_view Names[] = {"nothing", "a plain value", "a list", "a map"};
    if (node.GetKind() != kind)
        Error(node, fmt::format("expected {}, not {}", Names[static_cast<int>(kind)],
                                Names[static_cast<int>(node.GetKind())]));
    return node.GetKind() == kind;
}

void LoadContext::ReportUnset(const Node& owner)
{
    if (!partial)
        Error(owner, "is not set");
}

const Type* LoadContext::FindType(const Node& at, std::string_view name, const Type& base)
{
    std::vector<const Type*> types = Type::Find(name);
    const bool known = !types.empty();
    std::erase_if(types, [&](const Type* type) { return !type->create || !type->DerivesFrom(base); });
    if (types.size() == 1)
        return types.front();

    if (types.size() > 1)
        Error(at, fmt::format("'{}' could be {} or {}", name, types[0]->fullName, types[1]->fullName));
    else if (known)
        Error(at, fmt::format("'{}' is abstract, or not a {}", name, base.name));
    else
        Error(at, fmt::format("unknown type '{}'", name));
    return nullptr;
}

void LoadContext::ReadFields(void* owner, std::span<const Field> fields, const Node& map)
{
    // A null map passes: it has no entries, so every field is treated as omitted. A node of the
    // wrong kind stops here, before the omitted handlers could add errors of their own.
    if (map && !Expect(map, Node::Kind::Map))
        return;
    std::vector<bool> given(fields.size());
    for (const auto& [name, value] : map.Entries()) {
        const Field* field = FindField(fields, name);
        if (!field) {
            Error(value, fmt::format("unknown field '{}'", name));
            continue;
        }
        // Counts even when the read below reports a mistake, so a bad value is not also treated as
        // omitted.
        given[field - fields.data()] = true;
        // Pushed and popped around each read, so that errors from nested readers show the full way
        // down, such as "door.speed".
        trail.push_back(field->name);
        field->type->read(field->locate(owner), value, *this);
        trail.pop_back();
    }
    for (size_t i = 0; i < fields.size(); ++i) {
        // A type without an omitted handler leaves the field at the value it had before.
        if (given[i] || !fields[i].type->omitted)
            continue;
        trail.push_back(fields[i].name);
        fields[i].type->omitted(fields[i].locate(owner), map, *this);
        trail.pop_back();
    }
}

void LoadContext::ReadObject(Serializable& target, const Node& map)
{
    ReadFields(&target, target.GetType().fields, map);
}

// The tag decides the type, and `fallback` then only limits what it may name; without a tag,
// `fallback` itself has to be creatable. Null comes back for an empty node, a wrong kind or a type
// that does not fit, whereas mistakes in the fields still yield the object.
std::shared_ptr<Serializable> LoadContext::ReadPolymorphic(const Node& node, Caster wanted, const Type* fallback)
{
    if (!node || !Expect(node, Node::Kind::Map))
        return nullptr;
    const Type* type = fallback;
    if (!node.Tag().empty()) {
        type = FindType(node, node.Tag(), fallback ? *fallback : Serializable::StaticType());
    } else if (!type || !type->create) {
        Error(node, "name the type: !Type {...}");
        return nullptr;
    }
    if (!type)
        return nullptr;

    std::shared_ptr<Serializable> value(type->create());
    // `wanted` gives null when the value cannot be cast to the type of the field. The shared
    // pointer already owns the value, so returning here frees it.
    if (!wanted(value.get()) || type->DerivesFrom(Object::StaticType())) {
        Error(node, fmt::format("a {} does not fit here", type->name));
        return nullptr;
    }
    ReadObject(*value, node);
    if (!partial)
        Checker::Validate(*value, node);
    return value;
}

int LoadContext::ReadEnum(const Node& node, const EnumTable& table)
{
    // Items are combined as flags: names worth 1 and 4 give 5. An empty list gives 0, and a bad
    // item adds nothing.
    if (node.IsList()) {
        int flags = 0;
        for (const Node& item : node.Items())
            flags |= ReadEnum(item, table);
        return flags;
    }
    if (const std::optional<int> value = table.ValueOf(node.Text()))
        return *value;
    if (const std::optional<int> number = Numbers::Parse<int>(node.Text()))
        return *number;

    std::vector<std::string> names;
    for (const EnumTable::Entry& entry : table.entries) {
        if (Strings::EqualsIgnoreCase(entry.name, node.Text()))
            return entry.value;
        names.push_back(entry.name);
    }
    Error(node, fmt::format("'{}' is not one of {}", node.Text(), Strings::Join(names, ", ")));
    return 0;
}

// Walks the path step by step, starting at `object`. "../Door/Handle" goes to the parent, from
// there to the nearest Door below it, and then to the nearest Handle below that; named steps may
// skip levels. "$Door" searches outwards instead.
SceneObject* LoadContext::FindObject(const Node& at, std::string_view path)
{
    if (!object) {
        Error(at, fmt::format("an asset cannot refer to the object '{}'; use a Prefab, or !asset", path));
        return nullptr;
    }
    SceneObject* current = object;
    for (const std::string& step : Strings::Split(path, '/', true)) {
        if (step == ".")
            continue;
        std::vector<SceneObject*> matches;
        if (step == "..")
            matches.assign(ParentOf(*current) ? 1 : 0, ParentOf(*current));
        else
            matches = step[0] == '$' ? SearchOutwards(current, step.substr(1)) : NearestNamed(*current, step);

        if (matches.empty()) {
            // In a partial prefab, steps that lead outwards may resolve only where it is used, so
            // they stay quiet. A missing child is still reported.
            if (!partial || (step != ".." && step[0] != '$'))
                Error(at, fmt::format("there is no object '{}' as seen from '{}'", path, object->Path()));
            return nullptr;
        }
        if (matches.size() > 1)
            Error(at, fmt::format("'{}' could be '{}' or '{}'", step, matches[0]->Path(), matches[1]->Path()));
        current = matches.front();
    }
    return current;
}

std::vector<Object*> LoadContext::FindTargets(const Node& node, Caster wanted, const Type* assetType)
{
    // An object path is read when the target need not be an asset and is not tagged as one. With
    // no `object`, a plain value falls through to the asset lookup, while a list or map still
    // enters here for Expect to report.
    if (!assetType && node.Tag() != "asset" && (object || !node.IsScalar())) {
        if (!Expect(node, Node::Kind::Scalar))
            return {};
        const auto [path, selector] = SplitSelector(node.Text());
        SceneObject* found = FindObject(node, path);
        if (!found)
            return {};
        std::vector<Object*> parts = PartsOf(*found, selector);
        std::erase_if(parts, [&](Object* part) { return !wanted(part); });
        if (parts.empty() && !partial)
            Error(node, fmt::format("'{}' has no component of the type wanted here", found->Path()));
        return parts;
    }

    Asset* asset = nullptr;
    if (node.IsMap() && assetType) {
        if (const Type* type = FindType(node, node.Tag().empty() ? assetType->fullName : node.Tag(), *assetType))
            asset = AssetStore::ReadInline(*type, node, *this);
    } else if (Expect(node, Node::Kind::Scalar)) {
        std::string problem;
        asset = AssetStore::Read(node.Text(), wanted, problem);
        if (!asset)
            Error(node, problem);
    }
    if (!asset)
        return {};
    dependencies.push_back(asset);
    return {asset};
}

void LoadContext::ReadRef(RefBase& ref, const Node& node, Caster wanted, const Type* assetType)
{
    // Cleared first, so an empty node or a failed lookup leaves no old target behind.
    ref = {};
    if (!node)
        return;
    const std::vector<Object*> targets = FindTargets(node, wanted, assetType);
    if (void* pointer = targets.empty() ? nullptr : wanted(targets.front())) {
        // The cast pointer can differ from the address of the object when the wanted type is one
        // of several bases; CopyRef carries that distance over.
        ref.m_Pointer = pointer;
        ref.m_Handle = targets.front()->GetHandle();
    }
}

void LoadContext::ReadBindings(EventBase& event, const Node& node, const std::type_info* firstArgument)
{
    std::vector<EventBase::Binding>& bindings = event.Edit().bindings;
    // Old bindings are replaced, even when the node turns out to be of the wrong kind.
    bindings.clear();
    if (node && !node.IsMap() && !Expect(node, Node::Kind::List))
        return;

    for (const Node& item : node.IsMap() ? std::span(&node, 1) : node.Items()) {
        const Node& call = item["call"];
        if (!call.IsScalar() || !item.Without("call").Without("target").Without("with").Entries().empty()) {
            Error(item, "expected {target: path, call: Operation, with: value}");
            continue;
        }
        // With no target given, "." makes the object being read the target; WithText keeps the
        // place for errors.
        const std::vector<Object*> targets =
            FindTargets(item["target"] ? item["target"] : item.WithText("."), CastTo<Object>, nullptr);
        const auto target =
            std::ranges::find_if(targets, [&](Object* t) { return t->GetType().FindOperation(call.Text()); });
        if (target == targets.end()) {
            if (!targets.empty() && !partial)
                Error(call,
                      fmt::format("nothing on '{}' registers the operation '{}'", targets[0]->Path(), call.Text()));
            continue;
        }

        EventBase::Binding binding{*target, (*target)->GetType().FindOperation(call.Text())};
        const ValueType* argument = binding.operation->argument;
        // A `with` value is read into storage made by the operation. Without one, an operation
        // that takes an argument is accepted only if the event's first argument is of exactly that
        // type, and the binding's own argument stays empty.
        if (argument && item.Has("with")) {
            binding.argument = binding.operation->makeArgument();
            argument->read(binding.argument.get(), item["with"], *this);
        } else if (item.Has("with") || (argument && !(firstArgument && *firstArgument == *argument->id))) {
            Error(call, fmt::format("'{}' {}", call.Text(), argument ? "needs a 'with'" : "takes no argument"));
            continue;
        }
        bindings.push_back(std::move(binding));
    }
}

std::vector<Node> LoadContext::ExpandWildcards(const Node& list)
{
    const auto isWildcard = [&](const Node& node) { return object && node.Text().ends_with("/*"); };
    if (list && !isWildcard(list) && !Expect(list, Node::Kind::List))
        return {};

    std::vector<Node> items;
    for (const Node& item : list.IsScalar() ? std::span(&list, 1) : list.Items()) {
        if (!isWildcard(item)) {
            items.push_back(item);
            continue;
        }
        const std::string folder = item.Text().substr(0, item.Text().size() - 1);
        if (const SceneObject* parent = FindObject(item, folder))
            for (const Transform* child : parent->GetTransform()->ChildSpan())
                items.push_back(item.WithText(folder + child->Name()));
    }
    return items;
}

std::string LoadContext::ReadPrefabPath(const Node& node, Caster wanted)
{
    if (!node || !Expect(node, Node::Kind::Scalar))
        return {};
    const std::vector<std::string> files = ContentFiles::Find(node.Text(), ContentFiles::PrefabEnding);
    if (files.size() != 1) {
        Error(node, files.empty() ? fmt::format("there is no prefab '{}'", node.Text())
                                  : fmt::format("'{}' could be any of {}", node.Text(), Strings::Join(files, ", ")));
        return {};
    }
    // Handed over as a task so that this read does not load the prefab itself. Everything is
    // captured by value because this call may have returned by the time the task runs.
    Checker::Later([node, wanted, file = files.front()] {
        if (std::ranges::none_of(PartsOf(*ObjectBuilder::ReadPrefab(file).top, {}), wanted))
            ContentFiles::ReportError(node, fmt::format("the top object of {} lacks the component wanted here", file));
    });
    return ContentFiles::PathOf(files.front());
}

std::string LoadContext::ReadAssetKey(const Node& node, Caster wanted)
{
    if (!node || !Expect(node, Node::Kind::Scalar))
        return {};
    Checker::Later([node, wanted] {
        if (std::string problem; !AssetStore::Read(node.Text(), wanted, problem))
            ContentFiles::ReportError(node, problem);
    });
    return node.Text();
}

// The clone pointers live in the originals, so they are reset to keep a later Cloner from
// following them. The originals therefore have to outlive this object.
Cloner::~Cloner()
{
    for (Object* original : m_Originals)
        original->m_Clone = nullptr;
}

void Cloner::Pair(const Object& original, Object& clone)
{
    m_Originals.emplace_back(const_cast<Object*>(&original))->m_Clone = &clone;
}

void Cloner::CopyFields(void* to, const void* from, std::span<const Field> fields)
{
    for (const Field& field : fields)
        field.type->clone(field.locate(to), field.locate(const_cast<void*>(from)), *this);
}

void Cloner::CopyObject(Serializable& to, const Serializable& from) { CopyFields(&to, &from, from.GetType().fields); }

std::shared_ptr<Serializable> Cloner::CopyPolymorphic(const Serializable& from)
{
    if (!from.GetType().create)
        return nullptr;
    std::shared_ptr<Serializable> copy(from.GetType().create());
    CopyObject(*copy, from);
    return copy;
}

void Cloner::CopyRef(RefBase& to, const RefBase& from)
{
    // A target without a clone lies outside the copied set, and the reference goes on pointing at
    // the original.
    to = from;
    const Object* original = from.GetObject();
    if (!original || !original->m_Clone)
        return;
    // Both are of one class, so the part referred to lies at the same offset.
    const std::ptrdiff_t offset = static_cast<const char*>(from.m_Pointer) - reinterpret_cast<const char*>(original);
    // A pointer 16 bytes into the original becomes one 16 bytes into the clone.
    to.m_Pointer = reinterpret_cast<char*>(original->m_Clone) + offset;
    to.m_Handle = original->m_Clone->GetHandle();
}

void Cloner::CopyBindings(EventBase& to, const EventBase& from)
{
    if (!from.m_Listeners)
        return;
    for (const EventBase::Binding& binding : from.m_Listeners->bindings) {
        EventBase::Binding copy{.operation = binding.operation};
        CopyRef(copy.target, binding.target);
        if (binding.argument) {
            // The argument gets storage of its own, while the operation is shared.
            copy.argument = binding.operation->makeArgument();
            binding.operation->argument->clone(copy.argument.get(), binding.argument.get(), *this);
        }
        to.Edit().bindings.push_back(std::move(copy));
    }
}

} // namespace Engine
