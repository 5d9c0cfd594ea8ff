/*
 * Combines groups from the outside in: alphas multiply, so 0.5 within 0.5 gives 0.25, and a flag
 * holds only while no group denies it. Enabling puts the group on its rect transform, where
 * lookups find it, so a disabled one has no effect.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/Register.h"

namespace Engine {

REGISTER(CanvasGroup, m_Alpha, Interactable, BlocksRaycasts, IgnoreParentGroups, SetAlpha);

CanvasGroup::Effect CanvasGroup::Within(Effect outer) const
{
    if (IgnoreParentGroups)
        outer = {};
    return {outer.alpha * m_Alpha, outer.interactable && Interactable, outer.blocksRaycasts && BlocksRaycasts};
}

CanvasGroup::Effect CanvasGroup::EffectOn(const Transform& transform)
{
    const Ref<Transform> parent = transform.Parent();
    const Effect outer = parent ? EffectOn(*parent) : Effect{};
    const auto* rect = dynamic_cast<const RectTransform*>(&transform);
    return rect && rect->Attached.group ? rect->Attached.group->Within(outer) : outer;
}

void CanvasGroup::OnEnable() { GetRectTransform().Attached.group = this; }
void CanvasGroup::OnDisable() { GetRectTransform().Attached.group = nullptr; }

} // namespace Engine
