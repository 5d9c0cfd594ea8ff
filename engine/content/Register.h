/*
 * Connects C++ types to content: compile-time rules choose how each type of field is read from a
 * node and how it is cloned. REGISTER, or a struct's DescribeFields, hands the members to a
 * TypeBuilder, which stores them as accessors and calls without their static types, next to a
 * ValueType that knows how to handle the value. Reading goes through Read and cloning through
 * Copy, and both call themselves again for the elements of containers. Descriptions are built on
 * first use and kept in statics.
 */
#pragma once

// For .cpp files: `REGISTER`, and how each kind of field is read and cloned.

#include "engine/content/Content.h"
#include "engine/content/LoadContext.h"
#include "engine/core/Curve.h"
#include "engine/core/Loop.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"

#include <array>
#include <concepts>
#include <optional>

namespace Engine {

void ReadValue(bool& value, const Node& node, LoadContext& context);
void ReadValue(int& value, const Node& node, LoadContext& context);
void ReadValue(unsigned& value, const Node& node, LoadContext& context);
void ReadValue(long& value, const Node& node, LoadContext& context);
void ReadValue(long long& value, const Node& node, LoadContext& context);
void ReadValue(float& value, const Node& node, LoadContext& context);
void ReadValue(double& value, const Node& node, LoadContext& context);
void ReadValue(std::string& value, const Node& node, LoadContext& context);
/// Vectors are lists; one number fills every part.
void ReadValue(Vec2& value, const Node& node, LoadContext& context);
void ReadValue(Vec2i& value, const Node& node, LoadContext& context);
void ReadValue(Vec3& value, const Node& node, LoadContext& context);
void ReadValue(Vec4& value, const Node& node, LoadContext& context);
/// Euler angles in degrees.
void ReadValue(Quat& value, const Node& node, LoadContext& context);
/// `F2573F`, `F2573F80`, a name from palette.data.yaml, or `[r, g, b, a]`.
void ReadValue(Color& value, const Node& node, LoadContext& context);
void ReadValue(Rect& value, const Node& node, LoadContext& context);
/// A number, or a list of `[time, value]` (smooth) or `[time, value, inTangent, outTangent]`.
void ReadValue(Curve& value, const Node& node, LoadContext& context);
/// A colour, or a list of `[time, colour]`.
void ReadValue(Gradient& value, const Node& node, LoadContext& context);
// A layer name, a list of names, or `all`.
void ReadValue(LayerMask& value, const Node& node, LoadContext& context);
void ReadValue(SceneRef& value, const Node& node, LoadContext& context);
void ReadValue(Node& value, const Node& node, LoadContext& context);

/// Reads any supported type. A type of your own gets `FIELDS`, or a member `ReadFrom(const Node&, LoadContext&)`, or an
/// overload of `ReadValue` in its namespace.
template<class T>
void Read(T& value, const Node& node, LoadContext& context);
// Declared ahead because TypeBuilder needs it, while its definition needs Read and Detail::Copy.
template<class T>
const ValueType& ValueTypeOf();

namespace Detail {
// Also true for a struct that inherits DescribeFields from a base, since the name is looked up
// through T.
template<class T>
concept HasFields = requires(TypeBuilder& builder) { T::template DescribeFields<T>(builder); };
/// `FIELDS` wins over an `ENGINE_TYPE` that is only inherited.
template<class T>
concept Registered = requires { T::StaticType(); } && (!HasFields<T> || std::is_same_v<typename T::Self, T>);
} // namespace Detail

// Collects the description of one type. For a registered class Begin comes first, then an Add for
// each member, then Keep. A plain struct goes without Begin, as in FieldsOf.
class TypeBuilder {
public:
    // Member is a template argument and not a run-time value, so the lambdas made from it need no
    // captures.
    template<class Self, auto Member>
    void Add(std::string_view name)
    {
        // A member function becomes an operation that content can call; a data member becomes a
        // field.
        if constexpr (std::is_member_function_pointer_v<decltype(Member)>) {
            AddOperation<Self, Member>(name, Member);
        } else {
            using Value = std::remove_reference_t<decltype(std::declval<Self&>().*Member)>;
            // The accessor turns a pointer to the owner into a pointer to the member. A registered
            // class arrives as a Serializable, so the cast has to pass through that type: with
            // several bases its address can differ from that of Self. A plain struct arrives as a
            // pointer to itself, which is how ReadFields and Copy pass it.
            Put(Field{name, &ValueTypeOf<Value>(), [](void* owner) -> void* {
                          if constexpr (Detail::Registered<Self>)
                              return &(static_cast<Self*>(static_cast<Serializable*>(owner))->*Member);
                          else
                              return &(static_cast<Self*>(owner)->*Member);
                      }});
        }
    }

    // `create` is null for a class that cannot be default constructed, and `hooks` is the mask
    // from HooksOf.
    void Begin(const std::type_info& id, const Type* base, Serializable* (*create)(), std::uint32_t hooks);
    // The returned Type must outlive the builder, because REGISTER and FieldsOf hold the reference
    // in a static.
    const Type& Keep();

    Type type;

private:
    void Put(const Field& field);
    void Put(const Operation& operation);

    // The member's signature picks the overload: no argument, const without an argument, or one
    // argument. Other signatures do not compile. noexcept is part of a function's type, and N lets
    // both forms match here. The two nulls say that there is no argument to read or to make.
    template<class Self, auto Member, class R, class C, bool N>
    void AddOperation(std::string_view name, R (C::*)() noexcept(N))
    {
        Put(Operation{name, nullptr, nullptr,
                      [](Serializable& target, const void*) { (static_cast<Self&>(target).*Member)(); }});
    }
    template<class Self, auto Member, class R, class C>
    void AddOperation(std::string_view name, R (C::*)() const)
    {
        Put(Operation{name, nullptr, nullptr,
                      [](Serializable& target, const void*) { (static_cast<Self&>(target).*Member)(); }});
    }
    // Const and references are stripped from the parameter, so `const std::string&` is read into a
    // std::string. The value is made first and filled afterwards, so its type must be default
    // constructible.
    template<class Self, auto Member, class R, class C, class A>
    void AddOperation(std::string_view name, R (C::*)(A))
    {
        using Value = std::remove_cvref_t<A>;
        Put(Operation{name, &ValueTypeOf<Value>(), []() -> std::shared_ptr<void> { return std::make_shared<Value>(); },
                      [](Serializable& target, const void* argument) {
                          (static_cast<Self&>(target).*Member)(*static_cast<const Value*>(argument));
                      }});
    }
};

namespace Detail {

// Gives the fields of a plain struct. The first call builds the description; later ones return a
// span over the same kept list.
template<class T>
std::span<const Field> FieldsOf()
{
    static const Type& type = []() -> const Type& {
        TypeBuilder builder;
        T::template DescribeFields<T>(builder);
        return builder.Keep();
    }();
    return type.fields;
}

template<class T>
const Type* AssetTypeOrNull()
{
    // sizeof does not compile for a type that is only declared, and std::is_base_of below needs
    // the complete class to answer.
    static_assert(sizeof(T) > 0, "Include the header of every type that a registered field refers to.");
    if constexpr (std::is_base_of_v<Asset, T>)
        return &T::StaticType();
    else
        return nullptr;
}

// Declared ahead because the container overloads of Duplicate call it for their elements, and it
// calls them in turn.
template<class T>
void Copy(T& to, const T& from, Cloner& cloner);

// One overload of `Load` and `Duplicate` for each family; they also take classes derived from it.
template<class T>
void Load(Ref<T>& ref, const Node& node, LoadContext& context)
{
    // The last argument is T's asset type, or null when T is not an asset.
    context.ReadRef(ref, node, CastTo<T>, AssetTypeOrNull<T>());
}
template<class T>
void Load(Prefab<T>& prefab, const Node& node, LoadContext& context)
{
    prefab = Prefab<T>(context.ReadPrefabPath(node, CastTo<T>));
}
template<class T>
void Load(AssetKey<T>& key, const Node& node, LoadContext& context)
{
    key.key = context.ReadAssetKey(node, CastTo<T>);
}
template<class... Args>
void Load(Event<Args...>& event, const Node& node, LoadContext& context)
{
    // Pointer types are compared, so a class that is only declared will do. The closing null keeps
    // the array from being empty: an Event<> passes null on, while Event<Collider&> passes the
    // type of Collider*. Only the first argument's type is handed over.
    const std::type_info* arguments[] = {&typeid(std::remove_cvref_t<Args>*)..., nullptr};
    context.ReadBindings(event, node, arguments[0]);
}
template<class T>
void Load(std::shared_ptr<T>& pointer, const Node& node, LoadContext& context)
{
    // Only a registered T can serve as the type to fall back on. If the object that comes back is
    // not a T, the cast leaves the pointer null.
    const Type* fallback = nullptr;
    if constexpr (Registered<T>)
        fallback = &T::StaticType();
    pointer = std::dynamic_pointer_cast<T>(context.ReadPolymorphic(node, CastTo<T>, fallback));
}
template<class T>
void Load(std::optional<T>& value, const Node& node, LoadContext& context)
{
    // A null node leaves the optional empty. Anything else creates the value before reading it, so
    // the optional stays set even if that read reports an error.
    value.reset();
    if (node)
        Read(value.emplace(), node, context);
}
template<class T>
void Load(std::vector<T>& list, const Node& node, LoadContext& context)
{
    // Wildcards are expanded first because they decide the number of elements. The old elements
    // are dropped, and the list has its full size before the first read, so no element moves while
    // the others are read.
    const std::vector<Node> items = context.ExpandWildcards(node);
    list = std::vector<T>(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // std::vector<bool> hands out proxies and not real references to bool, so each item passes
        // through a local.
        if constexpr (std::is_same_v<T, bool>) {
            bool item = false;
            ReadValue(item, items[i], context);
            list[i] = item;
        } else {
            Read(list[i], items[i], context);
        }
    }
}
template<class T, std::size_t N>
void Load(std::array<T, N>& list, const Node& node, LoadContext& context)
{
    // The length must match exactly: two items for a std::array<int, 3> are an error, and the
    // array keeps its old values.
    if (node.Items().size() != N)
        return context.Error(node, "expected a list of " + std::to_string(N));
    for (std::size_t i = 0; i < N; ++i)
        Read(list[i], node.Items()[i], context);
}
template<class K, class V>
void Load(OrderedMap<K, V>& map, const Node& node, LoadContext& context)
{
    map.clear();
    // Keys that are not plain words are written as a list of [key, value].
    for (const Node& pair : node.Items()) {
        // A bad pair ends the reading; the pairs before it stay in the map.
        if (pair.Items().size() != 2)
            return context.Error(pair, "expected [key, value]");
        K key{};
        Read(key, pair.Items()[0], context);
        Read(map[key], pair.Items()[1], context);
    }
    // A map node has no items, so the loop above did nothing for it. A list is finished at this
    // point, and a null node leaves the map empty. Anything else has to be a map.
    if (node.IsList() || !node || !context.Expect(node, Node::Kind::Map))
        return;
    for (const auto& [name, value] : node.Entries()) {
        K key{};
        // The name becomes a node at its value's place, so it can be read as a K like any scalar
        // and an error in it has a line. With int keys, `3: x` gives the key 3.
        Read(key, value.WithText(name), context);
        Read(map[key], value, context);
    }
}

inline void Duplicate(RefBase& to, const RefBase& from, Cloner& cloner) { cloner.CopyRef(to, from); }
inline void Duplicate(EventBase& to, const EventBase& from, Cloner& cloner) { cloner.CopyBindings(to, from); }
template<class T>
void Duplicate(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, Cloner& cloner)
{
    // A Serializable object is cloned, so the copy owns its own. Any other object is shared by
    // both pointers. The cast gives null for a null pointer too, which is then simply copied.
    const auto* original = dynamic_cast<const Serializable*>(from.get());
    to = original ? std::dynamic_pointer_cast<T>(cloner.CopyPolymorphic(*original)) : from;
}
template<class T>
void Duplicate(std::optional<T>& to, const std::optional<T>& from, Cloner& cloner)
{
    to.reset();
    if (from)
        Copy(to.emplace(), *from, cloner);
}
// Vectors of numbers, bools or enums fail this requirement, so Copy assigns them whole instead of
// going element by element.
template<class T>
    requires std::is_class_v<T>
void Duplicate(std::vector<T>& to, const std::vector<T>& from, Cloner& cloner)
{
    to = std::vector<T>(from.size());
    for (std::size_t i = 0; i < from.size(); ++i)
        Copy(to[i], from[i], cloner);
}
template<class T, std::size_t N>
void Duplicate(std::array<T, N>& to, const std::array<T, N>& from, Cloner& cloner)
{
    for (std::size_t i = 0; i < N; ++i)
        Copy(to[i], from[i], cloner);
}
template<class K, class V>
void Duplicate(OrderedMap<K, V>& to, const OrderedMap<K, V>& from, Cloner& cloner)
{
    to.clear();
    for (const auto& [original, value] : from) {
        // Keys go through Copy like values, in case their type needs the cloner as well.
        K key{};
        Copy<K>(key, original, cloner);
        Copy(to[key], value, cloner);
    }
}

// The first rule that fits wins. Assignment has to come last: a struct with fields could often be
// assigned too, but a Ref inside it would then bypass the cloner.
template<class T>
void Copy(T& to, const T& from, Cloner& cloner)
{
    if constexpr (Registered<T>)
        cloner.CopyObject(to, from);
    else if constexpr (HasFields<T>)
        cloner.CopyFields(&to, &from, FieldsOf<T>());
    else if constexpr (requires { Detail::Duplicate(to, from, cloner); })
        Detail::Duplicate(to, from, cloner);
    else
        to = from;
}

// Marks field types that are reported when left unset. It matches the exact type, so a
// std::optional<Ref<T>> or a std::vector<Ref<T>> may stay empty.
template<class T>
inline constexpr bool Required = false;
template<class T>
inline constexpr bool Required<Ref<T>> = true;
template<class T>
inline constexpr bool Required<Prefab<T>> = true;

// Gives a bit for each callback that T overrides. While T inherits Update from Component,
// `&T::Update` has the type `void (Component::*)()` and adds 0. Once T or a class between them
// declares its own, the type names that class, the test fails and the bit is set. A type that is
// not a component gets 0.
template<class T>
constexpr std::uint32_t HooksOf()
{
    // An override that is private here fails the test too, which is the right answer.
#define ENGINE_HOOK(name, bit, ...)                                                                                    \
    (requires {                                                                                                        \
        { &T::name } -> std::same_as<void (Component::*)(__VA_ARGS__)>;                                                \
    } ? 0u : static_cast<std::uint32_t>(Component::bit))
    if constexpr (std::is_base_of_v<Component, T>)
        return ENGINE_HOOK(FixedUpdate, FixedUpdateHook) | ENGINE_HOOK(Update, UpdateHook) |
               ENGINE_HOOK(LateUpdate, LateUpdateHook) | ENGINE_HOOK(OnImmediateGui, ImmediateGuiHook) |
               ENGINE_HOOK(Start, StartHook) | ENGINE_HOOK(OnTransformChanged, TransformHook) |
               ENGINE_HOOK(OnTriggerEnter, TriggerEnterHook, Collider&) |
               ENGINE_HOOK(OnTriggerStay, TriggerStayHook, Collider&) |
               ENGINE_HOOK(OnTriggerExit, TriggerExitHook, Collider&);
    else
        return 0;
#undef ENGINE_HOOK
}

// A function that returns a function pointer. The pointer is null for a class without a usable
// default constructor, which includes abstract classes.
template<class T>
Serializable* (*FactoryOf())()
{
    if constexpr (std::is_default_constructible_v<T>)
        return []() -> Serializable* { return new T(); };
    else
        return nullptr;
}

} // namespace Detail

/// Reads a struct by its `FIELDS`; for a `ReadFrom` that adds a short form.
template<class T>
void ReadFields(T& value, const Node& node, LoadContext& context)
{
    context.ReadFields(&value, Detail::FieldsOf<T>(), node);
}

// The first way that fits wins. A type's own ReadFrom goes before its fields, so it can accept a
// short form and call ReadFields for the rest; calling Read on itself there would recurse without
// end. ReadValue comes last, and argument-dependent lookup finds overloads in the namespace of T.
template<class T>
void Read(T& value, const Node& node, LoadContext& context)
{
    if constexpr (requires { value.ReadFrom(node, context); })
        value.ReadFrom(node, context);
    else if constexpr (Detail::Registered<T>)
        context.ReadObject(value, node);
    else if constexpr (Detail::HasFields<T>)
        ReadFields(value, node, context);
    else if constexpr (NamedEnum<T>)
        value = static_cast<T>(context.ReadEnum(node, EnumTableOf<T>()));
    else if constexpr (requires { Detail::Load(value, node, context); })
        Detail::Load(value, node, context);
    else
        ReadValue(value, node, context);
}

// Bundles what is needed to handle a T behind a void pointer: its identity, a reader, a copier, a
// check for required values and whether it is a named enum. The functions cast straight back to T,
// so they must be given a pointer to exactly that type. The identity is that of T*, as in the
// argument list of an Event.
template<class T>
const ValueType& ValueTypeOf()
{
    static constexpr ValueType type{
        &typeid(T*),
        [](void* value, const Node& node, LoadContext& context) {
            // The value is read even from a null node, and a required one is then reported as
            // unset.
            Read(*static_cast<T*>(value), node, context);
            if constexpr (Detail::Required<T>)
                if (!node)
                    context.ReportUnset(node);
        },
        [](void* to, const void* from, Cloner& cloner) {
            Detail::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), cloner);
        },
        Detail::Required<T> ? +[](void* value, const Node& owner, LoadContext& context) {
            // This check looks at the value and not at its own node, so it reports at the owner.
            // Both arms of the conditional are compiled for every T, and the `if constexpr` keeps
            // the test away from types that have no such operator.
            if constexpr (Detail::Required<T>)
                if (!*static_cast<T*>(value))
                    context.ReportUnset(owner);
        } : nullptr, NamedEnum<T>};
    return type;
}

/// Reads a node outside any asset or prefab, such as part of a data file.
template<class T>
T ReadAs(const Node& node, T value = {})
{
    LoadContext context;
    // A null node is not read, so the caller's default comes back. Reading it would clear a string
    // or an optional.
    if (node)
        Read(value, node, context);
    // No result carries the list of assets to the caller here, so they are enabled at once.
    for (Asset* asset : context.dependencies)
        Assets::Enable(*asset);
    return value;
}

} // namespace Engine

/// Registers a class with the fields that content fills and the member functions that content may call:
/// `REGISTER(TidePool, m_Trigger, m_Interval, Splash);`. Inherited ones are not listed again.
#define REGISTER(Name, ...)                                                                                            \
    const ::Engine::Type& Name::StaticType()                                                                           \
    {                                                                                                                  \
        static const ::Engine::Type& registered = []() -> const ::Engine::Type& {                                      \
            ::Engine::TypeBuilder builder;                                                                             \
            builder.Begin(typeid(Self), &Base::StaticType(), ::Engine::Detail::FactoryOf<Self>(),                      \
                          ::Engine::Detail::HooksOf<Self>());                                                          \
            ENGINE_FOR_EACH(ENGINE_ADD_MEMBER, __VA_ARGS__)                                                            \
            return builder.Keep();                                                                                     \
        }();                                                                                                           \
        return registered;                                                                                             \
    }                                                                                                                  \
    ENGINE_AT_STARTUP(::Engine::Detail::RegisterType(&Name::StaticType))
