/*
 * Plays the effects of a merge: PlayMergeAnimation whirls the source cards into the centre and
 * ends in an impact, and PlayRewardReveal spins in the resulting card. Both build tween sequences
 * on this object, which ResetEffects kills before putting the cards, images and particles back.
 * CacheSourceItemPositions has to run before the first animation, because the orbit moves the
 * cards and the reset restores them from that cache. Callers continue their own flow through the
 * callbacks they pass in.
 */
#include "game/items/merge/MergeItemUIFx.h"

#include "engine/content/Register.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleImage.h"
#include "game/boot/audio/AudioManager.h"

namespace Pelanor {

REGISTER(MergeItemUIFx, m_SourceItemAnimPanel, m_MergeContentPanel, m_SourceItemAnimPanelCanvasGroup,
         m_FlashCanvasGroup, m_ImpactImage, m_ImpactRectTransform, m_ImpactCanvasGroup, m_ImpactIconImage,
         m_ImpactEffects, m_MergeParticleEffect, m_RevealParticle, m_BackgroundParticle, m_StarBurstParticle,
         m_FadeInDuration, m_FadeInAlpha, m_PopDuration, m_PopStartScale, m_SourceItemFadeInDuration,
         m_SourceItemFadeOutDuration, m_SourceItemRevealDelay, m_SourceItemEntranceStagger, m_RotationSpeed,
         m_MoveToCenterDuration, m_ParticleTriggerThreshold, m_OrbitStartRadiusMultiplier, m_CenterImpactScale,
         m_MergeContentPanelFadeDuration, m_ImpactDuration, m_ImpactStartScale, m_ImpactEndScale,
         m_ImpactAdditiveIntensity, m_ImpactAdditiveDuration, m_ImpactFadeOutDuration, m_ImpactShakeStrength,
         m_ImpactShakeVibrato, m_RewardCardRotationDuration, m_RewardCardKickScale, m_RewardCardKickDuration,
         m_RewardCardScaleMultiplier, m_RewardCardScaleUpDuration, m_FlashDuration, m_Phase4Delay, m_MergeStartSfx,
         m_MergeMidSfx, m_MergeEndSfx, m_MergeMidSfxDelay, m_MergeEndSfxDelay);

namespace {

// Sources without a rect are dropped, so an index here need not match the index in the source
// list.
std::vector<Ref<RectTransform>> RectsOf(const std::vector<Ref<SceneObject>>& sources)
{
    std::vector<Ref<RectTransform>> rects;
    for (const Ref<SceneObject>& source : sources)
        if (const Ref<RectTransform> rect = RectOf(source))
            rects.push_back(rect);
    return rects;
}

} // namespace

void MergeItemUIFx::Restart(const Ref<ParticleImage>& particles)
{
    Stop(particles);
    particles->Play();
}

// Clears as well as stops, so that a restart begins with no particles left from the last run.
void MergeItemUIFx::Stop(const Ref<ParticleImage>& particles)
{
    particles->Stop();
    particles->Clear();
}

void MergeItemUIFx::PlaySfx(const SoundName& sound)
{
    if (sound)
        AudioManager::Play(sound);
}

void MergeItemUIFx::PlayButtonClickSfx() { AudioManager::ButtonClick(); }

void MergeItemUIFx::CacheSourceItemPositions(const std::vector<Ref<SceneObject>>& sources)
{
    // An entry already there is kept, so a later call, even with the cards moved to the centre,
    // doesn't overwrite the resting position.
    for (const Ref<RectTransform>& source : RectsOf(sources))
        _originalAnchoredPositions.try_emplace(source, source->AnchoredPosition());
}

void MergeItemUIFx::SetImpactIcon(Ref<Sprite> icon)
{
    if (m_ImpactIconImage)
        m_ImpactIconImage->SetSprite(icon);
}

void MergeItemUIFx::ResetEffects(const std::vector<Ref<SceneObject>>& sources, Ref<SceneObject> card,
                                 Ref<SceneObject> closeButton)
{
    // Tweens are killed before anything is restored. A running orbit or fade would otherwise write
    // its own values over the ones set below.
    Tween::KillOf(this);
    m_SourceItemAnimPanel->SetLocalRotation(Math::Identity);
    for (const Ref<RectTransform>& source : RectsOf(sources)) {
        Tween::KillOf(source);
        source->SetLocalScale(1);
        source->SetLocalRotation(Math::Identity);
        if (const Ref<CanvasGroup> group = source->GetComponent<CanvasGroup>())
            group->SetAlpha(1);
        // A source that was never cached stays where it is; only its scale, rotation and alpha are
        // reset.
        if (const Vec2* position = _originalAnchoredPositions.Find(source))
            source->SetAnchoredPosition(*position);
    }
    m_MergeContentPanel->SetAlpha(0);
    m_SourceItemAnimPanelCanvasGroup->SetAlpha(0);
    if (card) {
        Tween::KillOf(card->GetTransform());
        if (const Ref<CanvasGroup> group = card->GetComponent<CanvasGroup>())
            group->SetAlpha(1);
        card->SetActive(false);
    }
    if (closeButton)
        closeButton->SetActive(false);
    if (m_FlashCanvasGroup)
        m_FlashCanvasGroup->SetAlpha(0);
    ResetImpactImage();
    for (const auto& particles : {m_MergeParticleEffect, m_RevealParticle, m_BackgroundParticle, m_StarBurstParticle})
        Stop(particles);
    _mergeSfxSequence.Kill();
}

// Expects the cards in their resting places, as the orbit starts from where they are now. Each
// source that has a rect needs a CanvasGroup too, since its alpha is set without a check.
void MergeItemUIFx::PlayMergeAnimation(const std::vector<Ref<SceneObject>>& sources, Action onComplete)
{
    PlayMergeSfxSequence();
    m_MergeContentPanel->SetAlpha(0);
    m_SourceItemAnimPanelCanvasGroup->SetAlpha(0);
    Sequence show = Sequence::Create(this)
                        .Insert(0, Tween::Fade(m_MergeContentPanel, m_FadeInAlpha, m_FadeInDuration))
                        .Insert(0, Tween::Fade(m_SourceItemAnimPanelCanvasGroup, 1, m_FadeInDuration));
    const std::vector<Ref<RectTransform>> rects = RectsOf(sources);
    // Walks the sources rather than the rects, so one without a rect still keeps its turn in the
    // stagger. With a delay of 0.2 and a stagger of 0.1, the third card enters at 0.4 seconds
    // whatever the second one is.
    for (int i = 0; i < Count(sources); ++i) {
        const Ref<RectTransform> source = RectOf(sources[i]);
        if (!source)
            continue;
        const float entrance = m_SourceItemRevealDelay + m_SourceItemEntranceStagger * static_cast<float>(i);
        source->SetLocalScale(m_PopStartScale);
        source->GetComponent<CanvasGroup>()->SetAlpha(0);
        show.Insert(entrance, Tween::Fade(source->GetComponent<CanvasGroup>(), 1, m_SourceItemFadeInDuration))
            .Insert(entrance, Tween::Scale(source, 1, m_PopDuration).SetEase(Ease::OutBack));
    }
    for (const Ref<RectTransform>& source : rects)
        show.Insert(0, CreateOrbitToCenterTween(source, source->AnchoredPosition()));
    // The transition overlaps the end of the orbit: with a duration of 2 and a threshold of 0.8 it
    // starts at 1.6 seconds. HideImpactImage starts a sequence of its own, so the reveal particles
    // and onComplete don't wait for its fade. The closing interval comes after onComplete and
    // doesn't delay it.
    show.Insert(m_MoveToCenterDuration * m_ParticleTriggerThreshold, CreateMergeTransitionTween(rects))
        .Append(CreateImpactTween())
        .AppendCallback(this, &MergeItemUIFx::HideImpactImage)
        .AppendCallback(this, &MergeItemUIFx::PlayRevealParticles)
        .AppendCallback(onComplete)
        .AppendInterval(m_Phase4Delay);
}

void MergeItemUIFx::PlayMergeSfxSequence()
{
    // A new run ends the previous one first, or its middle and end sounds would still play over
    // this one.
    _mergeSfxSequence.Kill();
    PlaySfx(m_MergeStartSfx);
    // Both delays count from the start sound, not from each other. The sequence is unscaled, so
    // slowing or pausing game time doesn't shift the sounds.
    _mergeSfxSequence = Sequence::Create(this)
                            .InsertCallback(m_MergeMidSfxDelay, this, [this] { PlaySfx(m_MergeMidSfx); })
                            .InsertCallback(m_MergeEndSfxDelay, this, [this] { PlaySfx(m_MergeEndSfx); })
                            .Unscaled();
}

// Turns the start position into an angle and a radius around the centre, then winds the angle on
// while the radius shrinks to 0. From (300, 400) with a multiplier of 1 the radius starts at 500.
// With m_RotationSpeed at 360, halfway through the card has turned 90 degrees and the radius is
// still about 446; at the end it has made a full turn and sits at the centre.
Tween MergeItemUIFx::CreateOrbitToCenterTween(Ref<RectTransform> source, Vec2 start)
{
    const float startRadius = glm::length(start) * m_OrbitStartRadiusMultiplier;
    const float startAngle = std::atan2(start.y, start.x);
    const auto orbit = [this, source, startRadius, startAngle](float progress) {
        // m_RotationSpeed is the whole turn in degrees over the move, not a rate per second.
        // Squaring the progress makes the turn start slowly and speed up.
        const float angle = startAngle + progress * progress * glm::radians(m_RotationSpeed);
        const float radius = startRadius * (1 - std::min(1.0f, std::max(0.0f, std::pow(progress, 3.2f))));
        source->SetAnchoredPosition(radius * Vec2(std::cos(angle), std::sin(angle)));
    };
    // Linear, because the powers inside orbit already shape the motion; another ease would bend it
    // a second time.
    return Tween::Value(this, 0, 1, m_MoveToCenterDuration, orbit).SetEase(Ease::Linear);
}

void MergeItemUIFx::AddSourceItemScaleTweens(Sequence& sequence, const std::vector<Ref<RectTransform>>& sources)
{
    for (const Ref<RectTransform>& source : sources)
        sequence.Join(Tween::Scale(source, m_CenterImpactScale, m_MergeContentPanelFadeDuration).SetEase(Ease::InBack));
}

void MergeItemUIFx::AddSourceItemFadeTweens(Sequence& sequence, const std::vector<Ref<RectTransform>>& sources)
{
    for (const Ref<RectTransform>& source : sources)
        sequence.Join(
            Tween::Fade(source->GetComponent<CanvasGroup>(), 0, m_SourceItemFadeOutDuration).SetEase(Ease::InQuad));
}

// Panel fade, card shrink and card fade start together, each with its own length. The particles
// burst once the longest of them is done.
Sequence MergeItemUIFx::CreateMergeTransitionTween(const std::vector<Ref<RectTransform>>& sources)
{
    Sequence transition = Sequence::Create(this).Append(
        Tween::Fade(m_MergeContentPanel, 0, m_MergeContentPanelFadeDuration).SetEase(Ease::InQuad));
    AddSourceItemScaleTweens(transition, sources);
    AddSourceItemFadeTweens(transition, sources);
    return transition.AppendCallback(this, &MergeItemUIFx::PlayMergeParticleEffect);
}

void MergeItemUIFx::PlayMergeParticleEffect() { Restart(m_MergeParticleEffect); }

Sequence MergeItemUIFx::CreateImpactTween()
{
    const Sequence impact = Sequence::Create(this);
    // Without its image parts the impact is an empty sequence, so the animation goes straight on
    // to its callbacks.
    if (!m_ImpactImage || !m_ImpactRectTransform || !m_ImpactCanvasGroup)
        return impact;
    const Ref<RectTransform> rect = m_ImpactRectTransform;
    const auto glow = [this](float intensity) { SetImpactAdditiveIntensity(intensity); };
    // The starting look is set in a callback because this sequence is built when the merge
    // animation begins. Set directly, the image would appear long before the cards reach the
    // centre.
    return impact
        .AppendCallback(this,
                        [this, rect] {
                            rect->SetLocalScale(m_ImpactStartScale);
                            m_ImpactCanvasGroup->SetAlpha(0);
                            SetImpactAdditiveIntensity(0);
                            m_ImpactImage->SetObjectActive(true);
                        })
        .Append(Tween::Fade(static_cast<const Ref<CanvasGroup>&>(m_ImpactCanvasGroup), 1, m_ImpactDuration * 0.35f))
        .Join(Tween::Scale(rect, m_ImpactEndScale, m_ImpactDuration))
        .Join(Tween::ShakeAnchored(rect, m_ImpactShakeStrength, m_ImpactDuration, m_ImpactShakeVibrato))
        .Join(Tween::Value(this, 0, m_ImpactAdditiveIntensity, m_ImpactAdditiveDuration, glow).SetEase(Ease::InQuad));
}

void MergeItemUIFx::SetImpactAdditiveIntensity(float intensity)
{
    for (const Ref<ColorEffect>& effect : m_ImpactEffects)
        effect->SetIntensity(intensity);
}

// With no group to fade, the image is reset at once. Otherwise it fades first and is reset after,
// so it doesn't vanish with a jump.
void MergeItemUIFx::HideImpactImage()
{
    if (!m_ImpactCanvasGroup)
        return ResetImpactImage();
    Sequence::Create(this)
        .Append(Tween::Fade(static_cast<const Ref<CanvasGroup>&>(m_ImpactCanvasGroup), 0, m_ImpactFadeOutDuration)
                    .SetEase(Ease::InQuad))
        .AppendCallback(this, &MergeItemUIFx::ResetImpactImage);
}

void MergeItemUIFx::ResetImpactImage()
{
    if (m_ImpactRectTransform) {
        m_ImpactRectTransform->SetLocalScale(1);
        // The shake moves the image, so its position is put back along with its scale.
        m_ImpactRectTransform->SetAnchoredPosition(Vec2(0));
    }
    if (m_ImpactCanvasGroup)
        m_ImpactCanvasGroup->SetAlpha(0);
    SetImpactAdditiveIntensity(0);
    if (m_ImpactImage)
        m_ImpactImage->SetObjectActive(false);
}

void MergeItemUIFx::PlayRevealParticles()
{
    for (const Ref<ParticleImage>& particles : {m_RevealParticle, m_BackgroundParticle, m_StarBurstParticle})
        Restart(particles);
}

void MergeItemUIFx::PlayRewardReveal(Ref<Transform> card, Action onKick)
{
    // The callback still runs without a card, so a caller waiting for the kick isn't left hanging.
    if (!card)
        return onKick();
    constexpr float kickPause = 0.1f;
    // Times the whole reveal. With a spin of 1 second the card is full size and opaque at 0.75,
    // stops turning at 1.0 and then kicks; the final scale starts at 1.1, counted from the start
    // of the sequence and not from the end of the kick.
    const float spin = m_RewardCardRotationDuration;
    card->SetLocalRotation(Math::Identity);
    card->SetLocalScale(0);
    const Ref<CanvasGroup> group = card->GetComponent<CanvasGroup>();
    Sequence reveal = Sequence::Create(this).Append(Tween::Scale(card, 1, 0.75f * spin));
    if (group) {
        group->SetAlpha(0);
        reveal.Join(Tween::Fade(group, 1, 0.75f * spin));
    }
    // 1080 degrees is exactly three turns, so the card ends facing the front. The rotate mode lets
    // the angle pass 360 instead of taking the end angle as equal to the start.
    reveal.Join(Tween::LocalRotate(card, {0, 1080, 0}, spin, RotateMode::Beyond360).SetEase(Ease::InOutSine))
        .Append(Tween::Scale(card, m_RewardCardKickScale, m_RewardCardKickDuration))
        .AppendCallback(onKick)
        .AppendCallback(this, &MergeItemUIFx::FlashEffect)
        .Insert(spin + kickPause,
                Tween::Scale(card, m_RewardCardScaleMultiplier, m_RewardCardScaleUpDuration).SetEase(Ease::OutBack))
        .Unscaled();
}

// A faint flash: alpha rises to 0.05 in the first half of the duration and falls back to 0 in the
// second. Starting from 0 means a flash cut short leaves no trace in the next one.
void MergeItemUIFx::FlashEffect()
{
    if (!m_FlashCanvasGroup)
        return;
    m_FlashCanvasGroup->SetAlpha(0);
    Sequence::Create(this)
        .Append(Tween::Fade(static_cast<const Ref<CanvasGroup>&>(m_FlashCanvasGroup), 0.05f, m_FlashDuration / 2))
        .Append(Tween::Fade(static_cast<const Ref<CanvasGroup>&>(m_FlashCanvasGroup), 0, m_FlashDuration / 2)
                    .SetEase(Ease::InQuad));
}

} // namespace Pelanor
