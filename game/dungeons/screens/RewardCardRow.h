#pragma once

#include "game/chests/rewards/CardViewBase.h"
#include "game/data/rewards/IRewardData.h"

namespace Pelanor {

/// Shows one card for each reward. Cards are made as needed, and kept for the next time.
inline void ShowRewardCards(std::vector<Ref<CardViewBase>>& cards, const Prefab<CardViewBase>& cardTemplate,
                            Ref<Transform> parent, const RewardList& rewards,
                            const CardViewBase::VisualOptions& options)
{
    while (cards.size() < rewards.size())
        cards.push_back(Instantiate(cardTemplate, parent));
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i]->SetObjectActive(i < rewards.size());
        if (i < rewards.size())
            cards[i]->Setup(rewards[i], options);
    }
}

} // namespace Pelanor
