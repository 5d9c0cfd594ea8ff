#include "game/ui/effects/TreasureMapUIFx.h"

#include "engine/content/Register.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Timeline.h"

#include <numbers>

namespace Pelanor {

REGISTER(TreasureMapUIFx, m_Timeline, m_BlastParticle, m_Bottle, m_Map, duration, maxAngle, frequencyCurve,
         amplitudeCurve, PlayTween, PlayBlastParticle, StopParticle, Reset, ActivateMapIcon, Play);

void TreasureMapUIFx::PlayTween() { m_Timeline->Play(); }

void TreasureMapUIFx::PlayBlastParticle()
{
    if (m_BlastParticle)
        m_BlastParticle->Restart();
}

void TreasureMapUIFx::StopParticle()
{
    if (!m_BlastParticle)
        return;
    // Cleared and stopped before the pause, so that the next play starts over from time 0 with its bursts, rather
    // than resuming the old run.
    m_BlastParticle->StopAndClear();
    m_BlastParticle->Pause();
}

void TreasureMapUIFx::Reset()
{
    m_Bottle->SetActive(true);
    m_Map->SetActive(false);
    m_Bottle->GetTransform()->SetLocalRotation({1, 0, 0, 0});
}

void TreasureMapUIFx::ActivateMapIcon()
{
    m_Bottle->SetActive(false);
    m_Map->SetActive(true);
}

void TreasureMapUIFx::Play()
{
    driveTween.Kill();
    m_Bottle->GetTransform()->SetLocalRotation({1, 0, 0, 0});
    phase = 0;
    driveTween = Tween::Value(this, 0, 1, duration, [this](float t) { Shake(t, Time::Delta()); }).SetEase(Ease::Linear);
}

void TreasureMapUIFx::Shake(float t, float frameSeconds)
{
    // The frequency curve only speeds the shake up; at rest it still sways slowly.
    const float frequency = 0.5f + 24.5f * std::clamp(frequencyCurve.Evaluate(t), 0.0f, 1.0f);
    phase += 2 * std::numbers::pi_v<float> * frequency * frameSeconds;
    const float angle = maxAngle * amplitudeCurve.Evaluate(t) * std::sin(phase);
    m_Bottle->GetTransform()->SetLocalEuler({0, 0, angle});
}

} // namespace Pelanor
