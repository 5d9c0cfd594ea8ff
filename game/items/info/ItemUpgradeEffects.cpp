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
    const Ref<Transform> transform = card->GetTransform();
    Tween::KillOf(transform);
    Sequence::Create(this)
        .Append(Tween::Scale(transform, m_CardScaleUpFactor, m_CardScaleDuration).From(1).SetEase(Ease::Linear))
        .AppendInterval(m_CardScaleHoldDuration)
        .Append(Tween::Scale(transform, 1, m_CardScaleDuration).SetEase(Ease::InBack));
    PlayShine(m_UIShineImage1, m_Shine1MoveOffset);
    PlayShine(m_UIShineImage2, m_Shine2MoveOffset);
}

void ItemUpgradeEffects::PlayShine(Ref<RectTransform> shine, Vec2 offset)
{
    if (!shine)
        return;
    Tween::KillOf(shine);
    shine->SetObjectActive(false);
    const Vec2 rest = shine->AnchoredPosition();
    Tween::AnchoredMove(shine, rest + offset, m_EffectDuration)
        .SetDelay(m_ShineStartDelay)
        .SetEase(Ease::InOutSine)
        .OnStart(shine, [shine] { shine->SetObjectActive(true); })
        .OnKill(shine, [shine, rest] {
            shine->SetAnchoredPosition(rest);
            shine->SetObjectActive(false);
        });
}

} // namespace Pelanor
