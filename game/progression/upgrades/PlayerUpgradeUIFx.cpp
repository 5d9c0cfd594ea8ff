/*
 * Starts the entrance timeline and holds the steps it calls: turning the star, resting it, and
 * easing the list's spacing from a start value to the authored one. Each step kills the tween it
 * replaces.
 */
#include "game/progression/upgrades/PlayerUpgradeUIFx.h"

#include "engine/content/Register.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/LayoutGroup.h"

namespace Pelanor {

// The four step methods are registered along with the fields because the timeline calls them.
REGISTER(PlayerUpgradeUIFx, m_Timeline, m_Star, m_Content, m_ItemStartSpacing, m_ItemAnimationDuration, RotatePattern,
         SetPattern, SetItemSpace, AnimateItems);

// On creation rather than at the first frame: the timeline may set the start spacing before this component starts.
void PlayerUpgradeUIFx::OnCreate() { currentSpacing = m_Content->Spacing; }

void PlayerUpgradeUIFx::Play() { m_Timeline->Play(); }

void PlayerUpgradeUIFx::RotatePattern()
{
    // The rotation loops without end, so an old one would keep turning the star beside the new
    // one. Linear easing hides the seam between turns.
    _rotation.Kill();
    _rotation = Tween::LocalRotate(m_Star, {0, 0, 360}, 20, RotateMode::Beyond360)
                    .SetEase(Ease::Linear)
                    .SetLoops(-1)
                    .Unscaled();
}

void PlayerUpgradeUIFx::SetPattern()
{
    // Otherwise the running rotation would overwrite the rest position.
    _rotation.Kill();
    m_Star->SetLocalRotation({1, 0, 0, 0});
}

void PlayerUpgradeUIFx::AnimateItems()
{
    _spacing.Kill();
    const auto space = [this](float spacing) { SetSpacing(spacing); };
    _spacing = Tween::Value(this, m_ItemStartSpacing, currentSpacing, m_ItemAnimationDuration, space)
                   .SetEase(Ease::OutSine)
                   .Unscaled();
}

void PlayerUpgradeUIFx::SetSpacing(float spacing)
{
    // Setting the spacing alone does not lay out the items again; the layout must be marked dirty.
    m_Content->Spacing = spacing;
    m_Content->MarkDirty();
}

} // namespace Pelanor
