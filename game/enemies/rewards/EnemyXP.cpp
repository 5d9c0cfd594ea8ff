/*
 * Adds a dead enemy's experience to the account and, if a position was set at creation, shows the
 * same sum in a pooled pop-up. The sum is worked out before it is paid, as the optional cap
 * compares it with the balance in the account. In a dungeon there is neither pay nor pop-up.
 */
#include "game/enemies/rewards/EnemyXP.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/pools/ObjectPoolLibrary.h"
#include "game/data/stats/StatsManager.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"

namespace Pelanor {

REGISTER(EnemyXP, m_XpPopUpKey, m_XpPopUpPosition, m_EnsureXpNotLevelUp);
REGISTER(EnemyXpUI, m_XpText, m_Rect);

namespace {

// Cuts a gain that would reach the next level. With 100 needed and 90 in the account, 10 remain: a
// gain of 8 passes whole, while 10 or more becomes 5. With 5 or fewer remaining such a gain
// becomes 0. At the top level nothing is cut.
int64_t ShortOfNextLevel(int64_t experience)
{
    constexpr int64_t Margin = 5;
    const UserLevelsData& levels = *PlayerLevelManager::Instance->PlayerLevelsData;
    if (levels.CurrentTier() >= levels.MaxLevel())
        return experience;
    const int64_t remaining = levels.GetDataAtTier(levels.CurrentTier()).m_CumulativeXpAmount -
                              CurrencyManager::Instance->XpCurrency->CurrencyInAccount();
    return experience < remaining ? experience : std::max<int64_t>(0, remaining - Margin);
}

} // namespace

void EnemyXP::OnCreate()
{
    _enemyEntity = GetComponentInParent<EnemyEntity>();
    _hasPosition = static_cast<bool>(m_XpPopUpPosition);
}

void EnemyXP::Start() { _enemyEntity->DeathEvent.Subscribe(this, &EnemyXP::OnDeath); }

void EnemyXP::OnDeath(Ref<Entity> /*entity*/)
{
    if (LevelManager::Instance->IsInDungeon())
        return;
    const int64_t experience = Experience();
    CurrencyManager::Instance->XpCurrency->AddToAccount(experience);
    if (_hasPosition)
        ShowPopUp(experience);
}

int64_t EnemyXP::Experience() const
{
    const float boost = StatsManager::Instance->GetValueAsBoostMultiplier(StatsType::XPBoost);
    const float boosted = std::floor(boost * static_cast<float>(_enemyEntity->m_EnemyData->XP));
    const int experience =
        Numbers::FloorToInt(CurrencyManager::Instance->GetXpMultiplierForArea(_enemyEntity->AreaNumber) * boosted);
    return m_EnsureXpNotLevelUp ? ShortOfNextLevel(experience) : experience;
}

void EnemyXP::ShowPopUp(int64_t experience) const
{
    const auto popUp = ObjectPoolLibrary::Instance->GetPooledItem<EnemyXpUI>(m_XpPopUpKey);
    if (!popUp)
        return;
    popUp->GetTransform()->SetPosition(m_XpPopUpPosition->Position());
    popUp->m_XpText->SetText(fmt::format("+{}{}", experience, LocalizationManager::Instance->CommonFields.Xp.Get()));
    // A pooled pop-up may keep the scale and offset of its last use. Both are reset before
    // activation, so it does not appear at full size before it grows.
    popUp->m_Rect->SetLocalScale(0);
    popUp->m_Rect->SetAnchoredPosition({0, 0});
    popUp->SetObjectActive(true);
    Tween::Scale(popUp->m_Rect, 1, 0.3f).SetEase(Ease::OutSine);
}

} // namespace Pelanor
