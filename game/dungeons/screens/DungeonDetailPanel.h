#pragma once

#include "engine/text/LocalizedString.h"
#include "game/data/rewards/IRewardData.h"
#include "game/dungeons/DungeonManager.h"
#include "game/dungeons/screens/HomeSteps.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Dravenhold {
class ShineOnInteractable;
}

namespace Pelanor {

namespace UI::Achievements {
class CardViewBase;
}
using UI::Achievements::CardViewBase;
namespace Utilities {
class ToasterButton;
}
using Utilities::ToasterButton;
namespace UI {
class UIArrowStepper;
}
using UI::UIArrowStepper;

namespace Dungeon::UI {

/// The hub's card of one dungeon. It explains what is refused and passes on what is not; it never charges or enters.
class DungeonDetailPanel : public Component {
    ENGINE_TYPE(DungeonDetailPanel, Component)

public:
    /// Once; later calls return at once.
    void Initialize();
    void Show(Ref<DungeonLevel> dungeon, DungeonHubState state, DungeonHubOpenSource source);
    void Refresh();
    /// "05:03:09", with at most 99 hours.
    static std::string FormatResetTime(int64_t ticks);

    // Transitions
    /// Records where everything rests, before the hub shows.
    void CacheAnimationHomes();
    /// Fades the content out, has `rebind` change it, and reveals it.
    void PlayContentTransition(Action rebind, Action onComplete);
    /// Hides the creature, its glow and the skull for the hub's entry.
    void PrepareEntryReveal();
    /// Adds the creature's appearance to the hub's entry.
    void AppendEntryReveal(Sequence timeline);
    void StartCreatureIdle();
    void StopCreatureIdle(bool resetPosition);
    void ResumeCreatureIdle() { StartCreatureIdle(); }
    void PlayTierTransition(int tierIndex);
    void StopTierTransition(bool resetVisual);
    void StopAnimations(bool resetVisual);

    /// A content or tier transition runs.
    bool IsTransitioning() const { return _isTransitioning; }

private:
    void OnCreate() override { Initialize(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    /// Everything that the content transitions move, in their order.
    std::vector<Ref<RectTransform>> GetStaticContentTargets();
    /// The active ones, in the card list's order.
    std::vector<Ref<RectTransform>> GetRewardCards();
    bool IsRewardCard(const Ref<RectTransform>& part) const;
    bool ShouldScaleDuringContentTransition(const Ref<RectTransform>& part) const;
    /// Each of these records a home the first time it sees the element.
    void CacheScale(const Ref<RectTransform>& part);
    Ref<CanvasGroup> GetCanvasGroup(const Ref<RectTransform>& part);
    void AddContentTarget(std::vector<Ref<RectTransform>>& targets, const Ref<RectTransform>& part);
    Vec2 HomePositionOf(const Ref<RectTransform>& part);
    Vec2 CreatureHome();
    Vec2 TierVisualHome();
    Vec3 HomeScaleOf(const Ref<RectTransform>& part);
    float HomeAlphaOf(const Ref<RectTransform>& part);
    void RestoreContent(const std::vector<Ref<RectTransform>>& parts);
    void PrepareContentHidden(const std::vector<Ref<RectTransform>>& parts);
    void PlayContentReveal(Action onComplete);
    void PoseCreature(Sequence timeline, float height, Vec2 scale, StepTime time);
    /// Steps of a content or tier timeline, relative to the element's homes.
    void MoveStep(Sequence timeline, const Ref<RectTransform>& part, Vec2 to, StepTime time);
    /// The factor on x and y keeps z at home; the single one scales all three axes.
    void ScaleStep(Sequence timeline, const Ref<RectTransform>& part, Vec2 factor, StepTime time);
    void ScaleStep(Sequence timeline, const Ref<RectTransform>& part, float factor, StepTime time);
    void FadeStep(Sequence timeline, const Ref<RectTransform>& part, float factor, StepTime time);
    void SetTierInputEnabled(bool enabled);

    void OnTierChanged(int tierIndex);
    void OnTierClearsChanged();
    void RefreshTier();
    void ShowRewards(const RewardList& rewards);
    void ShowMessage(const std::string& message);
    void ShowButtons(bool canSweep, bool canAffordSweep, int64_t sweepCost, bool canEnter, bool canAffordEnter,
                     int64_t enterCost, bool atLimit);
    std::string GetButtonText(const LocalizedString& costFormat, const LocalizedString& freeLabel, int64_t cost) const;
    void EnsureTierIndicatorCount(int tierCount);
    void UpdateTierIndicators(int tierCount, int tier);
    void ShowTierResetTimer(bool visible);
    void SetTierResetTimerText(int64_t remainingTicks);
    std::string FoundMessage() const;
    bool TryShowClearLimitToast(ToasterButton& toaster) const;
    /// The refusal floats up from the button that was tapped.
    static void ShowToast(ToasterButton& toaster, std::string text);
    void OnEnterButtonClicked();
    void OnSweepButtonClicked();

    OptionalRef<Text> m_AreaText;
    Ref<Text> m_NameText;
    OptionalRef<Text> m_MessageText;
    OptionalRef<Image> m_CreatureImage, m_CreatureGlow;
    OptionalRef<RectTransform> m_RewardsHeader;
    Ref<UIArrowStepper> m_TierStepper;
    OptionalRef<RectTransform> m_TierVisualRoot;
    OptionalRef<Image> m_TierSlotImage, m_TierSkullImage;
    /// By tier.
    std::vector<OptionalRef<Sprite>> m_TierSlotSprites = std::vector<OptionalRef<Sprite>>(5),
                                     m_TierSkullSprites = std::vector<OptionalRef<Sprite>>(5);
    /// Each one's parent is a dot. More are cloned from the first.
    std::vector<Ref<Image>> m_TierIndicatorActiveImages;
    OptionalRef<Text> m_TierResetTimerText;
    Ref<RectTransform> m_RewardRow;
    Ref<Transform> m_RewardCardParent;
    Prefab<CardViewBase> m_RewardCardTemplate;
    Ref<Button> m_SweepButton, m_EnterButton;
    Ref<ToasterButton> m_SweepToaster, m_EnterToaster;
    OptionalRef<Dravenhold::ShineOnInteractable> m_SweepShiny;
    Ref<Text> m_SweepCostText, m_EnterCostText;

    Color m_NotEnoughCostColor{1, 0.3529412f, 0.2901961f, 1};
    float m_ContentTransitionSpeed = 1.5f;
    LocalizedString m_TierFormat, m_FoundMessageFormat, m_LockedTierFormat, m_SweepCostFormat, m_EnterCostFormat,
        m_SweepFreeLabel, m_EnterFreeLabel, m_SweepLockedLabel, m_EnterLockedLabel, m_TierLimitMessageFormat;

    Ref<DungeonLevel> _dungeon;
    DungeonHubState _state = DungeonHubState::Locked;
    DungeonHubOpenSource _source = DungeonHubOpenSource::Hud;
    bool _isInitialized = false;
    Ref<Sprite> _defaultCreatureSprite;
    int _shownTierIndex = -1;
    /// -1 has the next write happen.
    int64_t _shownResetSeconds = -1;
    std::vector<Ref<CardViewBase>> _rewardCards;
    std::vector<Ref<Image>> _tierIndicatorActiveImages;
    bool _isTransitioning = false;

    OrderedMap<Ref<RectTransform>, Vec3> _homeScales;
    OrderedMap<Ref<RectTransform>, Vec2> _homePositions;
    OrderedMap<Ref<CanvasGroup>, float> _homeAlphas;
    Vec2 _creatureHome;
    bool _creatureHomeCached = false;
    Vec2 _tierVisualHome;
    bool _tierVisualHomeCached = false;
    Sequence _contentSequence;
    Sequence _tierSequence;
    Tween _creatureIdle;
    Tween _resetTimerFade;

public:
    /// With the tier's index.
    Event<Ref<DungeonLevel>, int> EnterClicked, SweepClicked;
};

} // namespace Dungeon::UI

using Dungeon::UI::DungeonDetailPanel;

} // namespace Pelanor
