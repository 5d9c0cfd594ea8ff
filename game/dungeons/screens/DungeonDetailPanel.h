#pragma once

#include "engine/text/LocalizedString.h"
#include "game/dungeons/DungeonManager.h"
#include "game/dungeons/screens/Choreography.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

class CardViewBase;
class ToasterButton;
class UIArrowStepper;

/// The hub's card of one dungeon. It explains what is refused and passes on what is not; it never charges or enters.
class DungeonDetailPanel : public Component {
    ENGINE_TYPE(DungeonDetailPanel, Component)

public:
    void Show(Ref<DungeonLevel> dungeon, DungeonHubState state, DungeonHubOpenSource source);
    void Refresh();
    /// "05:03:09", with at most 99 hours.
    static std::string FormatResetTime(int64_t ticks);

    // Transitions
    /// Fades the content out, has `rebind` change it, and reveals it.
    void PlayContentTransition(Action rebind, Action onComplete);
    /// Adds the creature's appearance to the hub's entry.
    void AppendEntryReveal(Sequence timeline);
    void ResumeCreatureIdle();
    std::vector<Ref<RectTransform>> GetRewardCards() const;

    bool IsTransitioning = false;
    /// With the tier's index.
    Event<Ref<DungeonLevel>, int> EnterClicked, SweepClicked;

private:
    void OnCreate() override;
    void Update() override;
    void OnDisable() override { StopAnimations(); }

    /// Those that only fade.
    std::vector<Ref<RectTransform>> GetStaticContentTargets() const;
    void PlayContentReveal(Action onComplete);
    void PlayTierTransition(int tierIndex);
    void PoseCreature(float height, Vec2 scale, Choreography::Timing timing);
    void SetTransitioning(bool transitioning);
    void StopAnimations();

    void RefreshTier();
    void UpdateTierIndicators(int tierCount, int tier);
    void ShowCost(Text& label, const LocalizedString& format, const LocalizedString& free, int64_t cost,
                  bool isPossible) const;
    std::string FoundMessage() const;
    std::string ResetTime() const;
    bool TryShowClearLimitToast(ToasterButton& toaster) const;
    void OnEnterButtonClicked();
    void OnSweepButtonClicked();

    Ref<Text> m_AreaText, m_NameText, m_MessageText, m_TierResetTimerText, m_SweepCostText, m_EnterCostText;
    Ref<Image> m_CreatureImage, m_CreatureGlow, m_TierSlotImage, m_TierSkullImage;
    Ref<RectTransform> m_TierVisualRoot, m_RewardsHeader;
    float m_ContentTransitionSpeed = 1.5f;
    Ref<UIArrowStepper> m_TierStepper;
    std::vector<Ref<Sprite>> m_TierSlotSprites, m_TierSkullSprites;
    /// Each one's parent is a dot. More are cloned from the first.
    std::vector<Ref<Image>> m_TierIndicatorActiveImages;
    Ref<Transform> m_RewardCardParent;
    Prefab<CardViewBase> m_RewardCardTemplate;
    Ref<Button> m_SweepButton, m_EnterButton;
    Ref<ToasterButton> m_SweepToaster, m_EnterToaster;
    OptionalRef<Component> m_SweepShiny;
    Color m_NotEnoughCostColor{1, 0.3529412f, 0.2901961f, 1};
    LocalizedString m_AreaFormat, m_TierFormat, m_FoundMessageFormat, m_LockedTierFormat, m_SweepCostFormat,
        m_EnterCostFormat, m_SweepFreeLabel, m_EnterFreeLabel, m_SweepLockedLabel, m_EnterLockedLabel,
        m_TierLimitMessageFormat;

    Ref<DungeonLevel> _dungeon;
    DungeonHubState _state = DungeonHubState::Locked;
    DungeonHubOpenSource _source = DungeonHubOpenSource::Hud;
    bool _showsLimit = false;
    int _shownTierIndex = -1;
    Choreography _moves;
    Tween _creatureIdle;
    std::vector<Ref<CardViewBase>> _rewardCards;
};

} // namespace Pelanor
