/*
 * Binds transform values to getter and setter pairs behind one untyped interface, and reads and
 * writes them with an optional limit to a single axis. Both directions first test that the target
 * is alive, so a tween may outlast it.
 */
#include "engine/tween/TweenProperty.h"

#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// Rounding can read a zero angle as just under 360, which would cancel a full turn.
Vec3 Tidied(Vec3 angles)
{
    for (int axis = 0; axis < 3; ++axis)
        if (angles[axis] > 359.99f)
            angles[axis] = 0;
    return angles;
}

} // namespace

TweenProperty TweenProperty::Position(const Ref<Transform>& target)
{
    return Bind(target, [](Transform& t) { return t.Position(); }, [](Transform& t, Vec3 v) { t.SetPosition(v); });
}

TweenProperty TweenProperty::LocalPosition(const Ref<Transform>& target)
{
    return Bind(
        target, [](Transform& t) { return t.LocalPosition(); }, [](Transform& t, Vec3 v) { t.SetLocalPosition(v); });
}

TweenProperty TweenProperty::Euler(const Ref<Transform>& target)
{
    return Bind(target, [](Transform& t) { return Tidied(t.Euler()); }, [](Transform& t, Vec3 v) { t.SetEuler(v); });
}

TweenProperty TweenProperty::LocalEuler(const Ref<Transform>& target)
{
    return Bind(
        target, [](Transform& t) { return Tidied(t.LocalEuler()); }, [](Transform& t, Vec3 v) { t.SetLocalEuler(v); });
}

TweenProperty TweenProperty::Scale(const Ref<Transform>& target)
{
    return Bind(target, [](Transform& t) { return t.LocalScale(); }, [](Transform& t, Vec3 v) { t.SetLocalScale(v); });
}

TweenProperty TweenProperty::Only(int axis) const
{
    TweenProperty property = *this;
    // -1 stands for all axes, and 3 is the last lane of a Vec4.
    property.m_Axis = Math::Clamp(axis, -1, 3);
    return property;
}

Vec4 TweenProperty::Axes() const
{
    Vec4 axes(0);
    // A Vec3 limited to axis 1 gives (0, 1, 0, 0); lanes beyond the width stay 0.
    for (int axis = 0; axis < m_Width; ++axis)
        axes[axis] = m_Axis < 0 || m_Axis == axis ? 1 : 0;
    return axes;
}

TweenValue TweenProperty::Get() const { return *this ? m_Get(m_Data) : TweenValue(); }

void TweenProperty::Set(TweenValue value) const
{
    if (!*this)
        return;
    // Reads the current value anew at every write, so that changes made to the other axes in the
    // meantime survive.
    if (m_Axis >= 0) {
        const float changed = value.lanes[m_Axis];
        value = m_Get(m_Data);
        value.lanes[m_Axis] = changed;
    }
    m_Set(m_Data, value);
}

} // namespace Engine
