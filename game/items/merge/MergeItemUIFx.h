/*
 * Declares the component that animates a merge on behalf of MergedItemUI, which decides when each
 * stage runs. The panel caches the source positions once at creation; every show then resets the
 * effects before setting the impact icon and starting an animation. The merge ends in a callback
 * from which the panel starts the reward reveal, and the reveal's kick calls back again to bring
 * up the close button. A show without sources goes straight to the reveal. The objects to animate
 * are passed in with the calls, while the timings and the panel's own effect parts are fields
 * here.
 */
#pragma once

#include "engine/audio/SoundName.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class CanvasGroup;
class ColorEffect;
class Image;
class ParticleImage;
class RectTransform;
class Sprite;
} // namespace Engine

namespace Pelanor {

/// The show of a merge: the sources spiral into one, which bursts and turns into the new card.
class MergeItemUIFx : public Component {
    ENGINE_TYPE(MergeItemUIFx, Component)

public:
    /// Only the first time for each; sources without a rect transform are left out. Each needs a canvas group.
    void CacheSourceItemPositions(const std::vector<Ref<SceneObject>>& sources);
    // The panel passes null when the show has no reward, so a missing icon is a normal input.
    void SetImpactIcon(Ref<Sprite> icon);
    /// Ends whatever an earlier show left running.
    void ResetEffects(const std::vector<Ref<SceneObject>>& sources, Ref<SceneObject> card,
                      Ref<SceneObject> closeButton);
    // The panel hands in its ShowMergedResult as onComplete, so the reward card stays hidden until
    // this callback comes.
    void PlayMergeAnimation(const std::vector<Ref<SceneObject>>& sources, Action onComplete);
    /// Without a card the kick comes at once.
    void PlayRewardReveal(Ref<Transform> card, Action onKick);
    void PlayButtonClickSfx();

private:
    void PlayMergeSfxSequence();
    Tween CreateOrbitToCenterTween(Ref<RectTransform> source, Vec2 start);
    Sequence CreateMergeTransitionTween(const std::vector<Ref<RectTransform>>& sources);
    Sequence CreateImpactTween();
    void AddSourceItemScaleTweens(Sequence& sequence, const std::vector<Ref<RectTransform>>& sources);
    void AddSourceItemFadeTweens(Sequence& sequence, const std::vector<Ref<RectTransform>>& sources);
    void SetImpactAdditiveIntensity(float intensity);
    void HideImpactImage();
    void ResetImpactImage();
    void PlayRevealParticles();
    void PlayMergeParticleEffect();
    void FlashEffect();
    static void Restart(const Ref<ParticleImage>& particles);
    static void Stop(const Ref<ParticleImage>& particles);
    static void PlaySfx(const SoundName& sound);

    Ref<Transform> m_SourceItemAnimPanel;
    Ref<CanvasGroup> m_MergeContentPanel, m_SourceItemAnimPanelCanvasGroup;
    // OptionalRef marks parts that may be absent, so code that uses them has to test them first.
    OptionalRef<CanvasGroup> m_FlashCanvasGroup;
    OptionalRef<Image> m_ImpactImage;
    OptionalRef<RectTransform> m_ImpactRectTransform;
    OptionalRef<CanvasGroup> m_ImpactCanvasGroup;
    OptionalRef<Image> m_ImpactIconImage;
    std::vector<Ref<ColorEffect>> m_ImpactEffects;
    Ref<ParticleImage> m_MergeParticleEffect, m_RevealParticle, m_BackgroundParticle, m_StarBurstParticle;

    float m_FadeInDuration = 0.5f, m_FadeInAlpha = 0.9647059f;
    float m_PopDuration = 0.45f, m_PopStartScale = 0.75f;
    float m_SourceItemFadeInDuration = 0.45f, m_SourceItemFadeOutDuration = 0.35f;
    float m_SourceItemRevealDelay = 0.15f, m_SourceItemEntranceStagger = 0.14f;
    /// Degrees in all.
    float m_RotationSpeed = 360;
    float m_MoveToCenterDuration = 1, m_ParticleTriggerThreshold = 0.8f, m_OrbitStartRadiusMultiplier = 1;
    float m_CenterImpactScale = 0.2f, m_MergeContentPanelFadeDuration = 0.3f;
    /// The pause after the impact.
    float m_Phase4Delay = 0.5f;
    float m_ImpactDuration = 0.35f, m_ImpactStartScale = 0.75f, m_ImpactEndScale = 1.2f;
    float m_ImpactAdditiveIntensity = 1, m_ImpactAdditiveDuration = 0.55f, m_ImpactFadeOutDuration = 0.15f;
    float m_ImpactShakeStrength = 18;
    int m_ImpactShakeVibrato = 18;
    float m_RewardCardRotationDuration = 0.5f, m_RewardCardKickScale = 1.35f, m_RewardCardKickDuration = 0.075f;
    float m_RewardCardScaleMultiplier = 1.2f, m_RewardCardScaleUpDuration = 0.5f;
    float m_FlashDuration = 0.2f;
    // The delays below are separate numbers that no initializer ties to the animation durations
    // above. After changing a duration, check that the sounds still fall where they should.
    SoundName m_MergeStartSfx = "ItemMergeStart", m_MergeMidSfx = "ItemMergeMid", m_MergeEndSfx = "ItemMergeEnd";
    float m_MergeMidSfxDelay = 1.615f, m_MergeEndSfxDelay = 2.153f;

    // Keyed by rect transform, so a source has one entry however often it is passed in. It must be
    // filled before the sources first move, or a displaced position would be kept as the original.
    OrderedMap<Ref<RectTransform>, Vec2> _originalAnchoredPositions;
    // Kept as a member because the sounds run on after the call that starts them, and a later call
    // needs this handle to reach them.
    Sequence _mergeSfxSequence;
};

} // namespace Pelanor
