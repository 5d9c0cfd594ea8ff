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

private:
    void PlayShine(Ref<RectTransform> shine, Vec2 offset);

    float m_CardScaleUpFactor = 1.1f, m_CardScaleDuration = 0.3f, m_CardScaleHoldDuration = 0.15f;
    OptionalRef<RectTransform> m_UIShineImage1, m_UIShineImage2;
    Vec2 m_Shine1MoveOffset{200, 0}, m_Shine2MoveOffset{-200, 0};
    float m_EffectDuration = 0.6f, m_ShineStartDelay = 0.2f;
};

} // namespace Pelanor
