/*
 * Builds the two halves of a closing animation as separate sequences and returns them, so the
 * caller decides how they follow each other. Both run on unscaled time, so a slowed or stopped
 * game clock does not hold them up.
 */
#include "game/ui/effects/FlyIntoButton.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Pelanor {

Sequence FlyIntoButton::Hide(Owner owner, Ref<RectTransform> popup, Ref<RectTransform> close,
                             OptionalRef<CanvasGroup> backdrop, OptionalRef<RectTransform> button)
{
    Vec3 target = popup->GetTransform()->LocalPosition();
    // LocalMove works in the space of the popup's parent, so the button's world position is
    // converted into it.
    if (button)
        target = popup->GetTransform()->Parent()->InverseTransformPoint(button->GetTransform()->Position());
    // The popup swings out for 0.3 s, then takes 0.5 s to reach the target, 0.8 s in all. It is at
    // its smallest by 0.7 s, so the last 0.1 s is travel alone.
    Sequence hide = Sequence::Create(owner)
                        .Unscaled()
                        .Insert(0, Tween::Scale(close, 0, 0.25f))
                        .Insert(0, Tween::Scale(popup, 0.075f, 0.7f).SetEase(Ease::Linear))
                        .Insert(0, Tween::AnchoredMove(popup, {250, 350}, 0.3f).SetEase(Ease::OutQuad))
                        .Insert(0.3f, Tween::LocalMove(popup, target, 0.5f).SetEase(Ease::InSine));
    if (backdrop)
        hide.Insert(0, Tween::Fade(backdrop, 0, 0.25f));
    return hide;
}

Sequence FlyIntoButton::PopButton(Owner owner, Ref<RectTransform> button, OptionalRef<ParticleSystem> particle)
{
    return Sequence::Create(owner)
        .Unscaled()
        .Append(Tween::Scale(button, 0.7f, 0.1f).SetEase(Ease::Linear))
        .AppendCallback(owner,
                        [particle] {
                            if (!particle)
                                return;
                            // Switched on first, because the last callback of an earlier run
                            // leaves the object inactive.
                            particle->SetObjectActive(true);
                            particle->Restart();
                        })
        .Append(Tween::Scale(button, 1, 0.2f).SetEase(Ease::OutBack, 2))
        .AppendInterval(1)
        .AppendCallback(owner, [particle] {
            if (particle)
                particle->SetObjectActive(false);
        });
}

} // namespace Pelanor
