#pragma once

#include "engine/ui/UIComponent.h"

namespace Engine {

/// Fades, locks or lets the pointer through everything on and below its object.
class CanvasGroup final : public UIComponent {
    ENGINE_TYPE(CanvasGroup, UIComponent)

public:
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = Math::Clamp01(alpha); }

    bool Interactable = true;
    /// Alpha has no say in this: an invisible group still takes the pointer.
    bool BlocksRaycasts = true;
    bool IgnoreParentGroups = false;

    /// What all the groups on and above an object come to.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const Transform& transform);
    Effect Within(Effect outer) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float m_Alpha = 1;
};

} // namespace Engine
