#pragma once

#include "engine/audio/SoundName.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "game/items/Rarity.h"

#include <optional>

namespace Engine {
class CanvasGroup;
class ParticleSystem;
class RectTransform;
class ShineEffect;
} // namespace Engine

namespace Pelanor {

class RewardClaimCardView;

/// A reward card's two faces, its glow, and its flight once collected. It all runs in real time.
class RewardCardUIFx : public Component {
    ENGINE_TYPE(RewardCardUIFx, Component)

public:
    static constexpr float CardEntranceMinImpactDuration = 0.08f;

    // TODO: card reveals: the other decorations by rarity, the flips, and the settings asset.
    struct RarityFxSetup {
        bool m_EnableBackGlow = false;
        OptionalRef<SceneObject> m_BackGlowFx;

        FIELDS(m_EnableBackGlow, m_BackGlowFx)
    };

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
    Tween PlayBacksideEntranceAnimation(float moveDuration);
    void PlayRevealCompletionShiny();
    void PlayBackGlowFx();

    /// The owner's front hides, and a copy of the card flies into the target.
    void SendRewardCard(Ref<RewardClaimCardView> owner, Ref<RectTransform> target, const Action& onComplete);

private:
    Ref<CanvasGroup> RootGroup() const;
    const RarityFxSetup& GetRaritySetup(Rarity rarity) const;
    void ShowFace(bool front);
    void StopGlows();
    void Fly(Ref<SceneObject> card, const Action& onComplete);
    void Arrive();

    Ref<Transform> m_FrontsideTransform, m_BacksideTransform;
    Ref<CanvasGroup> m_FrontsideCanvasGroup, m_BacksideCanvasGroup;
    OptionalRef<ShineEffect> m_CardShine;
    Ref<SceneObject> m_BaseBacksideBg;
    RarityFxSetup m_CommonSetup, m_UncommonSetup, m_RareSetup, m_EpicSetup, m_LegendarySetup;
    Ref<ParticleSystem> m_ArrivalParticles;
    Ref<SceneObject> m_Trail;
    SoundName m_FlyStartSFX, m_CollectedSFX;

    std::optional<Rarity> _currentRarity;
};

} // namespace Pelanor
