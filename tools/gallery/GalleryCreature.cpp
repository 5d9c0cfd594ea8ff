/*
 * Walks a creature round a circle until a blow stops it. TakeHit adds up wounds and sets a rest
 * that Update waits out; a fatal blow also schedules GetUp, which clears the wounds.
 */
#include "tools/gallery/GalleryCreature.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/content/Register.h"
#include "engine/core/Time.h"
#include "engine/render/model/Model.h"
#include "engine/text/FloatingText.h"
#include "engine/tween/Tween.h"

using namespace Engine;

namespace Pelanor {

REGISTER(GalleryCreature, m_Animator, m_Model, m_HitEffect, m_Number, m_Health, m_Speed, m_CircleRadius);

namespace {

constexpr float FlashSeconds = 0.18f;
constexpr float RestSeconds = 1.5f;
constexpr float DownSeconds = 3;

} // namespace

void GalleryCreature::Update()
{
    const bool walks = IsAlive() && Time::Now() >= m_RestUntil;
    m_Animator->SetFloat("Move", walks ? 1 : 0, 0.1f, Time::Delta());
    if (!walks)
        return;
    const float step = m_Speed * Time::Delta();
    // Arc over radius gives the angle: 0.3 / 0.7 is about 0.43 radians, or 25 degrees, a second,
    // so a round takes roughly 15 seconds.
    GetTransform()->Rotate({0, step / m_CircleRadius * Math::Rad2Deg, 0});
    GetTransform()->Translate(GetTransform()->Forward() * step);
}

void GalleryCreature::TakeHit(int damage)
{
    // Added first, because the sound and the fall below depend on IsAlive. With 48 health and
    // blows of 12, the fourth makes 48 < 48 false.
    m_Wounds += damage;
    m_RestUntil = Time::Now() + RestSeconds;

    const Vec3 position = GetTransform()->Position();
    Instantiate(m_HitEffect, position + Math::Up * 0.5f);
    m_Number->Spawn(position, static_cast<float>(damage));
    Audio::Play(IsAlive() ? "claw_hit" : "enemy_death");
    Tween::Value(this, Color::White, Color::Black, FlashSeconds,
                 [this](Color glow) { m_Model->Overrides.SetColor("_EmissionColor", glow); });
    m_Animator->SetTrigger("Hit");

    if (!IsAlive()) {
        m_Animator->SetBool("Dead", true);
        CallAfter(DownSeconds, &GalleryCreature::GetUp);
    }
}

void GalleryCreature::GetUp()
{
    m_Wounds = 0;
    m_Animator->SetBool("Dead", false);
}

} // namespace Pelanor
