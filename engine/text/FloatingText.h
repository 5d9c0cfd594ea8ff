#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace Engine {

class Text;

/// A number or word that pops up in the world, drifts off and fades. Call `Spawn` on a prefab such as ui/floating_text,
/// then change what it gives; that is put away by itself and used again.
class FloatingText : public Component {
    ENGINE_TYPE(FloatingText, Component)

public:
    /// A copy with the template's texts, colour, style and font.
    Ref<FloatingText> Spawn(Vec3 position, float number = 0);

    /// Shows the values below now; that also happens before its first drawing.
    void UpdateText();
    Ref<Text> Label() const;
    /// Moves along with the target for as long as that exists.
    void Follow(Ref<Transform> target);

    /// Puts it into the interface, where it starts from that point of the parent and moves in the parent's units.
    void AnchorTo(Ref<Transform> parent, Vec3 localPosition);
    void SetScale(float scale) { m_BaseScale = Vec3(scale); }
    void SetRise(float rise) { m_Rise = rise; }

    float Number = 0;
    bool ShowNumber = true;
    /// As for `Format::Number`. From 10,000 on, K, M, B and T stand for the thousands.
    std::string NumberFormat = "0";
    std::string LeftText, RightText;

    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Restart(const FloatingText& original, Vec3 position);
    void Animate();
    /// Its size and place in the world at that age, as the camera sees it.
    Vec2 ExtentAt(float age) const;
    Vec3 PositionAt(float age, Quat facing) const;
    /// Moves its start above the shown texts it would cover on its way up.
    void MakeRoom();

    float m_Lifetime = 0.9f;
    /// From the position given, in the world.
    Vec3 m_Offset{0, 1.2f, 0};
    /// How far it drifts up, and at most to either side, as the camera sees it.
    float m_Rise = 1.3f;
    float m_Spread = 0.7f;
    /// Over its lifetime, from 0 to 1.
    Curve m_Scale = Curve::Constant(1);
    Curve m_Alpha = Curve::Constant(1);

    std::vector<Ref<FloatingText>> m_Copies;
    int m_SpawnCount = 0;

    Vec3 m_Origin, m_BaseScale, m_TargetPosition;
    Ref<Transform> m_Target;
    float m_Side = 0;
    float m_Age = 0;
    /// Among the shown ones, which a newcomer keeps clear of.
    int m_ShownPlace = -1;
    /// Measuring where a newcomer may start asks for it dozens of times.
    mutable Ref<Text> m_Label;
};

/// A word of the world that floats up by other means, such as a pooled pop-up: floating texts start clear of it too.
class FloatingTextSpace final : public Component {
    ENGINE_TYPE(FloatingTextSpace, Component)

public:
    /// Its size in the world at its own scale of one: its words' if it has a label, else its rectangle's.
    Vec2 Extent() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    int m_ShownPlace = -1;
};

} // namespace Engine
