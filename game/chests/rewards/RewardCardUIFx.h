/*
 * Holds the tuning numbers, the per-rarity wiring and the state behind a reward card's reveal, and
 * declares the calls that its view makes. RewardClaimCardView passes its item's rarity, or none
 * for a reward that is not an item, together with a settings object resolved by SettingsOr.
 * Lengths and delays are asked for through const calls, apart from the calls that play something
 * and return a Tween. Effects hang on one RarityFxSetup per rarity, and _currentRarity is what
 * CurrentSetup looks up and what ResolveRarity falls back on when a call names no rarity.
 */
#pragma once

#include "engine/audio/SoundName.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "game/items/Rarity.h"

#include <optional>

namespace Engine {
// Forward declarations are enough here, because this header touches these types only through Ref
// and OptionalRef. Code that calls into one of them needs its real header.
class CanvasGroup;
class ColorEffect;
class Material;
class ParticleSystem;
class RectTransform;
class ShineEffect;
} // namespace Engine

namespace Pelanor {

namespace ObjectiveSystem {

class RewardCardFxSO;
class RewardClaimCardView;

/// A reward card's two faces, its glow, its flips, and its flight once collected. It all runs in real time.
class RewardCardUIFx : public Component {
    ENGINE_TYPE(RewardCardUIFx, Component)

public:
    /// Shared by every card that is given no settings; made on first need.
    static inline Ref<RewardCardFxSO> DefaultFxSO;
    /// The interface shader, drawn the two ways that card particles blend. It masks what it draws.
    struct ParticleShader {
        ShaderKind Kind;
        BlendMode Blend;
    };
    // Both constants use ShaderKind::Interface, so Blend alone tells them apart. A change of
    // shader kind has to be made in both.
    static constexpr ParticleShader MaskableAdditiveParticleShader{ShaderKind::Interface, BlendMode::Additive};
    static constexpr ParticleShader MaskableAlphaParticleShader{ShaderKind::Interface, BlendMode::Alpha};

    /// Each source material's copy for the interface, shared by every card.
    static inline OrderedMap<Ref<Material>, Ref<Material>> MaskableParticleMaterials;

    // The flips: lengths and strengths. Those named Epic serve the Rare reveal, those named Legendary the Epic and
    // Legendary ones.
    static constexpr float GenericRevealDuration = 0.62f;
    static constexpr float GenericRevealSettleDuration = 0.12f;
    static constexpr float GenericRevealBurstScaleUpDuration = 0.08f;
    static constexpr float GenericRevealBurstScaleDownDuration = 0.1f;
    static constexpr float GenericRevealHoldDuration = 0.04f;
    static constexpr float GenericPostRevealFlowDelay = 0.04f;
    static constexpr float GenericPreRevealShakeDuration = 0.18f;
    static constexpr float GenericPreRevealPauseDuration = 0.04f;
    static constexpr int GenericPreRevealShakeVibrato = 14;
    static constexpr int GenericPreRevealPunchVibrato = 6;
    static constexpr float GenericPreRevealPunchElasticity = 0.75f;
    static constexpr float RareRevealDuration = 0.78f;
    static constexpr float RareRevealSettleDuration = 0.16f;
    // A scale is relative to 1, so 1.1 is a card one tenth larger than its resting size.
    static constexpr float RareRevealBurstScale = 1.1f;
    static constexpr float EpicRevealBacksideScale = 1.12f;
    static constexpr float EpicRevealImpactTimeRatio = 0.58f;
    static constexpr float EpicRevealAnticipationEndRatio = 0.68f;
    static constexpr float EpicRevealBurstDurationRatio = 0.12f;
    static constexpr float EpicRevealSettleDurationRatio = 0.22f;
    static constexpr float EpicFrontsideRevealScale = 1.56f;
    static constexpr float EpicFrontsideBurstScale = 1.18f;
    static constexpr int EpicBacksideShakePositionVibrato = 14;
    static constexpr int EpicBacksidePunchVibrato = 6;
    static constexpr float EpicBacksidePunchElasticity = 0.8f;
    static constexpr float EpicPreRevealPauseRatio = 0.12f;
    static constexpr float LegendaryPostRevealFlowDelay = 0.28f;
    static constexpr float LegendaryRevealBacksideScale = 1.16f;
    static constexpr float LegendaryRevealImpactTimeRatio = 0.68f;
    static constexpr float LegendaryRevealAnticipationEndRatio = 0.78f;
    // With LegendaryRevealAnticipationEndRatio this makes 0.78 + 0.22 = 1. Raising either one
    // without lowering the other takes the pair past the whole.
    static constexpr float LegendaryRevealSettleDurationRatio = 0.22f;
    static constexpr float LegendaryFrontsideBurstScale = 2.18f;
    static constexpr int LegendaryBacksideShakePositionVibrato = 26;
    static constexpr int LegendaryBacksideShakeRotationVibrato = 24;
    static constexpr int LegendaryBacksidePunchVibrato = 8;
    static constexpr float LegendaryBacksidePunchElasticity = 0.75f;
    static constexpr float LegendaryPreRevealPauseRatio = 0.14f;
    static constexpr float LegendaryRootShakeDuration = 0.24f;
    static constexpr int LegendaryRootShakeVibrato = 18;
    static constexpr float LegendaryFrontsideShakeDuration = 0.22f;
    static constexpr int LegendaryFrontsideShakeRotationVibrato = 16;
    static constexpr int LegendaryFrontsideShakePositionVibrato = 16;

    // The position strengths in this block leave z at 0, which keeps a shake in the card's own
    // plane. The shake rotations do the reverse and use z alone, so the card rolls from side to
    // side and neither face turns away from the player.
    static constexpr Vec3 GenericPreRevealShakePosition{2.5f, 2, 0};
    static constexpr Vec3 GenericPreRevealShakeRotation{0, 0, 2.2f};
    static constexpr Vec3 GenericPreRevealPunchScale{0.035f, 0.03f, 0};
    // The reveal and burst rotations turn about y with opposite signs, here -4 against 2 and for
    // the Epic pair -6 against 4. Flipping the sign of one alone would make both lean the same
    // way.
    static constexpr Vec3 GenericFrontsideRevealRotation{0, -4, 0};
    static constexpr Vec3 GenericFrontsideBurstRotation{0, 2, 0};
    // The punch scales leave z at 0, since depth means nothing on a flat card, and are larger in x
    // than in y: 0.06 against 0.04 here.
    static constexpr Vec3 GenericRevealPunchScale{0.06f, 0.04f, 0};
    static constexpr Vec3 RareRevealPunchScale{0.08f, 0.06f, 0};
    static constexpr Vec3 EpicBacksideShakeRotation{0, 0, 7};
    static constexpr Vec3 EpicBacksidePunchScale{0.14f, 0.1f, 0};
    static constexpr Vec3 EpicBacksideShakePosition{4, 5, 0};
    static constexpr Vec3 EpicFrontsideRevealRotation{0, -6, 0};
    static constexpr Vec3 EpicFrontsideBurstRotation{0, 4, 0};
    static constexpr Vec3 LegendaryBacksideShakePosition{12, 16, 0};
    static constexpr Vec3 LegendaryBacksideShakeRotation{0, 0, 8};
    static constexpr Vec3 LegendaryBacksidePunchScale{0.12f, 0.08f, 0};
    static constexpr Vec3 LegendaryRootShakePosition{16, 10, 0};
    static constexpr Vec3 LegendaryFrontsideShakeRotation{0, 0, 9};
    static constexpr Vec3 LegendaryFrontsideShakePosition{8, 6, 0};

    static constexpr float CardEntranceMinImpactDuration = 0.08f;

    /// What one rarity's card wears and does.
    struct RarityFxSetup {
        // Most effects are a switch paired with an optional object. The two are stored separately,
        // so a switch may be on with no object set, or an object set with its switch off. Code
        // that uses one has to look at both.
        bool m_EnableFrontsideBgOverride = false;
        OptionalRef<SceneObject> m_FrontsideBgOverride;
        bool m_EnableBacksideBgOverride = false;
        OptionalRef<SceneObject> m_BacksideBgOverride;
        bool m_EnableBackGlow = false;
        OptionalRef<SceneObject> m_BackGlowFx;
        bool m_EnableBorderFx = false;
        OptionalRef<SceneObject> m_BorderFx;
        bool m_EnableImpactFx = false;
        OptionalRef<SceneObject> m_ImpactBg;
        // This and the intensity below have no getter. Outside code reaches them through
        // SetImpactColorIntensity, which takes a fraction and not the intensity itself.
        OptionalRef<ColorEffect> m_ImpactColorEffect;
        float m_ImpactColorIntensity = 1;
        bool m_EnableRarityFx = false;
        OptionalRef<SceneObject> m_RarityFx;
        bool m_EnableBigReveal = false;
        OptionalRef<SceneObject> m_BigRevealFx;
        // These last four are switches with no object of their own. They start off like the
        // others, so a rarity that nobody has set up asks for no animation, shake or focus.
        bool m_EnableRevealAnimation = false;
        bool m_EnablePreRevealShake = false;
        bool m_EnableRevealFocus = false;
        bool m_EnablePanelShake = false;

        // The Enable getters answer with the switch alone and say nothing about whether the
        // matching object is set. The object getters likewise ignore the switch.
        bool EnableFrontsideBgOverride() const { return m_EnableFrontsideBgOverride; }
        OptionalRef<SceneObject> FrontsideBgOverride() const { return m_FrontsideBgOverride; }
        bool EnableBacksideBgOverride() const { return m_EnableBacksideBgOverride; }
        OptionalRef<SceneObject> BacksideBgOverride() const { return m_BacksideBgOverride; }
        bool EnableBackGlow() const { return m_EnableBackGlow; }
        OptionalRef<SceneObject> BackGlowFx() const { return m_BackGlowFx; }
        bool EnableBorderFx() const { return m_EnableBorderFx; }
        OptionalRef<SceneObject> BorderFx() const { return m_BorderFx; }
        bool EnableImpactFx() const { return m_EnableImpactFx; }
        OptionalRef<SceneObject> ImpactBg() const { return m_ImpactBg; }
        bool EnableRarityFx() const { return m_EnableRarityFx; }
        OptionalRef<SceneObject> RarityFx() const { return m_RarityFx; }
        bool EnableBigReveal() const { return m_EnableBigReveal; }
        OptionalRef<SceneObject> BigRevealFx() const { return m_BigRevealFx; }
        bool EnableRevealAnimation() const { return m_EnableRevealAnimation; }
        bool EnablePreRevealShake() const { return m_EnablePreRevealShake; }
        bool EnableRevealFocus() const { return m_EnableRevealFocus; }
        bool EnablePanelShake() const { return m_EnablePanelShake; }

        /// `value` from 0 to 1, of the full intensity.
        void SetImpactColorIntensity(float value) const;

        // Names each member of the struct. A member added above has to join this list too, or
        // whatever works from FIELDS will not know of it.
        FIELDS(m_EnableFrontsideBgOverride, m_FrontsideBgOverride, m_EnableBacksideBgOverride, m_BacksideBgOverride,
               m_EnableBackGlow, m_BackGlowFx, m_EnableBorderFx, m_BorderFx, m_EnableImpactFx, m_ImpactBg,
               m_ImpactColorEffect, m_ImpactColorIntensity, m_EnableRarityFx, m_RarityFx, m_EnableBigReveal,
               m_BigRevealFx, m_EnableRevealAnimation, m_EnablePreRevealShake, m_EnableRevealFocus, m_EnablePanelShake)
    };

    /// A generic flip.
    struct RevealProfile {
        // The defaults describe a flip that takes no time and turns nothing, so a profile needs
        // only the parts it wants filled in.
        float TotalDuration = 0, PreRevealDuration = 0, PreRevealPauseDuration = 0, SettleDuration = 0,
              HoldDuration = 0;
        Vec3 FrontOvershootRotation{0}, BurstRotation{0};
        // BurstScale starts at 1 and not 0, because 1 leaves the card's size alone while 0 would
        // shrink it to nothing.
        float BurstScale = 1, BurstScaleUpDuration = 0, BurstScaleDownDuration = 0;
        Vec3 PunchScale{0}, PunchRotation{0};
        float PunchDuration = 0;
        Vec3 PreRevealBacksideRotationA{0}, PreRevealBacksideRotationB{0}, PreRevealBacksideRotationC{0};
    };

    struct SpecialRevealTimings {
        // Both special reveals share this shape, so GetEpicRevealTimings and
        // GetLegendaryRevealTimings can be used the same way. The times start at 0, which means an
        // unfilled part has no length.
        float TotalDuration = 0, RevealImpactTime = 0, AnticipationDuration = 0, BurstDuration = 0, SettleDuration = 0,
              HoldDuration = 0;
    };

    static const RewardCardFxSO& GetDefaultFxSO();
    /// Those settings, or without any the defaults.
    static const RewardCardFxSO& SettingsOr(Ref<RewardCardFxSO> settings);

    // Hands out an optional field as a plain Ref. The view's Init uses the result at once to
    // switch the front on, so a card that has this component needs its front assigned.
    Ref<Transform> FrontsideTransform() const { return m_FrontsideTransform; }
    /// What the reveal punches and shakes.
    Ref<Transform> AnimationRoot() const;
    // The view asks this before it opens a reward preview, so the answer decides whether a click
    // on the card does anything.
    bool IsFrontsideVisible() const;

private:
    void OnCreate() override;

public:
    // The view calls this for each reward it is given, and a reward that is not an item comes with
    // no rarity. The empty case is therefore ordinary and has to work as well as the five
    // rarities.
    void RefreshForReward(std::optional<Rarity> rarity);
    void ShowBacksideImmediate();
    void ShowFrontsideImmediate();
    void CompleteFrontsideRevealImmediate();
    void PrepareBacksideShowAnimation();
    Tween PlayBacksideShowAnimation(float duration);
    void PrepareBacksideEntranceAnimation(float startOffset);
    Tween PlayBacksideEntranceAnimation(float moveDuration, const RewardCardFxSO& settings, bool playDropSound);
    // Const, so the length can be asked for before the entrance is played. To describe the same
    // entrance, the question and PlayBacksideEntranceAnimation need the same moveDuration.
    float GetBacksideEntranceDuration(float moveDuration, const RewardCardFxSO&) const;
    float GetBacksideImpactDuration(float moveDuration, const RewardCardFxSO&) const;
    void PlayRevealCompletionShiny();
    // This and the next are the public names for private starters, which lets the view set effects
    // going without reaching the code that stops and restarts them.
    void PlayBackGlowFx() { StartBackGlowFx(); }
    void PlayRewardDisplayFx() { StartDropPhaseFx(); }

    /// The owner's front hides, and a copy of the card flies into the target.
    void SendRewardCard(Ref<RewardClaimCardView> owner, Ref<RectTransform> rectTransform, const Action& onComplete);

    // Turning the card over, by rarity. These are in RewardCardReveals.cpp.

    Tween PlayRevealFrontside(float baseDuration, std::optional<Rarity> rarity, const RewardCardFxSO& settings);
    // Starts nothing, so the flow can plan around a flip before playing it. It takes the same
    // arguments as PlayRevealFrontside, and only the same values in both describe the same flip.
    float GetRevealDuration(float baseDuration, std::optional<Rarity> rarity, const RewardCardFxSO& settings) const;
    float GetRevealImpactDelay(std::optional<Rarity> rarity, const RewardCardFxSO& settings) const;
    // This and the two questions below take no settings, unlike the lengths and delays. The view
    // passes them the rarity alone.
    bool ShouldPauseRevealFlow(std::optional<Rarity> rarity) const;
    bool ShouldUseRevealFocus(std::optional<Rarity> rarity) const;
    bool ShouldUseRevealPanelShake(std::optional<Rarity> rarity) const;
    float GetPostRevealFlowDelay(std::optional<Rarity> rarity, const RewardCardFxSO& settings) const;
    RevealProfile GetRevealProfile(float baseDuration, std::optional<Rarity> rarity) const;
    float GetSpecialRevealTotalDuration(Rarity rarity, const RewardCardFxSO& settings) const;
    // Adds nothing to the special total, so the two cannot drift apart. The rarity is still a
    // parameter because the Legendary reveal serves Epic items as well.
    float GetLegendaryRevealDuration(Rarity rarity, const RewardCardFxSO& settings) const
    {
        return GetSpecialRevealTotalDuration(rarity, settings);
    }
    SpecialRevealTimings GetEpicRevealTimings(Rarity rarity, const RewardCardFxSO& settings) const;
    SpecialRevealTimings GetLegendaryRevealTimings(Rarity rarity, const RewardCardFxSO& settings) const;
    float GetGenericRevealImpactDelay(std::optional<Rarity> rarity) const;
    bool IsImpactFxEnabled(Rarity rarity) const;
    bool IsRevealAnimationEnabled(std::optional<Rarity> rarity) const;
    bool ShouldPlayPreRevealShake(std::optional<Rarity> rarity) const;
    // May come back empty, since the glow objects are optional. Test the result before using it.
    OptionalRef<SceneObject> GetActiveBackGlowFx() const;
    // This and GetSpecialItemFlipSfxDelay take the settings by pointer, where the reveal calls
    // take a reference that SettingsOr has already made sure of.
    static const std::string& GetItemFlipSfx(const RewardCardFxSO* settings, std::optional<Rarity> rarity);
    static float GetSpecialItemFlipSfxDelay(const RewardCardFxSO* settings);
    // Total and pause describe the whole stretch that begins at start. The segment below takes a
    // single duration and has no pause.
    void InsertPreRevealShake(Sequence timeline, int shakeVibrato, int punchVibrato, float start, float total,
                              float pause, Vec3 positionStrength, Vec3 rotationStrength, Vec3 punchScale,
                              float elasticity);
    void InsertPreRevealShakeSegment(Sequence timeline, int shakeVibrato, int punchVibrato, float start, float duration,
                                     Vec3 positionStrength, Vec3 rotationStrength, Vec3 punchScale, float elasticity);

private:
    // Returns a pointer and not a reference, so a caller has to be ready for null. CurrentSetup
    // asks with _currentRarity, which holds nothing at first.
    const RarityFxSetup* GetRaritySetup(std::optional<Rarity> rarity) const;
    // The size matches the five setup fields, Common to Legendary. A further rarity needs a new
    // field, a larger array here and a place in GetRaritySetup.
    std::array<const RarityFxSetup*, 5> GetRaritySetups() const;
    const RarityFxSetup* CurrentSetup() const { return GetRaritySetup(_currentRarity); }
    // The rarity passed in wins. With Epic current, passing Rare gives Rare and passing none gives
    // Epic; if neither is there the result stays empty, so callers still have to check it.
    std::optional<Rarity> ResolveRarity(std::optional<Rarity> rarity) const { return rarity ? rarity : _currentRarity; }
    Ref<CanvasGroup> RootCanvasGroup();
    void EnsureSideCanvasGroups();
    void CacheSideLocalPositions();
    // Works with RestoreAnimationRootTransform, and the cached fields hold scale and rotation but
    // no position. Caching in the middle of a punch would record the distorted pose as the one to
    // go back to.
    void CacheAnimationRootTransform();
    void RestoreAnimationRootTransform();
    void SetFaces(float front, float back);
    void UpdateSpecialRarityVisualState();
    void SetBackGlowFxActive(bool active);
    OptionalRef<Transform> BackGlowRoot() const;
    void StartBackGlowFx();
    void StartDropPhaseFx();
    void StopAllCardFx();
    void RestartRevealFx(std::optional<Rarity> rarity);
    void SetImpactColorFilterIntensity(float value);
    void RestartParticleSystems(Ref<SceneObject> effect, bool reset);
    static void StopParticleSystems(Ref<SceneObject> effect);
    static void EnsureMaskableParticleMaterials(Ref<SceneObject> root);

public:
    /// None for no material; one already on the interface shader is its own.
    static Ref<Material> GetMaskableParticleMaterial(Ref<Material> source);

private:
    void SettleEntrance();
    void RestoreAfterSpecialReveal();
    static void PlaySound(std::string_view sound);

    Tween ColorFilter(float from, float to, float seconds);
    // Like the two reveals below, this returns nothing. What it adds reaches the caller through
    // the Sequence it is handed.
    void PlayGenericFlip(Sequence timeline, const RevealProfile& profile, std::optional<Rarity> rarity,
                         const RewardCardFxSO& settings);
    /// For Rare items.
    void PlayEpicReveal(Sequence timeline, Rarity rarity, const RewardCardFxSO& settings);
    /// For Epic and Legendary ones.
    void PlayLegendaryReveal(Sequence timeline, Rarity rarity, const RewardCardFxSO& settings);

    void PlayArrival();

    // The references in this block are optional, so a card may lack a part. Code here has to test
    // each one before use.
    OptionalRef<Transform> m_FrontsideTransform, m_BacksideTransform;
    OptionalRef<CanvasGroup> m_FrontsideCanvasGroup, m_BacksideCanvasGroup;
    OptionalRef<ShineEffect> m_CardShine;
    OptionalRef<SceneObject> m_BaseFrontsideBg, m_BaseBacksideBg;
    // One setup for each rarity, held by value, so the pointers that GetRaritySetup gives out are
    // good only while this component lives.
    RarityFxSetup m_CommonSetup, m_UncommonSetup, m_RareSetup, m_EpicSetup, m_LegendarySetup;
    OptionalRef<ParticleSystem> m_ArrivalParticles;
    OptionalRef<SceneObject> m_Trail;
    SoundName m_FlyStartSFX, m_CollectedSFX;

    // The flag is needed because a zero vector is a perfectly good position and cannot itself show
    // whether anything was cached.
    bool _hasCachedFrontsideLocalPosition = false;
    Vec3 _frontsideLocalPosition{0};
    bool _hasCachedBacksideLocalPosition = false;
    Vec3 _backsideLocalPosition{0};
    bool _hasCachedAnimationRootTransform = false;
    // Starts at 1, so that a use before any caching would leave the card at full size instead of
    // collapsing it.
    Vec3 _animationRootLocalScale{1};
    Quat _animationRootLocalRotation{1, 0, 0, 0};
    OptionalRef<CanvasGroup> _rootCanvasGroup;
    // Empty until a rarity is set, and empty is also how a reward that is not an item appears.
    std::optional<Rarity> _currentRarity;
};

} // namespace ObjectiveSystem

using ObjectiveSystem::RewardCardFxSO;
using ObjectiveSystem::RewardCardUIFx;
using ObjectiveSystem::RewardClaimCardView;

} // namespace Pelanor
