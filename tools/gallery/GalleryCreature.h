#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Prefab.h"

namespace Engine {
class Animator;
class FloatingText;
class Model;
} // namespace Engine

namespace Pelanor {

/// Ambles in a circle, takes the gallery crab's blows, keels over and gets up again.
class GalleryCreature : public Engine::Component {
    ENGINE_TYPE(GalleryCreature, Component)

public:
    bool IsAlive() const { return m_Wounds < m_Health; }
    void TakeHit(int damage);

private:
    void Update() override;
    void GetUp();

    Engine::Ref<Engine::Animator> m_Animator;
    Engine::Ref<Engine::Model> m_Model;
    Engine::Prefab<> m_HitEffect;
    Engine::Prefab<Engine::FloatingText> m_Number;
    int m_Health = 48;
    float m_Speed = 0.3f;
    float m_CircleRadius = 0.7f;

    int m_Wounds = 0;
    float m_RestUntil = 0;
};

} // namespace Pelanor
