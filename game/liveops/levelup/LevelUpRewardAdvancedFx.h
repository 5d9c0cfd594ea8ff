/*
 * Declares the component that plays the level-up celebration, with its scene references, its
 * timings and the handles of its timelines. The public methods implement ILevelUpRewardFx, and the
 * private ones are the stages and clean-up steps that those calls set off. The m_ fields are
 * registered settings that the methods only read, while the underscored ones hold the state of the
 * current run.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "game/liveops/levelup/ILevelUpRewardFx.h"

namespace Engine {
class CanvasGroup;
class ParticleSystem;
class RectTransform;
class Text;
} // namespace Engine

namespace Pelanor {

namespace LevelUpReward {

/// The level-up celebration: the title, the spinning star, the score counting up, then the cards and the buttons.
class LevelUpRewardAdvancedFx : public Component, public ILevelUpRewardFx {
    ENGINE_TYPE(LevelUpRewardAdvancedFx, Component)

public:
    // Registered as one field of the component, m_UI, with a FIELDS list of its own; a reference
    // added here has to be added to that list too.
    struct UIRefs {
        Ref<RectTransform> m_TitleText, m_LevelUpIcon, m_StatesUI, m_LevelAndStateUI, m_UpdatedStatesPanel;
        Ref<CanvasGroup> m_RewardPanel;
        Ref<RectTransform> m_RewardUI, m_ClaimButton, m_ClaimButton5x;
        Ref<Text> m_LevelText, m_MainStateText, m_UpgradeStateText, m_LevelUpRewardTMPro;

        FIELDS(m_TitleText, m_LevelUpIcon, m_StatesUI, m_LevelAndStateUI, m_UpdatedStatesPanel, m_RewardPanel,
               m_RewardUI, m_ClaimButton, m_ClaimButton5x, m_LevelText, m_MainStateText, m_UpgradeStateText,
               m_LevelUpRewardTMPro)
    };

    void StartLevelUpAnimation(int level, int mainScore, int gain) override;
    void StartRewardRevealAnimation(const std::vector<Ref<CardViewBase>>& cards, const RewardList& rewards) override;
    void ResetUIElements() override;

private:
    // Unscaled, so the celebration keeps its pace when the game's time is slowed or stopped.
    Sequence NewTimeline() { return Sequence::Create(this).Unscaled(); }
    void KillActiveAnimations();
    void StopAllParticle();
    void PlayParticle();
    void StartStateUpgradeAnimation();
    void ShowCount(float progress);
    void AnimateRewardItems(const std::vector<Ref<CardViewBase>>& cards);
    void AnimateTMPPop(Ref<Text> label, float secondsPerCharacter);

    float m_Duration = 0.1f;
    float m_TitleBarDuration = 0.35f;
    float m_LevelUpSpinDuration = 0.5f;
    float m_LevelUpKickDuration = 0.075f;
    float m_RewardItemInterval = 0.15f;
    float m_RewardPanelShowDuration = 0.15f;
    float m_StateUpgradeDuration = 0.5f;
    float m_RewardRevealAnimation = 0.5f;
    float m_RewardRevealDelay = 0.25f;
    float m_ButtonAnimation = 0.15f;
    // With the defaults the reward block rises by 200, from 137 to 337, as it opens.
    float m_RewardUIHiddenAnchoredY = 137;
    float m_RewardUIShownAnchoredY = 337;
    float m_RewardUIShownHeight = 505;
    Ref<ParticleSystem> m_LevelRevealParticle, m_BackgroundParticle, m_StarBurstParticle;
    Ease ButtonEase = Ease::OutBack;
    /// Set in the scene; the stats panel keeps its size, so nothing reads it.
    Ease ShowUpdatedStatePanel = Ease::OutBack;
    UIRefs m_UI;

    int _mainScore = 0, _gain = 0;
    // This position and the size below are filled by ResetUIElements and read by
    // StartRewardRevealAnimation, so they are zero if that order is not kept.
    Vec3 _levelAndStateRestPosition{0};
    Vec2 _rewardUIShownSize{0};
    /// Seconds into the wave that runs through the reward title.
    float _popTime = 0;
    Sequence _levelUpTimeline, _stateUpgradeTimeline, _rewardRevealTimeline, _rewardItemsTimeline, _titleTextTimeline;

public:
    // Raised once the icon has settled and the score count has been started, not when the count is
    // done.
    Event<> OnLevelUpAnimationCompleted;
};

} // namespace LevelUpReward

using LevelUpReward::LevelUpRewardAdvancedFx;

} // namespace Pelanor
