#include "game/items/merge/MergeItemUIFx.h"

#include "engine/content/Register.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleImage.h"
#include "game/boot/audio/AudioManager.h"

namespace Pelanor {

namespace {

void Restart(const Ref<ParticleImage>& particles)
{
    particles->Stop();
    particles->Clear();
    particles->Play();
}

} // namespace

REGISTER(MergeItemUIFx, m_MergeContentPanel, m_SourceItemAnimPanelCanvasGroup, m_FlashCanvasGroup, m_ImpactCanvasGroup,
         m_ImpactIconImage, m_ImpactEffects, m_MergeParticleEffect, m_RevealParticle, m_BackgroundParticle,
         m_StarBurstParticle, m_FadeInDuration, m_FadeInAlpha, m_PopDuration, m_PopStartScale,
         m_SourceItemFadeInDuration, m_SourceItemFadeOutDuration, m_SourceItemRevealDelay, m_SourceItemEntranceStagger,
         m_RotationSpeed, m_MoveToCenterDuration, m_ParticleTriggerThreshold, m_OrbitStartRadiusMultiplier,
         m_CenterImpactScale, m_MergeContentPanelFadeDuration, m_ImpactDuration, m_ImpactStartScale, m_ImpactEndScale,
         m_ImpactAdditiveIntensity, m_ImpactAdditiveDuration, m_ImpactFadeOutDuration, m_ImpactShakeStrength,
         m_ImpactShakeVibrato, m_RewardCardRotationDuration, m_RewardCardKickScale, m_RewardCardKickDuration,
         m_RewardCardScaleMultiplier, m_RewardCardScaleUpDuration, m_FlashDuration, m_Phase4Delay, m_MergeStartSfx,
         m_MergeMidSfx, m_MergeEndSfx, m_MergeMidSfxDelay, m_MergeEndSfxDelay);

void MergeItemUIFx::CacheSourceItemPositions(const std::vector<Ref<SceneObject>>& sources)
{
    for (const Ref<SceneObject>& source : sources)
        _originalAnchoredPositions.try_emplace(RectOf(source), RectOf(source)->AnchoredPosition());
}

void MergeItemUIFx::SetImpactIcon(Ref<Sprite> icon) { m_ImpactIconImage->SetSprite(icon); }

void MergeItemUIFx::ResetEffects()
{
    Tween::KillOf(this);
    for (const auto& [source, position] : _originalAnchoredPositions) {
        source->SetAnchoredPosition(position);
        source->SetLocalScale(1);
        source->SetLocalRotation(Math::Identity);
        source->GetComponent<CanvasGroup>()->SetAlpha(1);
    }
    for (const auto& group :
         {m_MergeContentPanel, m_SourceItemAnimPanelCanvasGroup, m_FlashCanvasGroup, m_ImpactCanvasGroup})
        group->SetAlpha(0);
    ResetImpactImage();
    for (const auto& particles : {m_MergeParticleEffect, m_RevealParticle, m_BackgroundParticle, m_StarBurstParticle}) {
        particles->Stop();
        particles->Clear();
    }
}

void MergeItemUIFx::PlayMergeAnimation(Action onComplete)
{
    PlayMergeSfxSequence();
    const Sequence show = Sequence::Create(this)
                              .Insert(0, Tween::Fade(m_MergeContentPanel, m_FadeInAlpha, m_FadeInDuration))
                              .Insert(0, Tween::Fade(m_SourceItemAnimPanelCanvasGroup, 1, m_FadeInDuration));
    float entrance = m_SourceItemRevealDelay;
    for (const auto& [source, position] : _originalAnchoredPositions) {
        source->SetLocalScale(m_PopStartScale);
        source->GetComponent<CanvasGroup>()->SetAlpha(0);
        show.Insert(entrance, Tween::Fade(source->GetComponent<CanvasGroup>(), 1, m_SourceItemFadeInDuration))
            .Insert(entrance, Tween::Scale(source, 1, m_PopDuration).SetEase(Ease::OutBack))
            .Insert(0, CreateOrbitToCenterTween(source, position));
        entrance += m_SourceItemEntranceStagger;
    }
    show.Insert(m_MoveToCenterDuration * m_ParticleTriggerThreshold, CreateMergeTransitionTween())
        .Append(CreateImpactTween())
        .AppendCallback(this,
                        [this] {
                            Sequence::Create(this)
                                .Append(
                                    Tween::Fade(m_ImpactCanvasGroup, 0, m_ImpactFadeOutDuration).SetEase(Ease::InQuad))
                                .AppendCallback(this, &MergeItemUIFx::ResetImpactImage);
                        })
        .AppendCallback(this, &MergeItemUIFx::PlayRevealParticles)
        .AppendCallback(onComplete)
        .AppendInterval(m_Phase4Delay);
}

void MergeItemUIFx::PlayMergeSfxSequence()
{
    AudioManager::Play(m_MergeStartSfx);
    Tween::Delay(this, m_MergeMidSfxDelay, [this] { AudioManager::Play(m_MergeMidSfx); }).Unscaled();
    Tween::Delay(this, m_MergeEndSfxDelay, [this] { AudioManager::Play(m_MergeEndSfx); }).Unscaled();
}

Tween MergeItemUIFx::CreateOrbitToCenterTween(Ref<RectTransform> source, Vec2 start)
{
    const auto orbit = [this, source, start](float progress) {
        const float angle = std::atan2(start.y, start.x) + progress * progress * glm::radians(m_RotationSpeed);
        const float radius = glm::length(start) * m_OrbitStartRadiusMultiplier * (1 - std::pow(progress, 3.2f));
        source->SetAnchoredPosition(radius * Vec2(std::cos(angle), std::sin(angle)));
    };
    return Tween::Value(this, 0, 1, m_MoveToCenterDuration, orbit).SetEase(Ease::Linear);
}

Sequence MergeItemUIFx::CreateMergeTransitionTween()
{
    const Sequence transition = Sequence::Create(this).Append(
        Tween::Fade(m_MergeContentPanel, 0, m_MergeContentPanelFadeDuration).SetEase(Ease::InQuad));
    for (const auto& [source, position] : _originalAnchoredPositions) {
        transition
            .Join(Tween::Scale(source, m_CenterImpactScale, m_MergeContentPanelFadeDuration).SetEase(Ease::InBack))
            .Join(
                Tween::Fade(source->GetComponent<CanvasGroup>(), 0, m_SourceItemFadeOutDuration).SetEase(Ease::InQuad));
    }
    return transition.AppendCallback(this, [this] { Restart(m_MergeParticleEffect); });
}

Sequence MergeItemUIFx::CreateImpactTween()
{
    const Ref<RectTransform> impact = RectOf(m_ImpactCanvasGroup);
    const auto glow = [this](float intensity) { SetImpactAdditiveIntensity(intensity); };
    return Sequence::Create(this)
        .AppendCallback(this,
                        [this, impact] {
                            impact->SetLocalScale(m_ImpactStartScale);
                            m_ImpactCanvasGroup->SetAlpha(0);
                            SetImpactAdditiveIntensity(0);
                            impact->SetObjectActive(true);
                        })
        .Append(Tween::Fade(m_ImpactCanvasGroup, 1, m_ImpactDuration * 0.35f))
        .Join(Tween::Scale(impact, m_ImpactEndScale, m_ImpactDuration))
        .Join(Tween::ShakeAnchored(impact, m_ImpactShakeStrength, m_ImpactDuration, m_ImpactShakeVibrato))
        .Join(Tween::Value(this, 0, m_ImpactAdditiveIntensity, m_ImpactAdditiveDuration, glow).SetEase(Ease::InQuad));
}

void MergeItemUIFx::SetImpactAdditiveIntensity(float intensity)
{
    for (const Ref<ColorEffect>& effect : m_ImpactEffects)
        effect->SetIntensity(intensity);
}

void MergeItemUIFx::ResetImpactImage()
{
    const Ref<RectTransform> impact = RectOf(m_ImpactCanvasGroup);
    impact->SetLocalScale(1);
    impact->SetAnchoredPosition(Vec2(0));
    m_ImpactCanvasGroup->SetAlpha(0);
    SetImpactAdditiveIntensity(0);
    impact->SetObjectActive(false);
}

void MergeItemUIFx::PlayRevealParticles()
{
    for (const Ref<ParticleImage>& particles : {m_RevealParticle, m_BackgroundParticle, m_StarBurstParticle})
        Restart(particles);
}

void MergeItemUIFx::PlayRewardReveal(Ref<Transform> card, Action onKick)
{
    constexpr float kickPause = 0.1f;
    const float spin = m_RewardCardRotationDuration;
    card->SetLocalRotation(Math::Identity);
    Sequence::Create(this)
        .Append(Tween::Scale(card, 1, 0.75f * spin).From(0))
        .Join(Tween::Fade(card->GetComponent<CanvasGroup>(), 1, 0.75f * spin).From(0))
        .Join(Tween::LocalRotate(card, {0, 1080, 0}, spin, RotateMode::Beyond360).SetEase(Ease::InOutSine))
        .Append(Tween::Scale(card, m_RewardCardKickScale, m_RewardCardKickDuration))
        .AppendCallback(onKick)
        .AppendCallback(this, &MergeItemUIFx::FlashEffect)
        .Insert(spin + kickPause,
                Tween::Scale(card, m_RewardCardScaleMultiplier, m_RewardCardScaleUpDuration).SetEase(Ease::OutBack))
        .Unscaled();
}

void MergeItemUIFx::FlashEffect()
{
    m_FlashCanvasGroup->SetAlpha(0);
    Sequence::Create(this)
        .Append(Tween::Fade(m_FlashCanvasGroup, 0.05f, m_FlashDuration / 2))
        .Append(Tween::Fade(m_FlashCanvasGroup, 0, m_FlashDuration / 2).SetEase(Ease::InQuad));
}

} // namespace Pelanor
