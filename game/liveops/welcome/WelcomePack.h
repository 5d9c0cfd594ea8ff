#pragma once

#include "game/boot/levelup/ILevelUpAction.h"
#include "game/data/rewards/IRewardData.h"
#include "game/liveops/packs/OfferPopUpUI.h"
#include "game/liveops/packs/PackOfferData.h"
#include "game/liveops/packs/RepeatablePackController.h"

namespace Pelanor {

class BaseRemoteConfigDataInt;
namespace UI::Achievements {
class CardViewBase;
}
using UI::Achievements::CardViewBase;
namespace ObjectiveSystem::Objectives {
class Objective;
} // namespace ObjectiveSystem::Objectives
using ObjectiveSystem::Objectives::Objective;
class SideQuestObjectiveEventSO;

namespace Data {

/// The starter pack, sold once, that opens at a level or when a side quest's step is done.
class WelcomePackOfferData : public IAPPackOfferData {
    ENGINE_TYPE(WelcomePackOfferData, IAPPackOfferData)

public:
    RewardList GetValidRewards() const { return RewardDataHelper::GetValidRewards(Rewards); }
    /// The store has confirmed the purchase.
    void OnPurchased();

private:
    void OnEnable() override;

public:
    RewardList Rewards;
};

} // namespace Data

using Data::WelcomePackOfferData;

/// The preview cards of the welcome pack; the cards left over stay off.
class WelcomePackPopupUI : public Component {
    ENGINE_TYPE(WelcomePackPopupUI, Component)

public:
    /// The rewards fill the cards from the last one; leading cards stay hidden when there are fewer.
    void Initialize(Ref<WelcomePackOfferData> data);

    std::vector<Ref<CardViewBase>> m_ItemsPreview;

private:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void OnAdsRemovedPurchased();

    OptionalRef<WelcomePackOfferData> _data;
};

namespace Controllers {

/// Unlocks the welcome pack and takes a turn after the level-up that reaches its level.
class WelcomePackController : public IAPPackController, public ILevelUpAction {
    ENGINE_TYPE(WelcomePackController, IAPPackController)

public:
    void OnObjectiveCompletedEvent(Objective& objective);
    void OnPlayerLevelledUp(int level);
    void OnAllLevelUpActionCompleted();
    void StartAction() override;
    void OnPopupClosed();
    void OnActionCompleted() { OnLevelUpActionCompleted.Raise(); }

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    /// A moment after the step, and once no screen or lesson holds the taps.
    Routine UnlockAndShowWhenFree();

    OptionalRef<SideQuestObjectiveEventSO> m_SideQuestObjectiveEventSo;
    Ref<BaseRemoteConfigDataInt> m_WelcomeIAPAtXpLevel;

public:
    static inline Ref<WelcomePackController> Instance;
};

} // namespace Controllers

using Controllers::WelcomePackController;

namespace UI {

/// The welcome pack's popup: its cards pop in over a turning glow.
class WelcomePackOfferUI : public IAPPackOfferUI {
    ENGINE_TYPE(WelcomePackOfferUI, IAPPackOfferUI)

public:
    void RegisterOfferCallbacks();
    void RefreshUI();

protected:
    void SetupInternal(Ref<PackOfferData> packData) override;
    void PopUpAnimationSequence() override;

private:
    void Start() override;
    void OnDestroy() override;

    Ref<WelcomePackPopupUI> m_WelcomePackPopupUI;
    Ref<CanvasGroup> m_DimmedScreenCanvasGroup;
    Ref<RectTransform> m_WelcomePackBannerRect, m_GemAndZodeParentRect, m_TimerRect, m_BackGroundGlow, m_BuyButtonRect,
        m_CloseButtonRect, m_ValueMultiplierRect, m_RewardBGRect, m_PopUpRect;
    float m_PopUpRectInitialHeight = 200;
    float m_PopUpRectInitialYPos = 200;
    float m_PopUpRectFinalHeight = 1100;
    float m_PopUpRectFinalYPos = -305;

public:
    OptionalRef<WelcomePackOfferData> Data;

private:
    Sequence _popUpSequence, _rewardPopSequence;
    std::vector<Ref<RectTransform>> _itemsPreview;
};

} // namespace UI

using UI::WelcomePackOfferUI;

} // namespace Pelanor
