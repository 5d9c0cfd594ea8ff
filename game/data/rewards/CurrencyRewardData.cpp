/*
 * Grants an amount of a currency, or an endless supply, and sends the claim card to the button
 * that fits the currency. Granting, text and Copy all ask the virtual GetRewardAmount, so the
 * level-based subclass changes the amount by overriding that one method.
 */
#include "game/data/rewards/CurrencyRewardData.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/chests/rewards/RewardClaimCardView.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/ui/bottombar/BottomBarRefHolder.h"

namespace Pelanor {

REGISTER(CurrencyRewardData, m_Currency, m_GiveInfinity, m_Amount);
REGISTER(CurrencyMultipliableRewardData, m_Multiplier, m_MinAmount, m_HasMaxXpLevel, m_MaxXpLevel, DemoXPLevel,
         DemoAmount);

namespace {

bool IsNamed(Ref<Currency> currency, Ref<Currency> other)
{
    // Compares names, not references, so two assets with the same name match. A missing currency
    // matches nothing, not even another missing one.
    return currency && other && currency->Name() == other->Name();
}

Ref<RectTransform> ButtonFor(Ref<Currency> currency, const BottomBarRefHolder& bar)
{
    // The type decides first, then the two ticket names; everything else, a missing currency
    // included, goes to the inventory button.
    if (currency && currency->CurrencyType == CurrencyType::ChestKey)
        return bar.ShopButton();
    if (IsNamed(currency, CurrencyManager::Instance->ResearchTicketCurrency))
        return bar.ResearchButton();
    return IsNamed(currency, CurrencyManager::Instance->DungeonTicketCurrency) ? bar.DungeonHubButton()
                                                                               : bar.InventoryButton();
}

} // namespace

std::shared_ptr<CurrencyRewardData> CurrencyRewardData::Copy(const CurrencyRewardData* original)
{
    if (!original)
        return {};
    // Copies only the base part, so a level-based reward becomes a plain one. Its amount is frozen
    // on the next line: if the original computes 250 now, the copy stays at 250 when the player
    // levels up.
    auto copy = std::make_shared<CurrencyRewardData>(*original);
    copy->m_Amount = original->GetRewardAmount();
    return copy;
}

// Both saturate: a stacked or multiplied reward must not wrap to a negative amount.
void CurrencyRewardData::AddAmount(int64_t amount) { m_Amount = Numbers::SaturatingAdd(m_Amount, amount); }

void CurrencyRewardData::MultiplyAmount(int factor) { m_Amount = Numbers::SaturatingMultiply(m_Amount, factor); }

void CurrencyRewardData::SetIcon(Ref<Sprite> icon)
{
    // The currency's own icon is not stored as an override; without one, GetRewardIcon reads the
    // currency's icon on each call.
    if (!m_Currency || m_Currency->Icon != icon)
        _icon = icon;
}

void CurrencyRewardData::GiveReward()
{
    if (m_GiveInfinity)
        m_Currency->SetAsInfinity();
    else
        m_Currency->AddToAccount(GetRewardAmount());
}

Ref<Sprite> CurrencyRewardData::GetRewardIcon() const
{
    if (_icon || !m_Currency)
        return _icon;
    return m_Currency->Icon;
}

std::string CurrencyRewardData::GetRewardText() const
{
    return fmt::format("+{} {}", GetRewardAmount(), GetLocalizedName());
}

std::string CurrencyRewardData::GetName() const { return m_Currency->CurrencyName; }

std::string CurrencyRewardData::GetLocalizedName() const { return m_Currency->GetLocalizedName(); }

void CurrencyRewardData::RewardGrantEffect(Ref<RewardClaimCardView> card, const Action& onComplete)
{
    // With no card or bar to animate, onComplete runs at once, so a caller waiting for it still
    // goes on.
    if (card && BottomBarRefHolder::Instance)
        card->SendRewardCard(ButtonFor(m_Currency, *BottomBarRefHolder::Instance), onComplete);
    else
        onComplete();
}

int64_t CurrencyMultipliableRewardData::GetRewardAmount() const
{
    // Computed on each call from the current level, without m_Amount. With a cap of 25, level 40
    // counts as 25 and level 10 stays 10.
    const int level = PlayerLevelManager::Instance->CurrentPlayerXPLevel();
    return CurrencyManager::Instance->CurrencyRewardMultiplier()->GetAmount(
        m_Currency, m_HasMaxXpLevel ? std::min(level, m_MaxXpLevel) : level, m_Multiplier, m_MinAmount);
}

} // namespace Pelanor
