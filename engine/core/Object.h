#pragma once

#include "engine/core/Lifetime.h"

#include <string>
#include <string_view>

namespace Engine {

class Problems;
struct Type;
class TypeBuilder;

/// Opens the body of a component, asset or polymorphic value; `REGISTER` in its .cpp lists the fields.
#define ENGINE_TYPE(Name, ...)                                                                                         \
public:                                                                                                                \
    using Self = Name;                                                                                                 \
    using Base = __VA_ARGS__;                                                                                          \
    static const ::Engine::Type& StaticType();                                                                         \
    const ::Engine::Type& GetType() const override { return StaticType(); }                                            \
                                                                                                                       \
private:

/// A class that content can name and fill. Polymorphic values (enemy states, rewards) derive from it directly and are
/// held as `std::shared_ptr<Base>`. It owns its callbacks.
class Serializable : public Lifetime {
public:
    virtual ~Serializable() = default;

    static const Type& StaticType();
    virtual const Type& GetType() const { return StaticType(); }
    /// The class name without its namespace.
    std::string_view TypeName() const;

    /// Reports authoring mistakes to the content check. Nothing is enabled or created when it runs.
    virtual void Validate(Problems&) const {}
};

/// What a `Ref` can point to: a scene object, a component or an asset. The engine owns them all.
class Object : public Serializable {
    ENGINE_TYPE(Object, Serializable)

public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& Name() const = 0;
    /// Where to find it, for messages.
    virtual std::string Path() const = 0;
    /// Grows with each object made in the process, so it orders objects by their making; never reused.
    std::uint64_t InstanceId() const { return m_InstanceId; }

private:
    friend class Cloner;
    friend class World;
    using Lifetime::EndLifetime;
    Object* m_Clone = nullptr;
    std::uint64_t m_InstanceId;
};

namespace Detail {
/// Null when the handle is dead, or belongs to something that is no `Object`.
Object* ObjectOf(Handle handle);
} // namespace Detail

} // namespace Engine
