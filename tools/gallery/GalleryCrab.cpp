/*
 * Moves the crab by the joystick and lets it strike by itself when a living creature is near.
 * Update starts a strike, and the animation's events then carry it on: they play the sound, deal
 * the damage and allow the next strike.
 */
#include "tools/gallery/GalleryCrab.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/content/Register.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/ui/FloatingJoystick.h"
#include "tools/gallery/GalleryCreature.h"

using namespace Engine;

namespace Pelanor {

REGISTER(GalleryCrab, m_Joystick, m_Agent, m_Animator, m_Prey, m_Reach, m_Damage, Weapon_AnimEvent);

namespace {

// A share of the remaining turn per second: at 60 frames a second, 12 / 60 = 0.2 of it each frame.
constexpr float TurnRate = 12;

} // namespace

void GalleryCrab::Update()
{
    // The gallery's camera always looks along Z.
    const Vec3 heading(m_Joystick->Horizontal(), 0, m_Joystick->Vertical());
    m_Agent->Move(heading * (m_Agent->Speed * Time::Delta()));
    m_Animator->SetFloat("MoveHorizontal", Math::Length(heading), 0.05f, Time::Delta());

    const Ref<Transform> body = GetTransform();
    const Ref<GalleryCreature> prey = PreyInReach();
    // Prey in reach takes precedence over the joystick, so the crab can walk one way while facing
    // its target.
    const Vec3 facing = prey ? Math::Flat(prey->GetTransform()->Position() - body->Position()) : heading;
    if (facing != Math::Zero)
        body->SetRotation(Math::Slerp(body->Rotation(), Math::LookRotation(facing), TurnRate * Time::Delta()));

    // The flag holds back further triggers until the recovery event clears it; without that event
    // the crab would never strike again.
    if (prey && !m_Striking) {
        m_Striking = true;
        m_Animator->SetTrigger(m_LeftIsNext ? "Left Attack" : "Right Attack");
        m_LeftIsNext = !m_LeftIsNext;
    }
}

// Takes the first match in list order, not the nearest.
Ref<GalleryCreature> GalleryCrab::PreyInReach() const
{
    for (const Ref<GalleryCreature>& prey : m_Prey)
        if (prey->IsAlive() && Math::Distance(prey->GetTransform()->Position(), GetTransform()->Position()) <= m_Reach)
            return prey;
    return nullptr;
}

void GalleryCrab::Weapon_AnimEvent(const std::string& name)
{
    if (name.ends_with("PlaySlashEffect_AnimEvent")) {
        Audio::Play("claw_swing");
    } else if (name.ends_with("DealDamage_AnimEvent")) {
        // Looked up again, since the prey may have left or died since the swing began.
        if (const Ref<GalleryCreature> prey = PreyInReach())
            prey->TakeHit(m_Damage);
    } else if (name.ends_with("Recovered_AnimEvent")) {
        m_Striking = false;
    }
}

} // namespace Pelanor
