/*
 * Declares the widgets of the achievement tab and the links between them. AchievementPanelUI owns
 * no logic beyond passing one collection to the list, the timer and the ladder, which then follow
 * its events or poll it. Rows talk to the list through their own events, while the ladder reaches
 * its steps directly and learns of new points from the currency. Rows share ownership of their
 * tasks, but a ladder step only points into the collection's rewards and must be bound again when
 * those move.
 */
#pragma once

#include "engine/audio/SoundName.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "game/progression/missions/AchievementCollection.h"
#include "game/progression/missions/Achievements.h"
#include "game/ui/tabs/SimpleTabHandler.h"

namespace Engine {
// Named here only through reference wrappers, so declarations are enough; the implementation
// includes the full types.
class Button;
class Image;
class ParticleImage;
class ScrollView;
class Text;
} // namespace Engine

namespace Pelanor {

namespace Achievements {
class AchievementCollection;
}
using Achievements::AchievementCollection;
class Currency;
namespace Notification {
class NotificationBadgeUI;
}
using Notification::NotificationBadgeUI;
namespace UI::Achievements {
class SimpleRewardPreviewUI;
}
using UI::Achievements::SimpleRewardPreviewUI;

namespace UI::Achievements {

// None is the state of a row before its first refresh. No refresh ever chooses it, so the first
// one always counts as a change and applies its visuals.
ENGINE_ENUM(AchievementVisualState, None = 0, Default = 1, Available = 2, Collected = 3);

/// A task's row, whose button pays its points.
class AchievementUI : public Component {
    ENGINE_TYPE(AchievementUI, Component)

public:
    using VisualState = AchievementVisualState;
    // The objects to show in one state. Those listed only under other states are hidden.
    struct VisualData {
        VisualState m_VisualState = VisualState::None;
        std::vector<Ref<SceneObject>> m_Visuals;
        FIELDS(m_VisualState, m_Visuals)
    };

    // Answers from the look last drawn, not from the task, so a hidden row may give an outdated
    // answer.
    bool IsAvailable() const { return _state == VisualState::Available; }
    // May be called any number of times; each call binds the row to the given task and releases
    // the one before.
    void Init(std::shared_ptr<AchievementBase> achievement, Ref<Currency> points, Ref<Transform> particleTarget);
    Ref<Button> ClaimButton() const { return m_Button; }
    void OnAchievementUpdate();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void SetAchievement(std::shared_ptr<AchievementBase> achievement);
    void OnClick();
    void RefreshUI();
    void SetVisualState(VisualState state);

    // Optional, so a row without a badge still works; RefreshUI checks it before use.
    OptionalRef<NotificationBadgeUI> m_NotificationBadgeUI;
    Ref<ParticleImage> m_CoinParticle;
    Ref<Text> m_AchievementMsg;
    Ref<Image> m_PointIcon;
    Ref<Text> m_PointAmount;
    Ref<Image> m_Progress;
    Ref<Text> m_ProgressTxt;
    Ref<Button> m_Button;
    std::vector<VisualData> m_Visual;
    SoundName m_ClaimSFX, m_CollectedSFX;

    std::shared_ptr<AchievementBase> _achievement;
    Ref<Currency> _points;
    // The state last applied, kept so that an unchanged one can be skipped.
    VisualState _state = VisualState::None;
    // Points into m_Visual, so that vector must not change while this is in use. Null when the
    // state has no entry.
    const VisualData* _currentVisualData = nullptr;
    Ref<Transform> _particleTarget;

public:
    // Raised after the row has redrawn itself for a change in its task.
    Event<> OnUpdate;
    // Raised when the coins land, 0.6 after the tap, and not at the tap itself.
    Event<> OnClaim;
};

/// A season's task list, sorted so that what is left to do comes first.
class AchievementCollectionUI : public Component {
    ENGINE_TYPE(AchievementCollectionUI, Component)

public:
    void Setup(Ref<AchievementCollection> collection);
    // The first visible row with something to collect, in display order, or null if there is none.
    Ref<AchievementUI> GetAvailableAchievementUI() const;
    bool HasAvailableAchievementUI() const { return GetAvailableAchievementUI() != nullptr; }

private:
    void OnEnable() override;
    void OnDestroy() override;
    void SetCollection(Ref<AchievementCollection> collection);
    void InitAchievementList();
    void LoadAchievements();
    void SubscribeToAchievementsUI();
    void OnCreate() override;

    // Looked up on the list's own object at creation; a list without one simply does not reset its
    // scroll position.
    OptionalRef<ScrollView> _scrollView;
    Ref<Transform> m_ParticleTarget;
    Prefab<AchievementUI> m_EntryTemplate;
    Ref<Transform> m_Container;
    // A pool that never shrinks. An index is a place in the sorted order, not a fixed task.
    std::vector<Ref<AchievementUI>> m_Achievements;
    Ref<AchievementCollection> _collection;
};

/// A chest on the points ladder.
class AchievementRewardUI : public Component {
    ENGINE_TYPE(AchievementRewardUI, Component)

public:
    /// The ladder hands over the popup's shared preview, so a step never looks the popup up while it is being built.
    void Init(AchievementReward& step, Ref<Currency> points, Ref<SimpleRewardPreviewUI> preview);
    // Compares the live balance, whereas _isClaimable holds what is drawn. Before Init it is
    // false, as Reward is null.
    bool CanClaim() const;
    /// Claimable, but not yet shown so.
    bool NeedToMakeClaimable() const { return !_isClaimable && CanClaim(); }
    /// Says whether the step was not shown as claimable before the call.
    bool TryUpdateCanClaimState();
    Ref<Button> ClaimButton() const { return m_Button; }

    // Looks for designers; they change no data.
    void TestShowClaimedState();
    void TestShowClaimableState();
    void TestShowNotClaimableState();

    // The part that gets the punch when the filling bar reaches the step.
    Ref<Transform> Holder;

private:
    void OnCreate() override;
    void OnClick();
    void RefreshUI();
    void ShowLook(bool claimed, bool claimable);

    Ref<SceneObject> m_ClaimedVisual, m_RightTick, m_ClaimVisual, m_Glow;
    Ref<Text> m_PointTxt;
    Ref<Button> m_Button;
    Ref<Image> m_ButtonImage;
    Color m_ClaimableTextColor{1, 0.92f, 0.016f, 1}, m_DefaultTextColor{1, 1, 1, 1}, m_DimmedColor{1, 1, 1, 0.5f},
        m_DimmedTextColor{1, 1, 1, 0.5f};

public:
    // Not owned: the address of an element in the collection's Rewards. Null until Init, and
    // outdated if that vector reallocates before the next Init.
    AchievementReward* Reward = nullptr;

private:
    Ref<Currency> _points;
    Ref<SimpleRewardPreviewUI> _preview;
    // What the step shows, which may trail the balance so that the fill can reveal steps one at a
    // time.
    bool _isClaimable = false;
};

/// The season's points ladder, which fills as points come in.
class AchievementRewardPanelUI : public Component {
    ENGINE_TYPE(AchievementRewardPanelUI, Component)

public:
    void Setup(Ref<AchievementCollection> collection);
    // Needs a ladder that has been set up with at least one step, since front() on an empty vector
    // is undefined.
    Ref<AchievementRewardUI> FirstStep() const { return m_AchievementRewards.front(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void SetCurrency(Ref<Currency> points);
    void InitRewardList();
    void LoadRewards();
    void OnCurrencyUpdate();
    void OnSeasonReset();
    void UpdateProgress(bool animate);
    void TryToMakeNextRewardClaimable(float value);
    void FindNextStep();
    void TryShowTNextTargetReward();

    Ref<Image> m_PointIcon, m_Progress;
    // Share of the bar filled per unit of tween time; at zero or below the bar jumps instead.
    float m_ProgressSpeed = 1;
    Prefab<AchievementRewardUI> m_StepTemplate;
    Ref<Transform> m_Container;
    std::vector<Ref<AchievementRewardUI>> m_AchievementRewards;
    SoundName m_PunchSFX;
    Ref<SimpleRewardPreviewUI> m_RewardPreview;

    Ref<AchievementCollection> _collection;
    Ref<Currency> _points;
    // The step the running fill will light next, or null when none is waiting.
    Ref<AchievementRewardUI> _nextStep;
    float _nextStepFill = 0;
    // Held so that a newer balance can kill the fill still running.
    Tween _fill;
};

/// The time left in the season.
class AchievementSeasonTimerUI : public Component {
    ENGINE_TYPE(AchievementSeasonTimerUI, Component)

public:
    void Setup(Ref<AchievementCollection> collection) { _collection = collection; }
    void UpdateTimerText();
    /// Ticks are tenths of a microsecond.
    static std::string Format(int64_t remainingTicks);

private:
    // Rewrites the text on every update once a collection is set; before Setup it does nothing.
    void Update() override;

    Ref<Text> m_RemainingTimerTxt;
    Ref<AchievementCollection> _collection;
};

/// A season's tab: the ladder, the time left and the tasks.
class AchievementPanelUI : public SimpleTab {
    ENGINE_TYPE(AchievementPanelUI, SimpleTab)

public:
    Ref<AchievementUI> GetAvailableAchievementUI() const { return m_CollectionUI->GetAvailableAchievementUI(); }
    Ref<AchievementRewardUI> FirstStep() const { return m_RewardPanelUI->FirstStep(); }

private:
    // Sets up the three parts, so their rows and steps exist only after this has run.
    void OnCreate() override;

    Ref<AchievementCollection> m_Collection;
    Ref<AchievementCollectionUI> m_CollectionUI;
    Ref<AchievementSeasonTimerUI> m_SeasonTimerUI;
    Ref<AchievementRewardPanelUI> m_RewardPanelUI;
};

} // namespace UI::Achievements

using UI::Achievements::AchievementCollectionUI;
using UI::Achievements::AchievementPanelUI;
using UI::Achievements::AchievementRewardPanelUI;
using UI::Achievements::AchievementRewardUI;
using UI::Achievements::AchievementSeasonTimerUI;
using UI::Achievements::AchievementUI;
using UI::Achievements::AchievementVisualState;

} // namespace Pelanor
