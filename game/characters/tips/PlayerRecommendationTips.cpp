#include "game/characters/tips/PlayerRecommendationTips.h"

#include "engine/content/Register.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/progression/upgrades/PlayerUpgradeUI.h"
#include "game/ui/popups/NonBlockingMsg.h"
#include "game/ui/popups/PopupControls.h"
#include "game/world/zones/PreyZone.h"

namespace Pelanor {

namespace {

void OpenUpgrades()
{
    if (PlayerUpgradeUI::Instance)
        PlayerUpgradeUI::Instance->PlayShow();
}

} // namespace

REGISTER(PlayerRecommendationTips, m_StatsToRecommend, m_ShowDeathTipsUI, m_ShowAtDeath, m_ShowTillPlayerLevel,
         m_ShowDelay);

void PlayerRecommendationTips::Start()
{
    _preyZone = GetComponent<PreyZone>();
    LevelController::Instance->PlayerEntity->DeathEvent.Subscribe(this, &Self::OnPlayerDeath);
}

void PlayerRecommendationTips::OnPlayerDeath()
{
    if (_hasShown || !PlayerUpgradeUI::Instance || !PlayerUpgradeUI::Instance->IsUnlocked())
        return;

    ++_deathCount;
    const Ref<Entity> killer = LevelController::Instance->PlayerEntity->LastReceivedDamageFromEntity;
    if (!killer || !Contains(_preyZone->Entities(), killer))
        return;

    AddRecommendedStats();
    const int level = PlayerLevelManager::Instance->CurrentPlayerXPLevel();
    if (!m_ShowDeathTipsUI || level > m_ShowTillPlayerLevel || _deathCount < m_ShowAtDeath)
        return;
    _hasShown = true;
    StartRoutine(ShowWhenFree());
}

// The revive offer opens at the same death: over it, the tip would cover its buttons. So it waits for the crab to be
// back on its legs.
Routine PlayerRecommendationTips::ShowWhenFree()
{
    co_await RealSeconds(m_ShowDelay);
    co_await Until([] {
        const Ref<PlayerEntity> crab = LevelController::Instance ? LevelController::Instance->PlayerEntity : nullptr;
        return crab && !crab->IsDead && MayOfferPopup();
    });
    ShowTip();
}

void PlayerRecommendationTips::AddRecommendedStats()
{
    for (const UpgradeStatWithLevel& entry : m_StatsToRecommend)
        entry.Stat->SetRecommendedLevel(entry.Level);
}

void PlayerRecommendationTips::ShowTip() const
{
    // The stats' names and the word between them in the player's language: an English "and" between English labels
    // read as a broken sentence anywhere else.
    const LocalizationFields& texts = LocalizationManager::Instance->CommonFields;
    std::string stats;
    for (const UpgradeStatWithLevel& entry : m_StatsToRecommend) {
        const std::string name =
            fmt::format("<color=yellow>\"{}\"</color>", entry.Stat->LocalizedLabel.GetOr(entry.Stat->Label));
        stats = stats.empty() ? name : texts.AndPair.Get(stats, name);
    }
    if (!stats.empty())
        stats += ' ';

    NonBlockingMsg::ShowMsg(texts.UpgradeZodeTip.Get(stats), texts.Tips.Get(), {Owner::Process(), OpenUpgrades},
                            texts.Upgrade.Get());
}

} // namespace Pelanor
