#pragma once

#include "engine/audio/SoundName.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "game/items/Rarity.h"

#include <optional>

namespace Engine {
class CanvasGroup;
class ColorEffect;
class ParticleSystem;
class RectTransform;
class ShineEffect;
} // namespace Engine

namespace Pelanor {

class RewardCardFxSO;
namespace ObjectiveSystem {
class RewardClaimCardView;
}
using ObjectiveSystem::RewardClaimCardView;

/// A reward card's two faces, its glow, and its flight once collected. It all runs in real time.
class RewardCardUIFx : public Component {
    ENGINE_TYPE(RewardCardUIFx, Component)

public:
    static constexpr float CardEntranceMinImpactDuration = 0.08f;

    /// What one rarity's card wears and does.
    struct RarityFxSetup {
        bool m_EnableFrontsideBgOverride = false, m_EnableBacksideBgOverride = false, m_EnableBackGlow = false;
        bool m_EnableBorderFx = false, m_EnableImpactFx = false, m_EnableRarityFx = false, m_EnableBigReveal = false;
        OptionalRef<SceneObject> m_FrontsideBgOverride, m_BacksideBgOverride, m_BackGlowFx, m_BorderFx, m_ImpactBg,
            m_RarityFx, m_BigRevealFx;
        OptionalRef<ColorEffect> m_ImpactColorEffect;
        float m_ImpactColorIntensity = 1;
        bool m_EnableRevealAnimation = false, m_EnablePreRevealShake = false, m_EnableRevealFocus = false,
             m_EnablePanelShake = false;

        FIELDS(m_EnableFrontsideBgOverride, m_FrontsideBgOverride, m_EnableBacksideBgOverride, m_BacksideBgOverride,
               m_EnableBackGlow, m_BackGlowFx, m_EnableBorderFx, m_BorderFx, m_EnableImpactFx, m_ImpactBg,
               m_ImpactColorEffect, m_ImpactColorIntensity, m_EnableRarityFx, m_RarityFx, m_EnableBigReveal,
               m_BigRevealFx, m_EnableRevealAnimation, m_EnablePreRevealShake, m_EnableRevealFocus, m_EnablePanelShake)
    };

    /// Those settings, or without any the defaults.
    static const RewardCardFxSO& SettingsOr(Ref<RewardCardFxSO> settings);

    Ref<Transform> FrontsideTransform() const { return m_FrontsideTransform; }
    Ref<Transform> AnimationRoot() const { return m_FrontsideTransform->Parent(); }
    bool IsFrontsideVisible() const;

    void RefreshForReward(std::optional<Rarity> rarity);
    void ShowBacksideImmediate();
    void ShowFrontsideImmediate() { ShowFace(true); }
    void CompleteFrontsideRevealImmediate();
    void PrepareBacksideShowAnimation();
    Tween PlayBacksideShowAnimation(float duration);
    void PrepareBacksideEntranceAnimation(float startOffsetY);
    Tween PlayBacksideEntranceAnimation(float moveDuration, const RewardCardFxSO& settings, bool playDropSound);
    /// Where the entrance leaves the card, whether it ended or was killed.
    void SettleEntrance();
    void PlayRevealCompletionShiny();
    void PlayBackGlowFx();
    void PlayRewardDisplayFx();

    // Turning the card over, by the rarity last given. These are in RewardCardReveals.cpp.

    Tween PlayRevealFrontside(float baseDuration, const RewardCardFxSO& settings);
    float GetRevealDuration(float baseDuration, const RewardCardFxSO& settings) const;
    float GetRevealImpactDelay(const RewardCardFxSO& settings) const;
    float GetPostRevealFlowDelay() const;
    bool ShouldPauseRevealFlow() const { return CurrentSetup().m_EnableRevealAnimation || ShouldUseRevealFocus(); }
    bool ShouldUseRevealFocus() const { return CurrentSetup().m_EnableRevealFocus; }
    bool ShouldUseRevealPanelShake() const { return CurrentSetup().m_EnablePanelShake; }

    /// The owner's front hides, and a copy of the card flies into the target.
    void SendRewardCard(Ref<RewardClaimCardView> owner, Ref<RectTransform> target, const Action& onComplete);

private:
    Ref<CanvasGroup> RootGroup() const;
    const RarityFxSetup& GetRaritySetup(Rarity rarity) const;
    void ShowFace(bool front);
    /// Everything is off for a reward that is no item.
    const RarityFxSetup& CurrentSetup() const;
    void RestPose();
    void UpdateSpecialRarityVisualState();
    void StopEffects();
    void RestartRevealFx();
    void SetImpactColorFilterIntensity(float value);
    static void PlayIfExists(std::string_view sound);

    bool HasSpecialReveal() const;
    float PreRevealDuration() const;
    const std::string& GetItemFlipSfx(const RewardCardFxSO& settings) const;
    Tween Flash(float from, float to, float seconds);
    void InsertPose(Sequence timeline, float at, float scale, float yaw, float seconds, Ease ease);
    void InsertImpact(Sequence timeline, float at, float scale, float yaw);
    void PlayGenericFlip(Sequence timeline, float total, const RewardCardFxSO& settings);
    /// For Rare items.
    void PlayEpicReveal(Sequence timeline, float total, const RewardCardFxSO& settings);
    /// For Epic and Legendary ones.
    void PlayLegendaryReveal(Sequence timeline, float total, const RewardCardFxSO& settings);

    void Fly(Ref<SceneObject> card, const Action& onComplete);
    void Arrive();

    Ref<Transform> m_FrontsideTransform, m_BacksideTransform;
    Ref<CanvasGroup> m_FrontsideCanvasGroup, m_BacksideCanvasGroup;
    OptionalRef<ShineEffect> m_CardShine;
    OptionalRef<SceneObject> m_BaseFrontsideBg, m_BaseBacksideBg;
    RarityFxSetup m_CommonSetup, m_UncommonSetup, m_RareSetup, m_EpicSetup, m_LegendarySetup;
    Ref<ParticleSystem> m_ArrivalParticles;
    Ref<SceneObject> m_Trail;
    SoundName m_FlyStartSFX, m_CollectedSFX;

    std::optional<Rarity> _currentRarity;
};

} // namespace Pelanor
