#include "game/liveops/revive/ReviveOfferDisplayDecision.h"

#include "framework/utilities/RandomNumber.h"
#include "game/progression/blessings/BlessingItemListUI.h"
#include "game/progression/blessings/BlessingManager.h"

namespace Pelanor {

void ReviveOfferDisplayDecision::Initialize()
{
    if (_isInitialized)
        return;
    Hide();
    _isInitialized = true;
}

bool ReviveOfferDisplayDecision::DecideAndShow()
{
    if (ShouldShowIapOffer())
        return ShowIapOffer();
    return ShowBlessingOffer();
}

bool ReviveOfferDisplayDecision::HasIapOffer() const { return false; }

bool ReviveOfferDisplayDecision::ShouldShowIapOffer()
{
    if (!HasIapOffer())
        return false;
    if (!_hasShownIAPOfferOnce)
        return true;
    const Ref<BlessingManager> blessings = BlessingManager::Instance;
    const int total = blessings ? blessings->GetTotalBlessingCount() : 0;
    const bool damageTaken = blessings && blessings->IsActive(StatBoostType::Damage);
    const int active = blessings ? blessings->GetActiveBlessingCount() : 0;
    if (m_ReviveBlessingListUI && total > 0 && !damageTaken && active < total)
        return RandomNumber::CheckProbability(active == 0 ? m_ZeroActiveBlessingIapProbability
                                                          : m_HasActiveBlessingIapProbability);
    return true;
}

bool ReviveOfferDisplayDecision::ShowIapOffer()
{
    _hasShownIAPOfferOnce = true;
    return false;
}

bool ReviveOfferDisplayDecision::ShowBlessingOffer()
{
    if (!m_ReviveBlessingListUI)
        return false;
    m_ReviveBlessingListUI->Show();
    return true;
}

void ReviveOfferDisplayDecision::Hide()
{
    if (m_ReviveBlessingListUI)
        m_ReviveBlessingListUI->Hide();
}

void ReviveOfferDisplayDecision::Cleanup()
{
    Hide();
    _isInitialized = false;
}

} // namespace Pelanor
