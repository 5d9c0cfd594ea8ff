/*
 * Declares the rolling offer's popup and the card it repeats. The popup keeps its cards in a
 * vector ordered by visible position and turns a position into a grid slot with
 * GetSnakeSlotForStep. Even rows run left to right and odd rows are mirrored, so positions 0, 1,
 * 2, 3, 4 land in slots 0, 1, 3, 2, 4 and the step from 1 to 2 goes straight down instead of
 * across. Claiming, shifting and rebuilding are declared as routines, so they can spread over
 * several frames while the popup stays open.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "engine/tween/Ease.h"
#include "framework/ui/UIPanel.h"
#include "game/chests/rewards/RewardProcessType.h"
#include "game/liveops/rolling/RollingRewardData.h"
#include "game/ui/buttons/IButtonInitializedPopup.h"

namespace Engine {
class GridLayout;
class ScrollView;
class SizeFitter;
class Text;
} // namespace Engine

namespace CurvedTextEasy {
class CurvedTextEasy;
}

namespace Pelanor {

class AdButton;
namespace UI::Achievements {
class CardViewBase;
}
using ::CurvedTextEasy::CurvedTextEasy;
using UI::Achievements::CardViewBase;
namespace LiveOpsFeatures::RollingRewardOffer::Core {
class RollingRewardManager;
}
using LiveOpsFeatures::RollingRewardOffer::Core::RollingRewardManager;

namespace LiveOps::RollingReward::UI {

/// One entry of the rolling offer on its card: two rewards, the way to unlock it, and an arrow to the next card.
class RollingRewardCardUI : public Component {
    ENGINE_TYPE(RollingRewardCardUI, Component)

public:
    void Setup(std::shared_ptr<RollingRewardData> reward, bool isMain);
    void Init(std::shared_ptr<IRewardData> reward, std::shared_ptr<IRewardData> reward2, RewardProcessType type);
    void SetClickable(bool isMain);
    void SetReadyToClaim(bool ready);
    void SetButtonClickable(bool isMain);
    void SetArrows(bool up, bool down, bool left, bool right);
    void PlayClaimAnimation();
    void UpdateRewardPreviews();
    Ref<RectTransform> GetRectTransform() const;
    // Hands out a shared pointer, so the entry stays alive for the caller even if the card is set
    // up with another one meanwhile.
    std::shared_ptr<RollingRewardData> Reward() const { return _currentReward; }
    void OnButtonClicked();

private:
    void OnCreate() override;
    void SetTypeIndicator(bool isMain);
    void RefreshAdCountText();
    void SetStateMarks(bool isMain);
    void SetShine(bool isMain);

    Ref<CardViewBase> m_RewardCardView1, m_RewardCardView2;
    Ref<Button> m_FreeButton;
    Ref<AdButton> m_AdButton;
    Ref<Button> m_IAPButton;
    Ref<SceneObject> m_NoAdIndicator, m_PriceIndicator;
    Ref<Text> m_PriceText;
    Ref<SceneObject> m_AdIndicator;
    Ref<Text> m_AdCountText;
    Ref<SceneObject> m_ClaimedIndicator, m_LockedIndicator;
    Ref<SceneObject> m_UpArrow, m_DownArrow, m_LeftArrow, m_RightArrow;
    OptionalRef<RectTransform> m_Container;
    Ref<SceneObject> m_SelectedIndicator;

    std::shared_ptr<RollingRewardData> _currentReward;
    // A card starts with IgnoreGiving until a real type is assigned.
    RewardProcessType _rewardProcessType = RewardProcessType::IgnoreGiving;
    bool _isReadyToClaim = true;
    bool _isMainCard = false;

public:
    std::shared_ptr<IRewardData> RewardData, RewardData2;
};

} // namespace LiveOps::RollingReward::UI

using LiveOps::RollingReward::UI::RollingRewardCardUI;

namespace LiveOps::RollingReward::UI {

/// The rolling offer's popup: the cycle's remaining entries as a snake of cards on a two-column grid.
class RollingSnakeUIManager : public UIPanel, public IButtonInitializedPopup {
    ENGINE_TYPE(RollingSnakeUIManager, UIPanel)

public:
    static constexpr std::string_view TRACKED_OFFER_KEY = "RollingReward_TrackedOfferId";
    static constexpr std::string_view REWARD_SOURCE = "Rolling Offer";

    /// Where the card at that visible position goes: rows alternate direction.
    static int GetSnakeSlotForStep(int step) { return (step / 2) % 2 == 0 ? step : step ^ 1; }
    // Plain increment with no upper bound: for the last card it names a position that has no card,
    // so compare it with the card count before using it.
    static int GetNextStepIndex(int step) { return step + 1; }

    void Initialize(Ref<IPopupButtonContext> context) override;
    // Opening from the button is the same as PlayShow; the returned sequence is dropped, so a
    // caller that must wait for the opening should call PlayShow itself.
    void OpenFromButton() override { PlayShow(); }
    Sequence PlayShow() override;

private:
    void BeforeShow() override;
    void AfterHide() override;

public:
    void PlayHideSequence();
    // Holds one callback: a second call replaces the first. Parties that must not displace each
    // other subscribe to OnPopupClosed instead.
    void SetOnPopupFullyClosed(Action callback) { _onPopupFullyClosed = std::move(callback); }
    /// Developer hooks: the claim animation on the front card, without claiming anything.
    void ClaimFront();
    void TestClaimFront() { ClaimFront(); }
    void TestRefreshLayout() { RefreshLayout(); }

    // A reference to the live vector, not a copy. Adding or removing cards can invalidate
    // iterators into it, so don't keep them across frames.
    const std::vector<Ref<RollingRewardCardUI>>& Cards() const { return rewardItems; }
    // Reports the initialization flag alone; it does not measure or compare card positions.
    bool IsLayoutValid() const { return _hasInitialized; }

private:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    void InitializeRewardsFromManager();
    Ref<RollingRewardCardUI> CreateCard();
    Routine RebuildLayout();
    Routine RebuildDuringOpen();
    Routine RebuildOnTimerReset();
    void MeasureSlotPositions();
    void RepositionItemsToSnakeOrder();
    void RefreshLayout();
    void RefreshArrows(Ref<RollingRewardCardUI> card, int step);
    // The result may be empty, so test it before moving a card; a default point would be mistaken
    // for a real place on the grid.
    std::optional<Vec2> SlotPosition(int step) const;
    // A raw pointer that carries no ownership; keep a shared pointer if the entry is needed after
    // the call.
    void OnRewardClaimed(RollingRewardData* reward);
    Routine ClaimSequence(bool claimForReal);
    Routine ShiftAllItemsForward();
    void SpawnNewAtBottom();
    void OnDurationExpired();
    void OnTimerReset();
    void NotifyPopupClosed();
    void RunFullyClosed();
    void OnCloseClicked();
    static RollingRewardManager* Manager();

    Ref<Transform> contentParent;
    OptionalRef<ScrollView> m_ScrollRect;
    Ref<GridLayout> gridLayoutGroup;
    Ref<SizeFitter> m_ContentSizeFitter;
    std::vector<Ref<RollingRewardCardUI>> rewardItems;
    Prefab<RollingRewardCardUI> m_CardTemplate;
    Ref<Button> closeButton;
    OptionalRef<RectTransform> m_PopUpRect;
    OptionalRef<RectTransform> m_ButtonRect;
    Ref<Text> remainingTimeText;
    OptionalRef<Text> m_SeasonTitleText;
    // Serialized-style defaults in seconds for the claim, shift and spawn motions; the routines
    // span frames, so changing one changes how long the cards are in motion.
    float shrinkDuration = 0.3f;
    float particleWaitDuration = 0.5f;
    float shiftDuration = 0.5f;
    Ease shiftEase = Ease::InOutQuad;
    bool waitForEachItem = true;
    float itemDelay = 0.05f;
    float spawnDuration = 0.4f;
    float spawnOffset = 300;
    Ease spawnEase = Ease::OutBack;

    std::vector<Vec2> snakeSlotPositions;
    // Being a vector<bool>, it gives out proxies rather than bool references, so elements can't be
    // bound to a bool&.
    std::vector<bool> _rewardItemVisibility;
    bool isAnimating = false;
    TimeSpan _tempTimeSpan;
    Sequence _hideSequence;
    Action _onPopupFullyClosed;
    bool _hasInitialized = false;
    bool _didNotifyPopupClosed = false;

public:
    Event<> OnPopupClosed;
};

} // namespace LiveOps::RollingReward::UI

using LiveOps::RollingReward::UI::RollingSnakeUIManager;

} // namespace Pelanor
