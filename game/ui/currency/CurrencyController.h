#pragma once

#include "game/Prelude.h"
#include "game/data/labels/CurrencyLabelUI.h"

namespace Pelanor {

class CurrencyParticleDump;
namespace ObjectiveSystem {
class RewardClaimCardView;
}
using ObjectiveSystem::RewardClaimCardView;

/// The one way to gain a currency that is seen flying in: it both books the amount and shows it.
class CurrencyController : public Component {
    ENGINE_TYPE(CurrencyController, Component)

public:
    static inline Ref<CurrencyController> Instance;

    /// Calls back at once, unless the card itself flies off; then when it has arrived.
    void AddCurrency(Ref<Currency> currency, int64_t amount, Vec3 position, bool isWorldPos = true,
                     Ref<RewardClaimCardView> cardView = {}, const Action& onComplete = {});
    /// Only coins fly; a currency that has none is just booked.
    void AddCurrencyParticleDump(Ref<Currency> currency, int64_t amount, Vec3 position, bool isWorldPos = true);
    /// While on, that currency's coins fly to `target` instead of its label.
    void UseSecondaryCurrencyAnimationPosition(Ref<Currency> currency, bool value, Ref<Transform> target = {});

private:
    void OnCreate() override;

    CurrencyToLabelUI m_CurrencyToLabelUI;
    OptionalRef<CurrencyParticleDump> m_ScrollCurrencyParticleDump;
};

} // namespace Pelanor
