#pragma once

#include "engine/text/LocalizedString.h"
#include "game/dungeons/DungeonManager.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

class CardViewBase;
class UIArrowStepper;

/// The hub's card of one dungeon. It explains what is refused and passes on what is not; it never charges or enters.
class DungeonDetailPanel : public Component {
    ENGINE_TYPE(DungeonDetailPanel, Component)

public:
    void Show(Ref<DungeonLevel> dungeon, DungeonHubState state, DungeonHubOpenSource source);
    void Refresh();
    /// "05:03:09", with at most 99 hours.
    static std::string FormatResetTime(int64_t ticks);

    /// With the tier's index.
    Event<Ref<DungeonLevel>, int> EnterClicked, SweepClicked;

private:
    void OnCreate() override;
    void Update() override;

    void RefreshTier();
    void UpdateTierIndicators(int tierCount, int tier);
    void ShowCost(Text& label, const LocalizedString& format, const LocalizedString& free, int64_t cost,
                  bool isPossible) const;
    std::string FoundMessage() const;
    std::string ResetTime() const;
    bool TryShowClearLimitToast() const;
    void OnEnterButtonClicked();
    void OnSweepButtonClicked();

    Ref<Text> m_AreaText, m_NameText, m_MessageText, m_TierResetTimerText, m_SweepCostText, m_EnterCostText;
    Ref<Image> m_CreatureImage, m_TierSlotImage, m_TierSkullImage;
    Ref<UIArrowStepper> m_TierStepper;
    std::vector<Ref<Sprite>> m_TierSlotSprites, m_TierSkullSprites;
    /// Each one's parent is a dot. More are cloned from the first.
    std::vector<Ref<Image>> m_TierIndicatorActiveImages;
    Ref<Transform> m_RewardCardParent;
    Prefab<CardViewBase> m_RewardCardTemplate;
    Ref<Button> m_SweepButton, m_EnterButton;
    OptionalRef<Component> m_SweepShiny;
    Color m_NotEnoughCostColor{1, 0.3529412f, 0.2901961f, 1};
    LocalizedString m_AreaFormat, m_TierFormat, m_FoundMessageFormat, m_LockedTierFormat, m_SweepCostFormat,
        m_EnterCostFormat, m_SweepFreeLabel, m_EnterFreeLabel, m_SweepLockedLabel, m_EnterLockedLabel,
        m_TierLimitMessageFormat;

    Ref<DungeonLevel> _dungeon;
    DungeonHubState _state = DungeonHubState::Locked;
    DungeonHubOpenSource _source = DungeonHubOpenSource::Hud;
    bool _showsLimit = false;
    std::vector<Ref<CardViewBase>> _rewardCards;
};

} // namespace Pelanor
