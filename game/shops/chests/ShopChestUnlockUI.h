/*
 * Declares the three parts of the chest presentation: a record that finds and resets one chest's
 * artwork, a driver that animates it, and the panel that owns both the records and the rewards.
 * The panel passes a record to the driver by reference and is called back in two steps. The driver
 * therefore knows nothing of rewards, and the panel nothing of timing.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "framework/ui/UIPanel.h"
#include "game/data/rewards/IRewardData.h"

namespace Engine {
class ColorEffect;
}

namespace Pelanor {

namespace ObjectiveSystem {
class RewardCardFxSO;
}
using ObjectiveSystem::RewardCardFxSO;
class ShopChestData;

/// The artwork of one kind of shop chest in the presentation.
struct ShopChestUnlockVisualState {
    // Compared with the chest passed to InitializeAndShow to choose the entry, so each chest needs
    // an entry of its own to be animated.
    OptionalRef<Pelanor::ShopChestData> ChestData;
    OptionalRef<SceneObject> ChestState;

    Ref<RectTransform> GetChestTransform();
    Ref<CanvasGroup> GetStateCanvasGroup();
    Ref<RectTransform> TryGetSparkleTransform();
    Vec2 InitialLocalPosition();
    Vec3 SparkleBaseScale();
    void ResetVisualState();
    void PlaySparkle();
    void PlayGlow();
    void SetChestEffectIntensity(float value);

    // Only the two assigned references are listed; the private members below are caches filled
    // from them.
    FIELDS(ChestData, ChestState)

private:
    Ref<SceneObject> Child(std::string_view name) const;
    Ref<SceneObject> Glow();

    // Found on first use and kept.
    Ref<RectTransform> _chest, _sparkle;
    Ref<SceneObject> _glow;
    Ref<CanvasGroup> _group;
    Ref<ColorEffect> _effect;
    // Optional, because zero is a valid rest position and could not also mean "not read yet".
    std::optional<Vec2> _initialLocalPosition;
    std::optional<Vec3> _sparkleBaseScale;
};

/// Pops, floats, shakes, glows and bursts the chest, in real time.
class ShopChestUnlockFx : public Component {
    ENGINE_TYPE(ShopChestUnlockFx, Component)

public:
    // The state must outlive the animation. Preparation is called before completion, and neither
    // is called if the timeline is killed first.
    void PlayRevealAnimation(ShopChestUnlockVisualState& state, Ref<CanvasGroup> panelCanvasGroup,
                             Action onPrepareRewardTransition, Action onCompleteRewardTransition);
    void StopFx();
    void SkipRevealAnimation(float fadeOutDuration);

private:
    void OnCreate() override;
    Ref<RewardCardFxSO> FxSO() const;
    Sequence CreateChestShakeTween(Ref<RectTransform> rect, float duration, float x, float y, float rotation);
    static void RestartParticleSystems(Ref<SceneObject> effect);
    static void StopParticleSystems(Ref<SceneObject> effect);

    float m_PreDropDelay = 0.08f;
    float m_PopDuration = 0.18f;
    float m_PopStartScale = 0.82f;
    // Above 1 on purpose of the pop: the chest grows from 0.82 past its full size to 1.12 and then
    // settles at 1.
    float m_PopPeakScale = 1.12f;
    float m_PopFadeDuration = 0.16f;
    float m_FloatUpDistance = 16;
    float m_FloatUpDuration = 0.2f;
    float m_FloatDownDuration = 0.24f;
    float m_ShakeStartDelay = 0.08f;
    float m_ShakeRampDuration = 0.18f;
    float m_ShakeRampStrengthMultiplier = 0.35f;
    float m_ShakeDuration = 0.45f;
    Vec2 m_ShakeStrength{10, 12};
    float m_ShakeRotation = 5;
    float m_SparkleScaleDuration = 0.45f;
    float m_SparkleScaleMultiplier = 1.35f;
    float m_ClimaxDuration = 0.62f;
    Vec2 m_ClimaxShakeStrength{22, 26};
    float m_ClimaxRotation = 12;
    // With a panel group this only sets how long the timeline stays open after completion; without
    // one it is the wait before completion.
    float m_RevealParticleHoldDuration = 0.45f;
    float m_PanelFadeStartDelay = 0.75f;
    float m_PanelFadeDuration = 0.28f;
    float m_RewardTransitionOverlapDuration = 0.24f;
    OptionalRef<RewardCardFxSO> m_RewardCardFxSO;
    /// Shared by every driver that names no settings of its own.
    static inline Ref<RewardCardFxSO> DefaultFxSO;

    // Kept so a running timeline can be killed; it must be assigned each time a new one is built.
    Sequence _preDropSequence;
    Ref<SceneObject> _revealParticleFx;
};

namespace Shops {

/// Shows a shop chest opening, then hands its rolled rewards to the shop's reward panel.
class ShopChestUnlockUI : public UIPanel {
    ENGINE_TYPE(ShopChestUnlockUI, UIPanel)

public:
    void InitializeAndShow(Ref<ShopChestData> shopChestData, int openCount);
    // Skips straight to the rewards. A chest must have been set through InitializeAndShow first,
    // because its data is read without a null check.
    void ShowRewards();
    /// Every opening's rolls, with amounts of one currency added up after the other rewards.
    RewardList GetGroupedRewards() const;
    // Refers to the panel's own list, which the next InitializeAndShow empties; copy it to keep it
    // longer.
    const RewardList& PreparedRewards() const { return _preparedRewardData; }

private:
    void OnCreate() override;
    void Start() override;
    void AfterShow() override;
    void AfterHide() override;
    void PrepareRewardTransition();
    void CompleteRewardTransition();
    void OnSkipButtonClicked();

    Ref<Button> m_TapToContinue;
    OptionalRef<Button> m_SkipButton;
    float m_SkipChestSfxFadeOutDuration = 0.35f;
    std::vector<ShopChestUnlockVisualState> m_State;
    OptionalRef<ShopChestUnlockFx> m_UnlockFx;

public:
    static inline Ref<ShopChestUnlockUI> Instance;

private:
    Ref<ShopChestData> _shopChestData;
    int _openCount = 1;
    // Points into m_State, so adding or removing entries there would leave it dangling. Null when
    // no entry matches the chest.
    ShopChestUnlockVisualState* _activeState = nullptr;
    Ref<CanvasGroup> _panelCanvasGroup;
    RewardList _preparedRewardData;
    // Two flags, because preparation comes earlier than completion and a skip may fall between
    // them.
    bool _hasPreparedRewardTransition = false;
    bool _hasCompletedRewardTransition = false;
};

} // namespace Shops

using Shops::ShopChestUnlockUI;

} // namespace Pelanor
