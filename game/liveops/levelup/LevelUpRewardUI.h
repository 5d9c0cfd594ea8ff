/*
 * Declares the panel that celebrates a level-up and the state that carries one run from
 * StartAction to the claim.
 */
#pragma once

#include "engine/audio/SoundName.h"
#include "engine/text/LocalizedString.h"
#include "framework/ui/UIPanel.h"
#include "game/boot/levelup/ILevelUpAction.h"
#include "game/liveops/levelup/ILevelUpRewardFx.h"

namespace Engine {
class Text;
}

namespace CurvedTextEasy {
class CurvedTextEasy;
}

namespace Pelanor {

using ::CurvedTextEasy::CurvedTextEasy;
namespace LevelUpReward {
class LevelUpRewardDataContainer;
struct LevelUpRewardData;
} // namespace LevelUpReward
using LevelUpReward::LevelUpRewardData;
using LevelUpReward::LevelUpRewardDataContainer;

namespace LevelUpReward {

/// The first thing after a level-up: it grants the level's stat bonus, celebrates, and offers the rewards once, or five
/// times over for an ad.
class LevelUpRewardUI : public UIPanel, public ILevelUpAction {
    ENGINE_TYPE(LevelUpRewardUI, UIPanel)

public:
    static constexpr std::string_view REWARD_SOURCE = "Level Up Reward";

    void StartAction() override;
    void OnStateUpgradeCompleted();
    void OnClaimButtonClicked();
    void OnClaim5xButtonClicked();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void BeforeShow() override;
    void BeforeHide() override;

    void SetupEventListeners();
    void InitializeData();
    void ApplyLevelBasedStatRewardGroup();
    void ResetRewardItems();
    void InitializeRewardItems();
    void PrepareLocalizedLevelUpTitle();
    void GiveRewards(RewardList rewards);

    OptionalRef<LevelUpRewardDataContainer> m_LevelUpRewardDataContainer;
    LocalizedString m_LocalizedLevelUpTitle;
    Ref<Text> m_LevelUpRewardTitle;
    std::vector<Ref<CardViewBase>> m_RewardItems;
    Ref<Button> m_ClaimButton, m_Claim5XButton;
    Ref<ILevelUpRewardFx> m_LevelUpRewardFx;
    float m_SFXDelay = 0.2f;
    SoundName m_LevelUpSFX;

    // Overall score after the stat bonus. The animation starts at m_MainState - m_UpgradeAmount,
    // so 150 and 30 start it at 120.
    int m_MainState = 0;
    int m_UpgradeAmount = 0;
    int _level = 0;
    // Shares its reward objects with the data container, so change copies, not these.
    RewardList _rewards;
    // Looked up once in OnCreate; it may be empty, and the title is then set without a curve.
    OptionalRef<CurvedTextEasy> _curvedTitle;
    // Set by the first claim and cleared in InitializeData, so a panel used for several level-ups
    // pays once for each.
    bool _isClaimed = false;
};

} // namespace LevelUpReward

using LevelUpReward::LevelUpRewardUI;

} // namespace Pelanor
