/*
 * Declares the helper that PlayerReviveUI holds by value and drives through Initialize,
 * DecideAndShow and Cleanup, in that order for each death. Its views are optional, and a missing
 * one simply removes that offer from the choice.
 */
#pragma once

#include "game/Prelude.h"

namespace Pelanor {

class AreaPack;
namespace UI {
class AreaPackPopupManager;
}
using UI::AreaPackPopupManager;
class AreaPackUI;
class BlessingItemListUI;
class SpecialPackUI;

namespace UI {

/// What the revive screen offers once the player gives up: a store pack or the blessings, or nothing.
class ReviveOfferDisplayDecision : public Lifetime {
public:
    void Initialize();
    /// Whether it showed anything.
    bool DecideAndShow();
    void Hide();
    void Cleanup();

    Ref<AreaPack> CurrentAreaPack() const;
    bool HasAreaPackOffer() const;
    bool HasSpecialPackOffer() const;
    bool HasBlessingOffer() const { return static_cast<bool>(m_ReviveBlessingListUI); }
    // Either kind of store pack is enough; which of them is shown is settled later, in
    // ShowIapOffer.
    bool HasIapOffer() const { return HasAreaPackOffer() || HasSpecialPackOffer(); }

    // Chances from 0 to 1 of a pack over the blessings, used only after the first pack has been
    // shown.
    float m_ZeroActiveBlessingIapProbability = 0.5f;
    float m_HasActiveBlessingIapProbability = 0.7f;
    OptionalRef<SceneObject> m_SpecialPackObject;
    OptionalRef<SpecialPackUI> m_SpecialPackUI;
    OptionalRef<AreaPackUI> m_AreaPackUI;
    OptionalRef<BlessingItemListUI> m_ReviveBlessingListUI;

    FIELDS(m_ZeroActiveBlessingIapProbability, m_HasActiveBlessingIapProbability, m_SpecialPackObject, m_SpecialPackUI,
           m_AreaPackUI, m_ReviveBlessingListUI)

    /// Whether a store pack is what it shows now.
    bool IsShowingPack() const;

private:
    bool ShouldShowIapOffer();
    bool HasTakenAttackDamageBlessing() const;
    bool ShowIapOffer();
    bool ShowAreaPackOffer(Ref<AreaPack> pack);
    bool ShowSpecialPackOffer();
    bool ShowBlessingOffer();
    void HideAreaPackOffer();
    void BindSpecialPack();
    void UnbindSpecialPack();
    void UnbindAreaPack();
    void OnSpecialPackPurchased();
    void OnAreaPackPurchased();

    OptionalRef<AreaPackPopupManager> _areaPackPopupManager;
    // The area pack whose purchase is being listened to; null whenever none is bound.
    OptionalRef<AreaPack> _activeAreaPack;

    bool _isInitialized = false;
    // Cleanup leaves this set, unlike _isInitialized.
    bool _hasShownIAPOfferOnce = false;
};

} // namespace UI

using UI::ReviveOfferDisplayDecision;

} // namespace Pelanor
