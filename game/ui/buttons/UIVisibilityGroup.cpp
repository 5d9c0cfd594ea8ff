/*
 * Hides a canvas group while at least one requester is listed, and restores its former look when
 * the last one leaves. Only these two changes reach Apply: with A and B both hiding, removing A
 * changes nothing and removing B shows the group again.
 */
#include "game/ui/buttons/UIVisibilityGroup.h"

#include "engine/content/Register.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ParticleImage.h"

namespace Pelanor {

REGISTER(UIVisibilityGroup, m_KeepParticleImagesVisible);

Ref<CanvasGroup> UIVisibilityGroup::Group()
{
    // The first call records the visible state, so it must happen before anything is hidden; Apply
    // gets the group before it writes to it.
    if (!_canvasGroup) {
        _canvasGroup = GetComponent<CanvasGroup>();
        _visibleAlpha = _canvasGroup->Alpha();
        _visibleInteractable = _canvasGroup->Interactable;
        _visibleBlocksRaycasts = _canvasGroup->BlocksRaycasts;
    }
    return _canvasGroup;
}

void UIVisibilityGroup::AddHideRequest(Ref<Object> requester)
{
    if (requester && AddUnique(_hideRequests, requester) && _hideRequests.size() == 1)
        Apply();
}

void UIVisibilityGroup::RemoveHideRequest(Ref<Object> requester)
{
    if (requester && RemoveFirst(_hideRequests, requester) && !IsHidden())
        Apply();
}

void UIVisibilityGroup::Apply()
{
    const Ref<CanvasGroup> group = Group();
    group->SetAlpha(IsHidden() ? 0 : _visibleAlpha);
    group->Interactable = !IsHidden() && _visibleInteractable;
    group->BlocksRaycasts = !IsHidden() && _visibleBlocksRaycasts;
    if (!IsHidden())
        ReleaseParticles();
    else if (m_KeepParticleImagesVisible)
        ExemptParticles();
}

void UIVisibilityGroup::ExemptParticles()
{
    _particleGroups.clear();
    for (const Ref<ParticleImage>& emitter : GetComponentsInChildren<ParticleImage>(Inactive::Include)) {
        Ref<CanvasGroup> group = emitter->GetComponent<CanvasGroup>();
        if (!group) {
            group = emitter->GetSceneObject()->AddComponent<CanvasGroup>();
            // A group added only for this must not start catching taps.
            group->BlocksRaycasts = false;
        }
        // Only groups switched here are remembered, so one that already ignored its parents keeps
        // doing so after release.
        if (!std::exchange(group->IgnoreParentGroups, true))
            _particleGroups.push_back(group);
    }
}

void UIVisibilityGroup::ReleaseParticles()
{
    // An emitter may have been destroyed while the group was hidden.
    for (const Ref<CanvasGroup>& group : std::exchange(_particleGroups, {}))
        if (group)
            group->IgnoreParentGroups = false;
}

} // namespace Pelanor
