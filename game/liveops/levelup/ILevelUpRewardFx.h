#pragma once

#include "game/Prelude.h"
#include "game/data/rewards/IRewardData.h"

namespace Pelanor {

namespace UI::Achievements {
class CardViewBase;
}
using UI::Achievements::CardViewBase;

/// Plays the celebration of the level-up screen.
struct ILevelUpRewardFx {
    virtual ~ILevelUpRewardFx() = default;

    virtual void StartLevelUpAnimation(int level, int mainScore, int gain) = 0;
    virtual void StartRewardRevealAnimation(const std::vector<Ref<CardViewBase>>& cards, const RewardList& rewards) = 0;
    virtual void ResetUIElements() = 0;

    /// The score has been counted up.
    Event<> OnStateUpgradeCompleted;
};

} // namespace Pelanor
