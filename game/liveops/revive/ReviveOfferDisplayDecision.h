#pragma once

#include "game/Prelude.h"

namespace Pelanor {

class BlessingItemListUI;

/// What the revive screen offers once the player gives up: a store pack or the blessings, or nothing.
class ReviveOfferDisplayDecision : public Lifetime {
public:
    void Initialize();
    /// Whether it showed anything.
    bool DecideAndShow();
    void Hide();
    void Cleanup();

    bool HasIapOffer() const;
    bool HasBlessingOffer() const { return static_cast<bool>(m_ReviveBlessingListUI); }
    bool ShouldShowIapOffer();

    float m_ZeroActiveBlessingIapProbability = 0.5f;
    float m_HasActiveBlessingIapProbability = 0.7f;
    OptionalRef<BlessingItemListUI> m_ReviveBlessingListUI;

    FIELDS(m_ZeroActiveBlessingIapProbability, m_HasActiveBlessingIapProbability, m_ReviveBlessingListUI)

private:
    bool ShowIapOffer();
    bool ShowBlessingOffer();

    bool _isInitialized = false;
    bool _hasShownIAPOfferOnce = false;
};

} // namespace Pelanor
