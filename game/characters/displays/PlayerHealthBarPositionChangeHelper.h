#pragma once

#include "game/Prelude.h"

namespace Engine {
class RectTransform;
}

namespace Pelanor {

/// Lifts the crab's health bar clear of whatever it carries on its back.
class PlayerHealthBarPositionChangeHelper : public Component {
    ENGINE_TYPE(PlayerHealthBarPositionChangeHelper, Component)

    void OnCreate() override;
    void SetHeight(float height);

    Ref<RectTransform> m_HealthBarRectTransform;
    float m_HealthBarYPosition = 0;
    float _startingYPosition = 0;
};

} // namespace Pelanor
