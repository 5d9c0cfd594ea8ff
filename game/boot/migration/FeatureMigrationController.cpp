/*
 * Grants what two features owe an older save, a boss resummon unlock with its currency and dungeon
 * tickets, without opening a window. Start enrolls the component with StartingPopupManager, whose
 * ShowPopup or ShowButton call leads to Migrate. The same two checks decide whether it is
 * available and what Migrate does.
 */
#include "game/boot/migration/FeatureMigrationController.h"

#include "engine/content/Register.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/popups/StartingPopupManager.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/dungeons/DungeonManager.h"
#include "game/world/bosses/BossResummonManager.h"

namespace Pelanor {
namespace {

// Null gives 0, and an account above its soft maximum gives a negative number (7 held of 5 gives
// -2), so callers test for more than 0.
int64_t MissingToSoftMax(Ref<Currency> currency)
{
    return currency ? currency->SoftMaxAmount - currency->CurrencyInAccount() : 0;
}

} // namespace

REGISTER(FeatureMigrationController);

void FeatureMigrationController::Start()
{
    if (StartingPopupManager::Instance)
        StartingPopupManager::Instance->RegisterPopup(this);
}

void FeatureMigrationController::ShowPopup()
{
    Migrate();
    // Raised within ShowPopup itself, so a listener must subscribe before calling it.
    OnPopupClosed.Raise();
}

bool FeatureMigrationController::NeedsBossResummonUnlock()
{
    return !BossResummonManager::Instance->IsUnlocked() && BossResummonManager::Instance->IsUnlockObjectivePassed();
}

bool FeatureMigrationController::NeedsDungeonTicketTopUp()
{
    return MissingToSoftMax(CurrencyManager::Instance->DungeonTicketCurrency) > 0 &&
           !DungeonManager::Instance->IsHubUnlocked() && DungeonManager::Instance->IsHubUnlockObjectivePassed();
}

void FeatureMigrationController::Migrate()
{
    // Asked before Unlock, which changes the state the check reads; the answer is needed again for
    // the save below.
    const bool unlocksResummon = NeedsBossResummonUnlock();
    if (unlocksResummon) {
        TopUpToSoftMax(CurrencyManager::Instance->ResummonCurrency);
        BossResummonManager::Instance->Unlock();
    }
    // Kept for the same reason: after the top-up nothing is missing and the check would say no.
    const bool topsUpTickets = NeedsDungeonTicketTopUp();
    if (topsUpTickets)
        TopUpToSoftMax(CurrencyManager::Instance->DungeonTicketCurrency);
    if (unlocksResummon || topsUpTickets)
        SaveSystem::Save();
}

void FeatureMigrationController::TopUpToSoftMax(Ref<Currency> currency)
{
    // Adds only the gap: 3 held of 5 adds 2, while a full account or a null currency adds nothing.
    if (const int64_t missing = MissingToSoftMax(currency); missing > 0)
        currency->AddToAccount(missing);
}

} // namespace Pelanor
