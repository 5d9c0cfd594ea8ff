/*
 * Routes a gain of currency to the display that suits it, and books it straight to the account
 * where no display takes it over. The account is credited here only in the branches that call
 * AddToAccount; in the others the amount is passed on to the display. The order of the tests
 * matters, because a currency that fits several branches takes the first.
 */
#include "game/ui/currency/CurrencyController.h"

#include "engine/content/Register.h"
#include "engine/render/Camera.h"
#include "game/chests/rewards/RewardClaimCardView.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/labels/CurrencyParticleDump.h"
#include "game/data/labels/InGameXPCollectionUI.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/items/cards/ItemCollectionEffect.h"

namespace Pelanor {

REGISTER(CurrencyController, m_CurrencyToLabelUI, m_ScrollCurrencyParticleDump);

void CurrencyController::OnCreate()
{
    // A second controller removes its own scene object and leaves Instance pointing at the first.
    if (Instance && Instance != this)
        return Destroy(GetSceneObject());
    Instance = this;
}

void CurrencyController::AddCurrency(Ref<Currency> currency, int64_t amount, Vec3 position, bool isWorldPos,
                                     Ref<RewardClaimCardView> cardView, const Action& onComplete)
{
    if (currency == CurrencyManager::Instance->XpCurrency && InGameXPCollectionUI::Instance) {
        // The burst takes a point of the overlay, whose units are pixels: a point of the world, such as the crab's at a
        // nest, would start the coins from the screen's corner.
        const Ref<Camera> camera = Camera::Main();
        InGameXPCollectionUI::Instance->AddCoinReward(
            amount, isWorldPos && camera ? Vec3(Vec2(camera->WorldToScreenPoint(position)), 0) : position);
    } else if (currency->CurrencyType == CurrencyType::Trinkets) {
        // The icon effect is optional, but the booking below happens with or without it.
        if (ItemCollectionEffect::Instance)
            ItemCollectionEffect::Instance->Show(currency->Icon, position);
        currency->AddToAccount(amount);
    } else if (const Ref<CurrencyLabelUI> label = m_CurrencyToLabelUI.ValueOr(currency)) {
        label->AddCurrency(amount, position, isWorldPos);
    } else {
        currency->AddToAccount(amount);
        IRewardData* reward = cardView ? cardView->RewardData.get() : nullptr;
        // Returning here hands onComplete over to the card's effect; falling through would call it
        // a second time below.
        if (auto* currencyReward = dynamic_cast<CurrencyRewardData*>(reward))
            return currencyReward->RewardGrantEffect(cardView, onComplete);
        // Other kinds of reward get no callback, so onComplete runs without waiting for their
        // effect.
        if (reward)
            reward->RewardGrantEffect(cardView);
    }
    onComplete();
}

void CurrencyController::AddCurrencyParticleDump(Ref<Currency> currency, int64_t amount, Vec3 position, bool isWorldPos)
{
    const Ref<CurrencyLabelUI> label = m_CurrencyToLabelUI.ValueOr(currency);
    // Having a label is not enough here: a currency of another type skips its label, unlike in
    // AddCurrency.
    if (currency->CurrencyType == CurrencyType::Default && label)
        label->AddCurrency(amount, position, isWorldPos);
    else if (currency->CurrencyType == CurrencyType::Scrolls && m_ScrollCurrencyParticleDump)
        m_ScrollCurrencyParticleDump->AddCurrency(amount, position, currency, isWorldPos);
    else
        currency->AddToAccount(amount);
}

void CurrencyController::UseSecondaryCurrencyAnimationPosition(Ref<Currency> currency, bool value,
                                                               Ref<Transform> target)
{
    // A currency without a label has nothing to redirect, so the call does nothing.
    if (const Ref<CurrencyLabelUI> label = m_CurrencyToLabelUI.ValueOr(currency))
        label->SetSecondaryPosition(value, target);
}

} // namespace Pelanor
