/*
 * Shows a currency's icon beside its live balance or an amount set by the caller. Enabling the
 * label draws it and, unless the amount is custom, subscribes to the currency; disabling ends that
 * subscription. The button variant adds the infinite state and a way into the shop.
 */
#include "game/data/labels/CurrencyLabelSimple.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/utilities/Helper.h"
#include "game/boot/audio/AudioManager.h"
#include "game/data/currencies/Currency.h"
#include "game/shops/screen/ShopUI.h"
#include "game/ui/buttons/PopupButtonLoader.h"

namespace Pelanor {

REGISTER(CurrencyLabelSimple, TargetCurrency, m_CurrencyText, m_CurrencyIcon, m_ShowCustomAmount);
REGISTER(CurrencyLabelButton, m_AmountTxt, m_InfinityIcon, m_PlusButton);

void CurrencyLabelSimple::OnEnable()
{
    if (!TargetCurrency)
        return;
    m_CurrencyIcon->SetSprite(TargetCurrency->Icon);
    UpdateVisual();
    if (m_ShowCustomAmount)
        return;
    // Remembers whose event was subscribed to, since the public TargetCurrency can change before
    // OnDisable runs.
    _watched = TargetCurrency;
    _watched->Update.Subscribe(this, &CurrencyLabelSimple::UpdateVisual);
}

void CurrencyLabelSimple::OnDisable()
{
    if (const Ref<Currency> watched = std::exchange(_watched, {}))
        watched->Update.UnsubscribeAll(this);
}

void CurrencyLabelSimple::SetAmount(int64_t amount)
{
    _customAmount = amount;
    UpdateVisual();
}

void CurrencyLabelSimple::SetCurrency(Ref<Currency> currency)
{
    // Lets go of the old currency before the target changes. An inactive label then waits for its
    // own OnEnable to set the icon and subscribe.
    OnDisable();
    TargetCurrency = currency;
    if (IsActiveAndEnabled())
        OnEnable();
}

void CurrencyLabelSimple::UpdateVisual()
{
    const int64_t amount = m_ShowCustomAmount || !TargetCurrency ? _customAmount : TargetCurrency->CurrencyInAccount();
    m_CurrencyText->SetText(Helper::GetRoundUpNumbersAsString(amount));
}

void CurrencyLabelButton::OnCreate() { m_PlusButton->OnClick.Subscribe(this, &CurrencyLabelButton::OnPlusClicked); }

void CurrencyLabelButton::UpdateVisual()
{
    // The base writes the number even for an infinite balance; the lines below then hide it.
    Base::UpdateVisual();
    const bool isInfinite = TargetCurrency && TargetCurrency->HasInfinity();
    m_InfinityIcon->SetActive(isInfinite);
    m_AmountTxt->SetActive(!isInfinite);
    m_PlusButton->GetSceneObject()->SetActive(false);
}

void CurrencyLabelButton::OnPlusClicked()
{
    // The click sound and event follow even when the shop cannot be shown.
    if (PopupButtonLoader::EnsurePopup<ShopUI>() && ShopUI::Instance)
        ShopUI::Instance->ShowPacks(TargetCurrency);
    AudioManager::ButtonClick();
    OnClick.Raise();
}

} // namespace Pelanor
