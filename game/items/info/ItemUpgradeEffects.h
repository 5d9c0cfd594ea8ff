#pragma once

#include "game/Prelude.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Pelanor {

class ItemCardView;

/// Makes a card shine and swell after an upgrade.
class ItemUpgradeEffects : public Component {
    ENGINE_TYPE(ItemUpgradeEffects, Component)

public:
    void Play(Ref<ItemCardView> card);
    float ShineStartDelay() const { return m_ShineStartDelay; }

private:
    void PlayCardScale(Ref<Transform> card);
    void PlayShine(Ref<RectTransform> shine, Vec2 offset, RoutineHandle& pending);

    float m_CardScaleUpFactor = 1.1f, m_CardScaleDuration = 0.3f, m_CardScaleHoldDuration = 0.15f;
    OptionalRef<RectTransform> m_UIShineImage1, m_UIShineImage2;
    Vec2 m_Shine1MoveOffset{200, 0}, m_Shine2MoveOffset{-200, 0};
    float m_EffectDuration = 0.6f, m_ShineStartDelay = 0.2f;

    /// A second upgrade within the delays restarts them rather than playing twice.
    RoutineHandle _cardHold, _shine1Delay, _shine2Delay;
};

} // namespace Pelanor
