#pragma once

#include "framework/Prelude.h"

namespace Kestra {
namespace Events {

/// An asset that carries one event, so that a sender and its listeners need not know each other.
class GameEvent : public Asset {
    ENGINE_TYPE(GameEvent, Asset)

public:
    void Raise() { Event.Raise(); }
    /// Raises it with the stored test values.
    virtual void TestRaise() { Raise(); }
    /// Leaves the event of a channel with arguments alone.
    void Clear() { Event.Clear(); }

    Engine::Event<> Event;
};

/// A channel with arguments. Its event is separate from the one that it inherits.
// The forms with arguments take their own name: one name cannot be both a class and a template.
template<class... Args>
class GameEventOf;

template<class T>
class GameEventOf<T> : public GameEvent {
public:
    void Raise(T value) { Event.Raise(value); }
    void TestRaise() override { Raise(testValue); }

    Engine::Event<T> Event;
    T testValue{};
};

template<class T1, class T2>
class GameEventOf<T1, T2> : public GameEvent {
public:
    void Raise(T1 first, T2 second) { Event.Raise(first, second); }
    void TestRaise() override { Raise(testValue1, testValue2); }

    Engine::Event<T1, T2> Event;
    T1 testValue1{};
    T2 testValue2{};
};

template<class T1, class T2, class T3>
class GameEventOf<T1, T2, T3> : public GameEvent {
public:
    void Raise(T1 first, T2 second, T3 third) { Event.Raise(first, second, third); }
    void TestRaise() override { Raise(testValue1, testValue2, testValue3); }

    Engine::Event<T1, T2, T3> Event;
    T1 testValue1{};
    T2 testValue2{};
    T3 testValue3{};
};

class GameEventBool final : public GameEventOf<bool> {
    ENGINE_TYPE(GameEventBool, GameEventOf)
};

class GameEventFloat final : public GameEventOf<float> {
    ENGINE_TYPE(GameEventFloat, GameEventOf)
};

class GameEventInt final : public GameEventOf<int> {
    ENGINE_TYPE(GameEventInt, GameEventOf)
};

class GameEventGameObject final : public GameEventOf<Ref<SceneObject>> {
    ENGINE_TYPE(GameEventGameObject, GameEventOf)
};

class GameEventTransform final : public GameEventOf<Ref<Transform>> {
    ENGINE_TYPE(GameEventTransform, GameEventOf)
};

class GameEventVector2 final : public GameEventOf<Vec2> {
    ENGINE_TYPE(GameEventVector2, GameEventOf)
};

class GameEventVector3 final : public GameEventOf<Vec3> {
    ENGINE_TYPE(GameEventVector3, GameEventOf)
};

} // namespace Events

using Events::GameEvent;
using Events::GameEventBool;
using Events::GameEventFloat;
using Events::GameEventGameObject;
using Events::GameEventInt;
using Events::GameEventOf;
using Events::GameEventTransform;
using Events::GameEventVector2;
using Events::GameEventVector3;

} // namespace Kestra
