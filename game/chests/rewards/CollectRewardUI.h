#pragma once

#include "engine/audio/SoundName.h"
#include "framework/ui/UIPanel.h"
#include "game/chests/rewards/RewardProcessType.h"
#include "game/data/rewards/IRewardData.h"

namespace Engine {
class Image;
class ScrollView;
class Text;
} // namespace Engine

namespace Pelanor {

namespace ObjectiveSystem {

/// The panel through which every feature shows and grants its rewards.
class CollectRewardUI : public UIPanel {
    ENGINE_TYPE(CollectRewardUI, UIPanel)

public:
    /// The plain panel; those derived from it keep instances of their own.
    static inline Ref<CollectRewardUI> Instance;

    /// `onGrant` runs at the press on Collect, and `onComplete` once the panel has hidden. A presentation that is still
    /// open is collected first.
    void Init(RewardList rewardData, std::string rewardSource, RewardProcessType rewardProcessType,
              Action onComplete = {}, Action onGrant = {});
    void Init(std::shared_ptr<IRewardData> rewardData, std::string rewardSource, RewardProcessType rewardProcessType,
              Action onComplete = {}, Action onGrant = {});
    static RewardList RewardDataList(std::shared_ptr<IRewardData> rewardData) { return {std::move(rewardData)}; }

protected:
    Sequence PlayShow() override;

private:
    Sequence PlayHide() override;

public:
    /// After `onComplete`.
    Event<> OnUIClosed;

protected:
    void OnCreate() override;

private:
    void AfterShow() override;

protected:
    void AfterHide() override;
    virtual void SetInstance();
    virtual void CollectReward();

    /// Also settles the presentation before, and adds cards until there is one for each reward.
    void SetupRewardData(RewardList rewards, std::string source, Action onComplete, Action onGrant);
    void LoadRewards();
    void DisplayRewardCard(Sequence sequence, const std::vector<Ref<RewardClaimCardView>>& cards,
                           const RewardList& rewards, RewardProcessType processType);
    void OnCollectButtonClick();
    /// What the collect button does, for screens that take the last tap elsewhere: grants, then hides.
    void CollectAndHide();
    void ResetScrollPosition();

    float m_ItemPopDelay = 0;
    Ref<CanvasGroup> m_TitleCanvasGroup;
    Ref<Button> m_CollectButton;
    std::vector<Ref<RewardClaimCardView>> m_RewardCardsUI;
    OptionalRef<ScrollView> m_ScrollRect;
    SoundName m_CardShowFx;

    RewardList _iRewardsData;
    std::string _rewardSource;
    RewardProcessType _rewardProcessType = RewardProcessType::GiveSecretlyAtBeginning;
    int _totalReward = 0;
    Action _onComplete, _onGrant;
    Sequence _presentation;

private:
    enum class Stage { Closed, Uncollected, Collected };

    void Grant();
    void NotifyClosed();
    void SettlePresentation();
    void PlayCardShowAudio();

    Stage _stage = Stage::Closed;
};

/// An icon with a plain amount.
class CollectRewardItem : public Component {
    ENGINE_TYPE(CollectRewardItem, Component)

public:
    void Init(Ref<Sprite> icon, int amount);

private:
    Ref<Image> m_Icon;
    Ref<Text> m_AmountText;
};

} // namespace ObjectiveSystem

using ObjectiveSystem::CollectRewardItem;
using ObjectiveSystem::CollectRewardUI;

} // namespace Pelanor
