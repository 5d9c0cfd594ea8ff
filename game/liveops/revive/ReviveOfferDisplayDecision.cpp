/*
 * Picks one offer for a player who has given up: an area pack, a special pack or the blessing
 * list. Initialize and Cleanup bracket each showing of the owning screen, binding and releasing
 * the purchase events so that a bought pack removes its own card. In between, DecideAndShow
 * chooses by what is available, by chance and by whether a pack has been shown before. That last
 * memory outlives Cleanup, so the guaranteed first pack comes once in this object's life.
 */
#include "game/liveops/revive/ReviveOfferDisplayDecision.h"

#include "framework/utilities/RandomNumber.h"
#include "game/liveops/areapack/AreaPackPopup.h"
#include "game/progression/blessings/BlessingItemListUI.h"
#include "game/progression/blessings/BlessingManager.h"
#include "game/shops/catalogue/ShopPacks.h"
#include "game/shops/sections/PackSections.h"

namespace Pelanor::UI {

void ReviveOfferDisplayDecision::Initialize()
{
    // Repeated calls do nothing until Cleanup clears the flag, which keeps a visible offer from
    // being hidden midway.
    if (_isInitialized)
        return;
    _areaPackPopupManager = FindComponent<AreaPackPopupManager>(Inactive::Include);
    if (m_SpecialPackUI)
        m_SpecialPackUI->Init();
    if (m_ReviveBlessingListUI)
        m_ReviveBlessingListUI->Initialize();
    // Follows the Init of the special pack's view, because binding asks that view for its pack.
    BindSpecialPack();
    Hide();
    _isInitialized = true;
}

Ref<AreaPack> ReviveOfferDisplayDecision::CurrentAreaPack() const
{
    return _areaPackPopupManager ? _areaPackPopupManager->GetLastUnlockedAreaPack() : nullptr;
}

bool ReviveOfferDisplayDecision::HasAreaPackOffer() const { return m_AreaPackUI && CurrentAreaPack(); }

// A purchased special pack no longer counts as an offer, so the choice falls to the area pack or
// the blessings.
bool ReviveOfferDisplayDecision::HasSpecialPackOffer() const
{
    return m_SpecialPackObject && m_SpecialPackUI && m_SpecialPackUI->Pack() && !m_SpecialPackUI->Pack()->IsPurchased();
}

bool ReviveOfferDisplayDecision::DecideAndShow()
{
    if (ShouldShowIapOffer())
        return ShowIapOffer();
    return ShowBlessingOffer();
}

// The first offer is a pack whenever one exists. After that, chance decides only while blessings
// are left to take and the damage one is not active. With the default odds and 3 blessings, none
// active gives a pack half the time, 1 active gives 0.7, and all 3 active always gives a pack.
bool ReviveOfferDisplayDecision::ShouldShowIapOffer()
{
    if (!HasIapOffer())
        return false;
    if (!_hasShownIAPOfferOnce)
        return true;
    const Ref<BlessingManager> blessings = BlessingManager::Instance;
    // Without a manager both counts are 0, the chance is skipped and the pack is shown.
    const int total = blessings ? blessings->GetTotalBlessingCount() : 0;
    const int active = blessings ? blessings->GetActiveBlessingCount() : 0;
    if (m_ReviveBlessingListUI && total > 0 && !HasTakenAttackDamageBlessing() && active < total)
        return RandomNumber::CheckProbability(active == 0 ? m_ZeroActiveBlessingIapProbability
                                                          : m_HasActiveBlessingIapProbability);
    return true;
}

bool ReviveOfferDisplayDecision::HasTakenAttackDamageBlessing() const
{
    return BlessingManager::Instance && BlessingManager::Instance->IsActive(StatBoostType::Damage);
}

// An area pack goes before a special pack when both are available.
bool ReviveOfferDisplayDecision::ShowIapOffer()
{
    _hasShownIAPOfferOnce = true;
    if (const Ref<AreaPack> pack = CurrentAreaPack(); pack && m_AreaPackUI)
        return ShowAreaPackOffer(pack);
    return ShowSpecialPackOffer();
}

bool ReviveOfferDisplayDecision::ShowAreaPackOffer(Ref<AreaPack> pack)
{
    // Lets go of the previous pack first, so one area pack at most is bound and showing it again
    // does not subscribe twice.
    UnbindAreaPack();
    _activeAreaPack = pack;
    pack->OnPackPurchased.Subscribe(this, &ReviveOfferDisplayDecision::OnAreaPackPurchased);
    m_AreaPackUI->Init(pack);
    m_AreaPackUI->SetObjectActive(true);
    return true;
}

bool ReviveOfferDisplayDecision::IsShowingPack() const
{
    // Asks each card for its own active flag, which stays set even if a parent is switched off.
    return (m_SpecialPackObject && m_SpecialPackObject->IsActiveSelf()) ||
           (m_AreaPackUI && m_AreaPackUI->GetSceneObject()->IsActiveSelf());
}

bool ReviveOfferDisplayDecision::ShowSpecialPackOffer()
{
    if (!HasSpecialPackOffer())
        return false;
    m_SpecialPackObject->SetActive(true);
    return true;
}

bool ReviveOfferDisplayDecision::ShowBlessingOffer()
{
    if (!m_ReviveBlessingListUI)
        return false;
    m_ReviveBlessingListUI->Show();
    return true;
}

// Clears all three offers, whichever was up. The area pack also loses its purchase subscription
// here, while the special pack keeps its own until Cleanup.
void ReviveOfferDisplayDecision::Hide()
{
    if (m_ReviveBlessingListUI)
        m_ReviveBlessingListUI->Hide();
    HideAreaPackOffer();
    if (m_SpecialPackObject)
        m_SpecialPackObject->SetActive(false);
}

void ReviveOfferDisplayDecision::HideAreaPackOffer()
{
    UnbindAreaPack();
    if (m_AreaPackUI)
        m_AreaPackUI->SetObjectActive(false);
}

void ReviveOfferDisplayDecision::Cleanup()
{
    Hide();
    UnbindAreaPack();
    UnbindSpecialPack();
    _isInitialized = false;
}

void ReviveOfferDisplayDecision::BindSpecialPack()
{
    // Unsubscribing first keeps a second bind from calling the handler twice per purchase.
    UnbindSpecialPack();
    if (m_SpecialPackUI && m_SpecialPackUI->Pack())
        m_SpecialPackUI->Pack()->OnPackPurchased.Subscribe(this, &ReviveOfferDisplayDecision::OnSpecialPackPurchased);
}

void ReviveOfferDisplayDecision::UnbindSpecialPack()
{
    if (m_SpecialPackUI && m_SpecialPackUI->Pack())
        m_SpecialPackUI->Pack()->OnPackPurchased.Unsubscribe(this, &ReviveOfferDisplayDecision::OnSpecialPackPurchased);
}

void ReviveOfferDisplayDecision::UnbindAreaPack()
{
    if (_activeAreaPack)
        _activeAreaPack->OnPackPurchased.Unsubscribe(this, &ReviveOfferDisplayDecision::OnAreaPackPurchased);
    // Cleared so that a repeated unbind, as in Cleanup after Hide, does nothing.
    _activeAreaPack = nullptr;
}

// Takes away only the card; the revive screen stays open until the player leaves it.
void ReviveOfferDisplayDecision::OnSpecialPackPurchased()
{
    if (m_SpecialPackObject)
        m_SpecialPackObject->SetActive(false);
}

void ReviveOfferDisplayDecision::OnAreaPackPurchased() { HideAreaPackOffer(); }

} // namespace Pelanor::UI
