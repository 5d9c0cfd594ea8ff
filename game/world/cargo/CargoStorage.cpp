/*
 * Keeps what the crab has picked up until it is banked, lost or handed to a delivery bot. A pickup
 * leaves its mark twice: as an amount per kind in a map, which is what banking pays out, and, if
 * it takes space, as a record in `_droppables`, from which the used space is counted. Methods that
 * take goods out must keep both in step and tell the bar. Quest goods have a map of their own and
 * are credited on pickup, so banking passes them by. Loading comes before any saving, and
 * `_isLoaded` enforces that.
 */
#include "game/world/cargo/CargoStorage.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "framework/utilities/Helper.h"
#include "framework/utilities/VibrationController.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/levels/LevelManager.h"
#include "game/characters/feedback/ZodeFeedbacks.h"
#include "game/characters/pickups/BaseCollectible.h"
#include "game/characters/pickups/ICollectibleProvider.h"
#include "game/characters/player/PlayerData.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/collectibles/CollectibleItemDataManager.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/stats/StatsManager.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/tutorials/TutorialManager.h"
#include "game/ui/currency/CurrencyController.h"
#include "game/world/cargo/CargoCapacityUI.h"
#include "game/world/cargo/CurrencyDataSaveHelper.h"

namespace Pelanor {

REGISTER(CargoStorage, m_ZodeFeedbacks, m_CargoCapacityUI, m_PlayerEntity, m_CollectionSfx);

namespace {

// Gives null for a name that the manager does not resolve; the callers test for that.
Ref<ICollectibleItemData> FindItem(const std::string& name)
{
    return CollectibleItemDataManager::Instance->GetCollectibleItemData(name);
}

} // namespace

void CargoStorage::OnCreate()
{
    // The first instance stays. A later one removes its own scene object and leaves `Instance`
    // alone.
    if (Instance)
        return Destroy(GetSceneObject());
    Instance = this;
}

void CargoStorage::Start()
{
    // Must be known before `LoadData`, which restores nothing in a dungeon.
    _isDungeonCargo = LevelManager::Instance->IsInDungeon();
    LoadData();
    LevelManager::Instance->OnChapterUnloadingStarted.Subscribe(this, &CargoStorage::SaveData);
}

void CargoStorage::OnDestroy()
{
    if (LevelManager::Instance)
        LevelManager::Instance->OnChapterUnloadingStarted.Unsubscribe(this, &CargoStorage::SaveData);
}

void CargoStorage::OnApplicationFocused(bool focused)
{
    // A system may end an app in the background without further notice, so this can be the last
    // chance to save.
    if (!focused)
        SaveData();
}

// Read afresh on each call, so a raised capacity counts at once.
int64_t CargoStorage::StorageCapacity() const { return m_PlayerEntity->m_PlayerRuntimeData->m_StorageCapacity; }

float CargoStorage::StorageProgression() const
{
    const int64_t capacity = StorageCapacity();
    // A hold without capacity would fill the bar with a division by zero.
    return capacity > 0 ? static_cast<float>(_currentStorage) / static_cast<float>(capacity) : 0;
}

// Filling

void CargoStorage::CollectCollectible(Ref<BaseCollectible> collectible, bool autoCollect)
{
    // A pickup can be reported again while it is still flying in; without this test it would be
    // credited twice.
    if (collectible->IsCollected)
        return;
    const bool plain = autoCollect || _isDungeonCargo;
    // Only goods that take space outside a dungeon are stowed. The rest get no droppable record,
    // so they use no space and a delivery bot cannot take them.
    if (!plain && collectible->CargoSpace > 0)
        return Stow(collectible);

    AddItemInCollection(*collectible, plain ? collectible->Value : GetBoostedCurrencyValue(*collectible));
    collectible->SetAsCollected();
    CollectCollectibleTween(collectible);
}

void CargoStorage::Stow(Ref<BaseCollectible> collectible)
{
    // With a capacity of 50 and 45 in use, the room is 5, so a pickup of size 8 is split for 5.
    // With no room at all the pickup stays uncollected and the refusal is announced.
    const int64_t room = StorageCapacity() - _currentStorage;
    if (room < 1)
        return CargoFullCheckEvent.Raise();
    if (collectible->CargoSpace > room)
        collectible = collectible->GetNewCollectibleBySplittingForCargoStorage(room);
    // The split may yield nothing, and then the hold is left as it was.
    if (!collectible)
        return;

    const int64_t amount = GetBoostedCurrencyValue(*collectible);
    collectible->SetAsCollected();
    _droppables.emplace_back(collectible->CollectibleItemData(), collectible->CargoSpace, amount);
    _currentStorage += collectible->CargoSpace;
    // Listeners to this event find the new record and the used space, but not yet the amount in
    // the map. `ItemCollectedEvent`, raised by the next call, comes after all three.
    if (_currentStorage == StorageCapacity())
        CargoFullEvent.Raise();
    AddItemInCollection(*collectible, amount);
    CollectCollectibleTween(collectible);
}

void CargoStorage::CollectEverythingLeft()
{
    for (const Ref<BaseCollectible>& pickup : FindComponents<BaseCollectible>())
        if (!pickup->IsCollected)
            pickup->Collect();
}

int64_t CargoStorage::GetBoostedCurrencyValue(const BaseCollectible& collectible) const
{
    const Ref<Currency> currency = collectible.CollectibleItemData().As<Currency>();
    if (!currency)
        return collectible.Value;
    // The boosts are percentages and are added before they are applied. A value of 100 with 50 for
    // loot and 25 for meat gives 100 * 1.75 = 175, not 100 * 1.5 * 1.25. Goods that are not a
    // currency keep their plain value.
    double boost = StatsManager::Instance->GetStatValue(StatsType::LootBoost);
    if (currency->Name() == CurrencyManager::Instance->MeatCurrency->Name())
        boost += StatsManager::Instance->GetStatValue(StatsType::MeatBoost);
    return Numbers::ToLong(static_cast<double>(collectible.Value) * (boost / 100 + 1));
}

void CargoStorage::AddItemInCollection(const BaseCollectible& collectible, int64_t amount)
{
    const Ref<ICollectibleItemData> item = collectible.CollectibleItemData();
    // Nothing is entered or announced in this case, but the callers still mark the pickup as
    // collected and let it fly in.
    if (amount < 1 || !item)
        return;
    AddToEntry(CollectibleItemDataToAmount, item, amount);

    const Ref<Currency> currency = item.As<Currency>();
    if (const Ref<ICollectibleProvider> source = collectible.CollectibleProvider; currency && source) {
        // Gains are tallied by source for the analytics sent at banking, enemies apart from other
        // providers. The amount is the one credited, with any boost included.
        SourceTally& tally = source.As<EnemyEntity>() ? _enemyToCurrencyDictionary : _sourceToCurrencyDictionary;
        tally[source->CollectibleProviderName()][currency] += amount;
    }
    ItemCollectedEvent.Raise(item, amount);
}

void CargoStorage::AddToEntry(Pelanor::CollectibleItemDataToAmount& amounts, Ref<ICollectibleItemData> item,
                              int64_t amount)
{
    // A row watches the map itself, so only a new kind has to be reported to the bar. That is also
    // why `amounts` must be one of the member maps and not a local one.
    const auto [entry, isNew] = amounts.try_emplace(item, 0);
    entry->second = Numbers::SaturatingAdd(entry->second, amount);
    if (isNew)
        m_CargoCapacityUI->AddCargoItem(item, amounts);
}

// Only for show: the goods are in the hold before the flight starts. The pickup is released on
// arrival, so each path has to end in `OnCollectibleArrived`.
void CargoStorage::CollectCollectibleTween(Ref<BaseCollectible> collectible)
{
    const Ref<Transform> pickup = collectible->GetTransform();
    const auto flyIn = [this, collectible, pickup](float seconds) {
        Helper::DoMoveDynamic(pickup, GetTransform(), seconds)
            .SetEase(Ease::InQuint)
            .OnComplete(this, [this, collectible] { OnCollectibleArrived(collectible); });
    };
    if (!collectible->IsSpecial)
        return flyIn(0.25f);

    // A rare find first hops away, to be seen.
    const Vec3 away = Math::Normalize(pickup->Position() - GetTransform()->Position());
    // The upward part is added after normalizing. A pickup level with the hold and off along x
    // hops 2 units outward and 2 up.
    Tween::Move(pickup, pickup->Position() + 2.0f * (away + Vec3(0, 1, 0)), 0.3f)
        .SetEase(Ease::OutQuad)
        .OnComplete(this, [collectible, flyIn] {
            collectible->ToggleTrailRenderer(true);
            flyIn(0.45f);
        });
}

void CargoStorage::OnCollectibleArrived(Ref<BaseCollectible> collectible)
{
    // Read before the release, so that nothing is asked of the pickup afterwards.
    const Ref<Currency> currency = collectible->CollectibleItemData().As<Currency>();
    AudioManager::Play(m_CollectionSfx);
    VibrationController::PlayLightTrigger();
    collectible->Release();
    if (currency)
        m_ZodeFeedbacks->PlayCurrencyParticle(currency);
}

void CargoStorage::AddQuestCurrency(Ref<QuestCurrency> questCurrency, int64_t amount)
{
    // Cuts the gain to what the account can still take. With a maximum of 10, 8 in the account and
    // 5 offered, 2 are added; a full account takes nothing and no event is raised.
    amount = std::min(amount, questCurrency->MaxAmount - questCurrency->CurrencyInAccount());
    if (amount < 1)
        return;
    questCurrency->AddToAccount(amount);
    AddToEntry(QuestItemDataToAmount, questCurrency, amount);
    ItemCollectedEvent.Raise(questCurrency, amount);
}

bool CargoStorage::HasQuestItem(Ref<QuestCurrency> questCurrency) const
{
    return QuestItemDataToAmount.contains(questCurrency);
}

// Emptying

void CargoStorage::RemoveQuestItem(Ref<QuestCurrency> questCurrency)
{
    // Takes the goods off display only; what was credited to the account stays there.
    if (QuestItemDataToAmount.erase(questCurrency))
        m_CargoCapacityUI->RemoveCargoItem(questCurrency);
}

void CargoStorage::RemoveCollectible(Ref<BaseCollectible> collectible)
{
    RemoveCollectibleData(collectible->CollectibleItemData());
}

void CargoStorage::RemoveCollectibleData(Ref<ICollectibleItemData> item)
{
    // A kind without an entry ends the call here, before its records are looked at.
    if (!CollectibleItemDataToAmount.erase(item))
        return;
    m_CargoCapacityUI->RemoveCargoItem(item);
    std::erase_if(_droppables,
                  [item](const DroppableItemCargoData& record) { return record.CollectibleData() == item; });
    // The used space follows the records, or space that nothing holds would stay taken until banking.
    RecountStorage();
}

void CargoStorage::CollectAllCurrency()
{
    // Raised first, so listeners see the full cargo before any balance changes.
    CargoClearEvent.Raise(CollectibleItemDataToAmount);

    // A copy: whoever hears of the new balance may change the hold.
    const Pelanor::CollectibleItemDataToAmount carried = CollectibleItemDataToAmount;
    for (const auto& [item, amount] : carried) {
        // Other goods are not paid out; their entries and rows wait for `ClearStorage`. The
        // currency entries stay as well, so a second call before the clearing would pay them
        // again.
        if (const Ref<Currency> currency = item.As<Currency>()) {
            CurrencyController::Instance->AddCurrency(currency, amount, GetTransform()->Position());
            m_CargoCapacityUI->RemoveCargoItem(item);
        }
    }

    const int level = PlayerLevelManager::Instance->CurrentPlayerXPLevel();
    const int objective = ObjectiveManager::Instance ? ObjectiveManager::Instance->CurrentObjectiveNumber() : 0;
    for (SourceTally* tally : {&_enemyToCurrencyDictionary, &_sourceToCurrencyDictionary})
        for (auto& [source, amounts] : *tally) {
            for (const auto& [currency, amount] : amounts)
                AnalyticsController::SendResourceGainEvent(currency, amount, source, level, objective);
            // Emptied once sent, so the next banking reports only new gains. The source names
            // remain as keys.
            amounts.clear();
        }
}

void CargoStorage::ClearStorage(bool includePersistantTillBase)
{
    // Set before the event, so that listeners already see an empty hold although the entries and
    // records are still there.
    _currentStorage = 0;
    if (includePersistantTillBase)
        CargoEmptiedEvent.Raise();

    const PersistentLevel highest =
        includePersistantTillBase ? PersistentLevel::PersistantTillBase : PersistentLevel::Losable;
    // The comparison relies on the order of the enum's values. Quest goods are not touched.
    CollectibleItemDataToAmount.EraseIf(
        [highest](const auto& entry) { return entry.first->GetPersistentLevel() <= highest; });
    // All records go, even those of a kind whose entry outlasts a clearing with `false`. Such an
    // entry takes up no space from then on.
    _droppables.clear();
    RecountStorage();
    // Rows are rebuilt from what is left, since a row of an erased kind would go on watching the
    // map.
    InitUI();
}

void CargoStorage::CollectAllCurrencyAndClearStorage()
{
    // Paying reads the entries that the clearing erases, so these two calls cannot change places.
    CollectAllCurrency();
    ClearStorage(true);
    // Or a crash would bring the paid cargo back.
    SaveData();
}

std::vector<DroppableItemCargoData> CargoStorage::DropItemsBySize(int64_t sizeToRemove)
{
    std::vector<DroppableItemCargoData> handedOver;
    int64_t removed = 0;
    if (!_droppables.empty() && sizeToRemove >= 1) {
        std::vector<int> setAside;
        // Removing a kind removes its records, so that waits until the walk is over; its records are passed by.
        std::vector<Ref<ICollectibleItemData>> usedUp;
        // New records are added at the back, so the walk starts there. Each record is asked only
        // for what is still wanted: with 10 requested and 7 given by the newest, the next one is
        // asked for 3.
        for (int i = Count(_droppables) - 1; i >= 0 && removed < sizeToRemove; --i) {
            DroppableItemCargoData& record = _droppables[i];
            if (!record.CanTakeCargoSpace(sizeToRemove - removed)) {
                setAside.push_back(i);
                continue;
            }
            const Ref<ICollectibleItemData> item = record.CollectibleData();
            // The entry of this kind has nothing left to give, and its remaining records go with
            // it after the walk.
            if (Contains(usedUp, item))
                continue;
            int64_t space = 0;
            const int64_t amount = record.TakeByCargoSpace(sizeToRemove - removed, space);
            if (amount < 1)
                continue;
            handedOver.emplace_back(item, space, amount);
            _currentStorage -= space;
            removed += space;
            if (int64_t* carried = CollectibleItemDataToAmount.Find(item)) {
                // Carrying 12 and giving 5 leaves 7. Carrying 5 and giving 5 uses the kind up,
                // since an entry of zero would keep its row on the bar.
                if (*carried - amount < 1)
                    usedUp.push_back(item);
                else
                    *carried -= amount;
            }
        }
        // Newest first, so the earlier indices stay valid.
        for (const int index : setAside)
            _droppables.erase(_droppables.begin() + index);
        // Runs after the erasing by index, because it removes records too and would shift those
        // indices.
        for (const Ref<ICollectibleItemData>& item : usedUp)
            RemoveCollectibleData(item);
    }
    // Counted from the records, as after removing a kind: a record whose share of the amount rounds to nothing still
    // gives up its space, which would otherwise stay taken by nothing until banking.
    RecountStorage();
    // Raised even when nothing was handed over, and only after the counts are right again.
    CargoTakenByDeliverBotEvent.Raise();
    return handedOver;
}

void CargoStorage::CleanDroppableList()
{
    // Records without space add nothing to the sum, so no recount is needed here.
    std::erase_if(_droppables, [](const DroppableItemCargoData& record) { return record.CargoSpace() == 0; });
}

// `_currentStorage` is a kept sum, and the records decide it. Code that changes records must call
// this or, like `Stow`, adjust the sum itself.
void CargoStorage::RecountStorage()
{
    _currentStorage = 0;
    for (const DroppableItemCargoData& record : _droppables)
        _currentStorage = Numbers::SaturatingAdd(_currentStorage, record.CargoSpace());
}

void CargoStorage::InitUI()
{
    m_CargoCapacityUI->ClearAllCargoItem();
    // Quest goods come second, so they are the first to go without a row when the bar runs out of
    // them.
    for (const Pelanor::CollectibleItemDataToAmount* amounts : {&CollectibleItemDataToAmount, &QuestItemDataToAmount})
        for (const auto& [item, amount] : *amounts)
            m_CargoCapacityUI->AddCargoItem(item, *amounts);
}

// Saving

void CargoStorage::LoadData()
{
    // Emptied first, so that loading again cannot double the records.
    CollectibleItemDataToAmount.clear();
    QuestItemDataToAmount.clear();
    _droppables.clear();
    if (!_isDungeonCargo && TutorialManager::IsDone())
        if (const std::optional<CurrencyDataHolder> saved = CurrencyDataSaveHelper::LoadCurrencyData())
            Restore(*saved);
    // Set even if nothing was restored, since an empty hold is then a true state that may be
    // saved.
    _isLoaded = true;
    RecountStorage();
    InitUI();
}

// Fills the maps and records directly, without rows or events, so `RecountStorage` and `InitUI`
// have to follow. Names that no longer resolve are skipped, and if a name occurs twice the last
// amount counts.
void CargoStorage::Restore(const CurrencyDataHolder& saved)
{
    for (const CollectibleItemSaveData& entry : saved.CollectibleItemToAmount)
        if (const Ref<ICollectibleItemData> item = FindItem(entry.Name))
            CollectibleItemDataToAmount[item] = entry.Amount;

    for (const CollectibleItemSaveData& entry : saved.QuestCollectibleItemToAmount) {
        if (const Ref<ICollectibleItemData> item = FindItem(entry.Name))
            QuestItemDataToAmount[item] = entry.Amount;
        else
            Log::Error("CollectibleItemData is null for {}", entry.Name);
    }

    for (const DroppableItemCargoSaveData& record : saved.DroppableItemToAmount)
        if (const Ref<ICollectibleItemData> item = FindItem(record.Name))
            _droppables.emplace_back(item, record.CargoSpace, record.Amount);
}

// Called on several occasions, often in a row, and writes the whole hold each time. A dungeon's
// goods are kept out, so they do not replace the cargo saved outside it.
void CargoStorage::SaveData()
{
    // Before the first frame the hold is empty only because it has not been read yet.
    if (_isLoaded && !_isDungeonCargo)
        CurrencyDataSaveHelper::SaveCurrencyData(CollectibleItemDataToAmount, QuestItemDataToAmount, _droppables,
                                                 _currentStorage);
}

} // namespace Pelanor
