#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>

namespace Engine {

class Transform;

/// A number, vector or colour as a tween carries it. One number stands for every axis.
struct TweenValue {
    template<class T>
    using Kind = std::conditional_t<std::is_arithmetic_v<T>, float, T>;

    TweenValue() = default;
    TweenValue(float value) : lanes(value) {}
    TweenValue(Vec2 value) : lanes(value, 0, 0) {}
    TweenValue(Vec3 value) : lanes(value, 0) {}
    TweenValue(Vec4 value) : lanes(value) {}
    TweenValue(Color value) : lanes(value.r, value.g, value.b, value.a) {}

    template<class T>
    T As() const
    {
        if constexpr (std::is_same_v<T, float>)
            return lanes.x;
        else if constexpr (std::is_same_v<T, Color>)
            return {lanes.x, lanes.y, lanes.z, lanes.w};
        else
            return T(lanes);
    }

    Vec4 lanes;
};

/// Something that a tween can read and write, for as long as its target lives.
class TweenProperty {
public:
    TweenProperty() = default;

    static TweenProperty Position(const Ref<Transform>& target);
    static TweenProperty LocalPosition(const Ref<Transform>& target);
    static TweenProperty Euler(const Ref<Transform>& target);
    static TweenProperty LocalEuler(const Ref<Transform>& target);
    static TweenProperty Scale(const Ref<Transform>& target);

    template<class T>
    static TweenProperty AnchoredPosition(const Ref<T>& target)
    {
        return Bind(target, [](T& t) { return t.AnchoredPosition(); }, [](T& t, Vec2 v) { t.SetAnchoredPosition(v); });
    }
    template<class T>
    static TweenProperty SizeDelta(const Ref<T>& target)
    {
        return Bind(target, [](T& t) { return t.SizeDelta(); }, [](T& t, Vec2 v) { t.SetSizeDelta(v); });
    }
    template<class T>
    static TweenProperty FillAmount(const Ref<T>& target)
    {
        return Bind(target, [](T& t) { return t.FillAmount(); }, [](T& t, float v) { t.SetFillAmount(v); });
    }
    template<class T>
    static TweenProperty Tint(const Ref<T>& target)
    {
        return Bind(target, [](T& t) { return t.GetColor(); }, [](T& t, Color v) { t.SetColor(v); });
    }
    /// The target's own alpha, or else that of its colour.
    template<class T>
    static TweenProperty Alpha(const Ref<T>& target)
    {
        if constexpr (requires(T& t) { t.SetAlpha(t.Alpha()); })
            return Bind(target, [](T& t) { return t.Alpha(); }, [](T& t, float v) { t.SetAlpha(v); });
        else
            return Tint(target).Only(3);
    }

    /// From two lambdas without captures that take the target.
    template<class T, class Getter, class Setter>
    static TweenProperty Bind(const Ref<T>& target, Getter, Setter)
    {
        using Value = decltype(Getter()(*target));
        TweenProperty property(target, target.Get(), sizeof(Value) / sizeof(float));
        property.m_Get = [](void* t) { return TweenValue(Getter()(*static_cast<T*>(t))); };
        property.m_Set = [](void* t, TweenValue v) { Setter()(*static_cast<T*>(t), v.As<Value>()); };
        return property;
    }
    /// From any two functions.
    template<class Getter, class Setter>
    static TweenProperty Custom(Owner owner, Getter getter, Setter setter)
    {
        using Value = TweenValue::Kind<decltype(getter())>;
        struct Pair {
            Getter get;
            Setter set;
        };
        std::shared_ptr<void> pair(new Pair{std::move(getter), std::move(setter)});
        TweenProperty property(owner, pair.get(), sizeof(Value) / sizeof(float));
        property.m_Kept = std::move(pair);
        property.m_Get = [](void* p) { return TweenValue(static_cast<Value>(static_cast<Pair*>(p)->get())); };
        property.m_Set = [](void* p, TweenValue v) { static_cast<Pair*>(p)->set(v.As<Value>()); };
        return property;
    }

    /// The same with one axis (0 is x); the others are left to whoever else changes them.
    TweenProperty Only(int axis) const;

    /// Whether there is a value to read and write.
    explicit operator bool() const { return m_Set && m_Target.IsAlive(); }
    Owner Target() const { return m_Target; }
    /// 1 for each axis that it changes, else 0.
    Vec4 Axes() const;
    /// These two do nothing once the target is gone.
    TweenValue Get() const;
    void Set(TweenValue value) const;

private:
    TweenProperty(Owner target, void* data, int width) : m_Target(target), m_Data(data), m_Width(width) {}

    Owner m_Target;
    void* m_Data = nullptr;
    TweenValue (*m_Get)(void*) = nullptr;
    void (*m_Set)(void*, TweenValue) = nullptr;
    int m_Width = 0;
    int m_Axis = -1;
    std::shared_ptr<void> m_Kept;
};

} // namespace Engine
