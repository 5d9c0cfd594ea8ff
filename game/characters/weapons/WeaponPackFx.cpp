#include "game/characters/weapons/WeaponPackFx.h"

#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Text.h"
#include "engine/tween/Timeline.h"

namespace Pelanor {

namespace {

constexpr float LetterStagger = 0.05f;
constexpr float HopSeconds = 0.3f;

/// A letter heads 10 units up for a quarter of a second, but turns back half-way through its hop.
float HopHeight(float time)
{
    if (time <= 0 || time >= HopSeconds)
        return 0;
    const float turn = HopSeconds / 2;
    const float rise = std::min(time, turn) / 0.25f;
    const float fall = std::max(time - turn, 0.0f) / turn;
    return 10 * rise * (2 - rise) * (1 - fall * fall);
}

} // namespace

REGISTER(WeaponPackFx, m_TweenTimeline, m_Particles, m_TitleLabel, m_Pattern, StartFx, PlayParticles, StopParticle,
         AnimateTitlePop, ResetAllTitleCharacters, RotatePattern, ResetPattern);

void WeaponPackFx::OnCreate()
{
    m_TitleLabel->OnGlyphsPlaced.Subscribe(this, [this](TextInfo& info) {
        for (int i = 0; _titleTime && i < Count(info.glyphs); ++i)
            for (Vec3& corner : info.glyphs[i].corners)
                corner.y += HopHeight(*_titleTime - static_cast<float>(i) * LetterStagger);
    });
}

void WeaponPackFx::StartFx() { m_TweenTimeline->Play(); }

void WeaponPackFx::PlayParticles()
{
    Log::Info("[WeaponPackFx] PlayParticles on '{}'. ParticlesPresent={}", Name(), m_Particles ? "True" : "False");
    if (m_Particles)
        m_Particles->Restart();
}

void WeaponPackFx::StopParticle()
{
    if (m_Particles)
        m_Particles->StopAndClear();
}

void WeaponPackFx::AnimateTitlePop()
{
    const int letters = std::max(Count(m_TitleLabel->Info().glyphs), 1);
    const float seconds = static_cast<float>(letters - 1) * LetterStagger + HopSeconds;
    const auto show = [this](float time) {
        _titleTime = time;
        m_TitleLabel->MarkGlyphsDirty();
    };
    _textAnimationSequence.Kill();
    _textAnimationSequence =
        Tween::Value(this, 0, seconds, seconds, show).SetEase(Ease::Linear).SetLoops(Forever).Unscaled();
}

void WeaponPackFx::ResetAllTitleCharacters()
{
    _textAnimationSequence.Kill();
    Tween::KillOf(m_TitleLabel);
    _titleTime.reset();
    m_TitleLabel->MarkGlyphsDirty();
}

void WeaponPackFx::RotatePattern()
{
    _rotationTween.Kill();
    if (m_Pattern)
        _rotationTween = Tween::LocalRotate(m_Pattern, {0, 0, 360}, 20, RotateMode::Beyond360)
                             .Relative()
                             .SetEase(Ease::Linear)
                             .SetLoops(Forever);
}

void WeaponPackFx::ResetPattern()
{
    Log::Info("[WeaponPackFx] ResetPattern on '{}'. PatternPresent={}", Name(), m_Pattern ? "True" : "False");
    _rotationTween.Kill();
    if (m_Pattern)
        m_Pattern->SetLocalRotation(Math::Identity);
}

} // namespace Pelanor
