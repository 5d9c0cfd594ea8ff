#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class Cloner;
class LoadContext;
class Node;

/// The class's full name with dots between its namespaces, as "Engine.Transform".
std::string DottedName(const std::type_info& id);

/// How values of one C++ type are read from content, copied and searched.
struct ValueType {
    /// Of a pointer to the type, which also exists for an incomplete one.
    const std::type_info* id;
    void (*read)(void* value, const Node& node, LoadContext& context);
    void (*clone)(void* to, const void* from, Cloner& cloner);
    /// Called for a field that content omits; reports required references that are still unset. May be null.
    void (*omitted)(void* value, const Node& owner, LoadContext& context);
    /// Such a value is an `int`.
    bool isEnum = false;
};

struct Field {
    std::string_view name;
    const ValueType* type;
    /// From a `Serializable*`, or from a pointer to a plain struct.
    void* (*locate)(void* owner);

    template<class T>
    bool Is() const
    {
        return *type->id == typeid(T*);
    }
    /// The field's value in `owner`, or null when it is not exactly a `T`.
    template<class T>
    T* In(Serializable& owner) const
    {
        return Is<T>() ? static_cast<T*>(locate(&owner)) : nullptr;
    }
    void* AddressIn(Serializable& owner) const { return locate(&owner); }
};

/// By its name, or by its short form: "radius" for `m_Radius` or `Radius`.
const Field* FindField(std::span<const Field> fields, std::string_view name);

/// A member function that content can call by name. It takes one argument or none.
struct Operation {
    std::string_view name;
    /// Null without an argument.
    const ValueType* argument;
    std::shared_ptr<void> (*makeArgument)();
    void (*call)(Serializable& target, const void* argument);
};

/// What `REGISTER` knows about a class.
struct Type {
    std::string_view name;
    /// With its namespaces, joined by dots.
    std::string fullName;
    const Type* base = nullptr;
    /// Null for an abstract class.
    Serializable* (*create)() = nullptr;
    /// Inherited ones first, then in the order registered.
    std::vector<Field> fields;
    std::vector<Operation> operations;
    /// The component hooks that it overrides; the others cost nothing.
    std::uint32_t hooks = 0;

    bool DerivesFrom(const Type& other) const;
    const Field* FindField(std::string_view fieldName) const;
    const Operation* FindOperation(std::string_view operationName) const;

    /// The types with that name or ending of the full name ("AudioManager", "Orvanta.AudioManager").
    static std::vector<const Type*> Find(std::string_view name);
    static std::span<const Type* const> All();
};

namespace Detail {
bool RegisterType(const Type& (*get)());
bool MarkMadeByCode(const Type& (*get)());
/// Tells the content check about types that only code creates.
template<class T>
inline const bool MadeByCode = MarkMadeByCode(&T::StaticType);
} // namespace Detail

} // namespace Engine

/// Lists the fields of a plain struct, inside it, so that content can fill it: `FIELDS(Currency, Amount)`.
#define FIELDS(...)                                                                                                    \
    template<class Self, class Builder>                                                                                \
    static void DescribeFields(Builder& builder)                                                                       \
    {                                                                                                                  \
        ENGINE_FOR_EACH(ENGINE_ADD_MEMBER, __VA_ARGS__)                                                                \
    }

#define ENGINE_ADD_MEMBER(member) builder.template Add<Self, &Self::member>(#member);

#define ENGINE_PARENS ()
#define ENGINE_EXPAND(...) ENGINE_EXPAND2(ENGINE_EXPAND2(ENGINE_EXPAND2(ENGINE_EXPAND2(__VA_ARGS__))))
#define ENGINE_EXPAND2(...) ENGINE_EXPAND1(ENGINE_EXPAND1(ENGINE_EXPAND1(ENGINE_EXPAND1(__VA_ARGS__))))
#define ENGINE_EXPAND1(...) ENGINE_EXPAND0(ENGINE_EXPAND0(ENGINE_EXPAND0(ENGINE_EXPAND0(ENGINE_EXPAND0(__VA_ARGS__)))))
#define ENGINE_EXPAND0(...) __VA_ARGS__
#define ENGINE_FOR_EACH(macro, ...) __VA_OPT__(ENGINE_EXPAND(ENGINE_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define ENGINE_FOR_EACH_STEP(macro, first, ...)                                                                        \
    macro(first) __VA_OPT__(ENGINE_FOR_EACH_AGAIN ENGINE_PARENS(macro, __VA_ARGS__))
#define ENGINE_FOR_EACH_AGAIN() ENGINE_FOR_EACH_STEP
