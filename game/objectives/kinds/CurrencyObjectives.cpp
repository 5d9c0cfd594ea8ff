/*
 * Counts how much of one currency the player gathers and reports the total as objective progress.
 * Start lets the base class go first, then runs BeforeTracking, and only then has the tracker
 * listen, either to cargo pickups or to changes in the balance. The prey zone variant clears the
 * currency when it is initialised and credits CurrentValue back in BeforeTracking, so that the
 * account matches the progress already made.
 */
#include "game/objectives/kinds/CurrencyObjectives.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "game/data/currencies/Currency.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/objectives/kinds/KillObjectives.h"
#include "game/objectives/targets/FocusTargets.h"
#include "game/objectives/targets/ObjectiveGameObjectKey.h"
#include "game/objectives/tasks/ObjectiveTasks.h"
#include "game/world/cargo/CargoStorage.h"

namespace Pelanor::ObjectiveSystem::Objectives {

REGISTER(CollectCurrencyObjective, m_Currency, m_ConsiderCurrentAmount, m_CheckType);
REGISTER(CollectCurrencyFromPreyZoneObjective, m_PreyZoneKey);
REGISTER(CurrencyTracker);

std::string CollectCurrencyObjective::Title() const
{
    if (!m_Currency)
        return Base::Title();
    const LocalizedString& title = LocalizationManager::Instance->CommonFields.Collect_X_Currency;
    const std::vector<FormatArg> arguments{m_MaxValue, m_Currency->GetLocalizedName(Numbers::RoundToLong(m_MaxValue))};
    return TitleOr(title.Get(arguments), arguments);
}

Ref<Sprite> CollectCurrencyObjective::GetIcon() const { return m_Currency ? m_Currency->Icon : nullptr; }

void CollectCurrencyObjective::OnInitialize()
{
    Base::OnInitialize();
    EnsureTracker<CurrencyTracker>();
    ChangeableTitle = false;
    // The constructor runs this too, while m_Currency is still unset, so the null check matters
    // there.
    if (m_Currency && m_ConsiderCurrentAmount)
        CurrentValue = static_cast<float>(m_Currency->CurrencyInAccount());
}

void CollectCurrencyObjective::Start()
{
    Base::Start();
    if (!m_Currency)
        return;
    BeforeTracking();
    EnsureTracker<CurrencyTracker>().Setup(m_Currency, m_ConsiderCurrentAmount, m_CheckType);
}

void CollectCurrencyObjective::ClickableAction()
{
    if (!FocusTarget())
        FocusOnClosestEnemy(m_Currency);
}

void CollectCurrencyFromPreyZoneObjective::OnInitialize()
{
    Base::OnInitialize();
    SetShowFocusField(false);
    auto& task = Ensure<DropExtraDroppableItemForPreyZoneTask>(ObjectiveTask);
    if (!Currency())
        return;
    Currency()->ClearCurrency();
    Currency()->SetLimit(static_cast<int64_t>(m_MaxValue));
    task.SetPreyZoneKey(m_PreyZoneKey);
    task.SetExtraDroppableItemSO(Currency());
    Ensure<ObjectiveFocusOnEntity>(m_FocusTarget).m_FocusPreyZoneKey = m_PreyZoneKey;
}

// Given back before the tracker listens: a tracker that counts additions to the balance would count it twice.
void CollectCurrencyFromPreyZoneObjective::BeforeTracking()
{
    // Start returns before this call when no currency is set, so Currency() needs no check here.
    // With 7 saved, the account goes from 0 to 7 unheard, and a later change from 7 to 8 adds 1
    // and makes the total 8.
    Currency()->AddToAccount(static_cast<int64_t>(CurrentValue));
}

void CurrencyTracker::Initialize(Pelanor::Objective& objective)
{
    Base::Initialize(objective);
    _currentlyCollected = SavedCount();
}

void CurrencyTracker::Setup(Ref<Currency> currency, bool considerCurrentAmount,
                            CollectCurrencyObjective::CheckType checkType)
{
    _currency = currency;
    _checkType = checkType;
    if (considerCurrentAmount) {
        // The balance replaces the saved count instead of adding to it: 30 saved and 50 in the
        // account give 50, not 80.
        _currentlyCollected = 0;
        Add(_currency->CurrencyInAccount());
    }
    if (_checkType == CollectCurrencyObjective::CheckType::DirectAddition) {
        // Spending arrives as a negative amount: a balance going from 120 to 90 takes 30 off the
        // progress. The return below keeps pickups from being counted as well.
        _currency->CurrencyInAccountUpdated.Subscribe(
            this, [this](int64_t previous, int64_t current) { Add(current - previous); });
        return;
    }
    CargoStorage::Instance->ItemCollectedEvent.Subscribe(this, [this](Ref<ICollectibleItemData> item, int64_t amount) {
        if (item == _currency)
            Add(amount);
    });
}

void CurrencyTracker::Add(int64_t amount)
{
    _currentlyCollected += amount;
    UpdateProgress(static_cast<float>(_currentlyCollected));
}

} // namespace Pelanor::ObjectiveSystem::Objectives
