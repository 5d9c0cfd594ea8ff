#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class RectTransform;
class Timeline;
class VerticalLayout;
} // namespace Engine

namespace Pelanor {

/// The upgrade screen's entrance. Its timeline calls the four steps.
class PlayerUpgradeUIFx : public Component {
    ENGINE_TYPE(PlayerUpgradeUIFx, Component)

public:
    void Play();
    void RotatePattern();
    void SetPattern();
    void SetItemSpace() { SetSpacing(m_ItemStartSpacing); }
    void AnimateItems();

private:
    void OnCreate() override;
    void SetSpacing(float spacing);

    Ref<Timeline> m_Timeline;
    Ref<RectTransform> m_Star;
    Ref<VerticalLayout> m_Content;
    float m_ItemStartSpacing = 0;
    float m_ItemAnimationDuration = 0;

    /// As authored.
    float currentSpacing = 0;
    Tween _rotation;
    Tween _spacing;
};

} // namespace Pelanor
