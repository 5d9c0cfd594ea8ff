#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class FloatingJoystick;
class NavAgent;
} // namespace Engine

namespace Pelanor {

class GalleryCreature;

/// Walks the gallery's crab under the joystick, and strikes at creatures in reach with each claw in turn.
class GalleryCrab : public Engine::Component {
    ENGINE_TYPE(GalleryCrab, Component)

    void Update() override;
    Engine::Ref<GalleryCreature> PreyInReach() const;
    void Weapon_AnimEvent(const std::string& name);

    Engine::Ref<Engine::FloatingJoystick> m_Joystick;
    Engine::Ref<Engine::NavAgent> m_Agent;
    Engine::Ref<Engine::Animator> m_Animator;
    std::vector<Engine::Ref<GalleryCreature>> m_Prey;
    float m_Reach = 1.8f;
    int m_Damage = 12;

    bool m_Striking = false;
    bool m_LeftIsNext = false;
};

} // namespace Pelanor
