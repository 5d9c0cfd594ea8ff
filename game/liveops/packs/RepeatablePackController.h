#pragma once

#include "game/Prelude.h"

namespace Dravenhold {
class UIElement;
}

namespace Pelanor {

namespace UI {
class OfferPopUpUI;
}
using UI::OfferPopUpUI;
namespace Data {
class PackOfferData;
}
using Data::PackOfferData;

namespace Controllers {

/// Unlocks a pack offer and keeps its HUD button and popup in step with its clock.
class RepeatablePackController : public Component {
    ENGINE_TYPE(RepeatablePackController, Component)

public:
    Ref<Pelanor::PackOfferData> PackOfferData() const { return m_PackOfferData; }
    Ref<OfferPopUpUI> OfferPopUI() const { return m_OfferPopUI; }

    /// Writes the unlocked flag; no popup.
    void Unlock();
    virtual bool CanShowOfferButton() { return true; }
    /// Unlocks and opens the popup, unless it was unlocked already.
    virtual void UnlockAndShow();
    void HideOfferButton();
    void SyncOfferVisibilityState();

protected:
    void OnCreate() override;

    Ref<Pelanor::PackOfferData> m_PackOfferData;
    Ref<OfferPopUpUI> m_OfferPopUI;
    /// The popup's own HUD button; both must name the same one.
    OptionalRef<Dravenhold::UIElement> m_OpenButtonElement;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

/// The controller of a pack that is bought once: once bought, its popup and button go.
class IAPPackController : public RepeatablePackController {
    ENGINE_TYPE(IAPPackController, RepeatablePackController)

public:
    void UnlockAndShow() override;

protected:
    bool _hasHiddenUnavailableOffer = false;

private:
    void Update() override;
};

} // namespace Controllers

using Controllers::IAPPackController;
using Controllers::RepeatablePackController;

} // namespace Pelanor
