/*
 * Plays the upgrade effect on a card: a swell that grows, holds and shrinks back, together with
 * two shines that sweep across after a short delay. Play starts all parts at once, and each part
 * first cancels its own earlier run, so repeated upgrades restart the effect from a clean state.
 */
#include "game/items/info/ItemUpgradeEffects.h"

#include "engine/content/Register.h"
#include "engine/ui/Effects.h"
#include "game/items/cards/ItemCardView.h"

namespace Pelanor {

REGISTER(ItemUpgradeEffects, m_CardScaleUpFactor, m_CardScaleDuration, m_CardScaleHoldDuration, m_UIShineImage1,
         m_UIShineImage2, m_Shine1MoveOffset, m_Shine2MoveOffset, m_EffectDuration, m_ShineStartDelay);

void ItemUpgradeEffects::Play(Ref<ItemCardView> card)
{
    if (card->m_CardShiny)
        card->m_CardShiny->Play();
    PlayCardScale(card->GetTransform());
    PlayShine(m_UIShineImage1, m_Shine1MoveOffset, _shine1Delay);
    PlayShine(m_UIShineImage2, m_Shine2MoveOffset, _shine2Delay);
}

void ItemUpgradeEffects::PlayCardScale(Ref<Transform> card)
{
    _cardHold.Stop();
    Tween::KillOf(card);
    // A swell that was cut short leaves the card at some size in between, so it is put back to 1
    // first. With the default values one run takes 0.3 + 0.15 + 0.3 = 0.75 seconds.
    card->SetLocalScale(Vec3(1));
    Tween::Scale(card, m_CardScaleUpFactor, m_CardScaleDuration).SetEase(Ease::Linear).OnComplete(this, [this, card] {
        _cardHold = CallAfter(
            m_CardScaleHoldDuration,
            [this, card] {
                if (card)
                    Tween::Scale(card, 1, m_CardScaleDuration).SetEase(Ease::InBack);
            },
            TimeMode::Unscaled);
    });
}

void ItemUpgradeEffects::PlayShine(Ref<RectTransform> shine, Vec2 offset, RoutineHandle& pending)
{
    if (!shine)
        return;
    pending.Stop();
    Tween::KillOf(shine);
    shine->SetObjectActive(false);
    // Read only after KillOf, whose OnKill handler returns a moving shine to its resting place.
    // Read earlier, a position in mid-sweep would become the new rest and the shine would drift
    // with each upgrade.
    const Vec2 rest = shine->AnchoredPosition();
    pending = CallAfter(
        m_ShineStartDelay,
        [this, shine, rest, offset] {
            if (!shine)
                return;
            shine->SetAnchoredPosition(rest);
            shine->SetObjectActive(true);
            const auto putBack = [shine, rest] {
                shine->SetAnchoredPosition(rest);
                shine->SetObjectActive(false);
            };
            Tween::AnchoredMove(shine, rest + offset, m_EffectDuration)
                .SetEase(Ease::InOutSine)
                .OnComplete(shine, putBack)
                .OnKill(shine, putBack);
        },
        TimeMode::Unscaled);
}

} // namespace Pelanor
