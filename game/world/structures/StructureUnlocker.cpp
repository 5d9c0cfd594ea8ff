/*
 * Opens a structure once, keeps that in the save system, and switches scene objects to match. The
 * base unlocker reads its key on creation; `Unlock` later writes it, updates the look and raises
 * the event. The currency version puts a price before that: the trigger zone reports the player,
 * `Update` times the stay, `DropOnce` picks a currency and a batch size, and `Pay` books it and
 * calls `Unlock` when nothing is left to pay. The amounts still owed live in
 * `NeededCurrencyToUnlockRuntime` and are saved per currency, so a half-paid structure resumes
 * where it stopped.
 */
#include "game/world/structures/StructureUnlocker.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/upgrades/StructureInfoSo.h"
#include "game/world/bases/PlayerResourceDrop.h"
#include "game/world/cargo/CargoItemUI.h"
#include "game/world/structures/PlayerTriggerZone.h"

namespace Pelanor {

REGISTER(StructureUnlocker, m_UnlockFromStart, m_EnableOnUnlock, m_DisableOnUnlock, m_EnableWhileLocked,
         m_DisableWhileLocked, m_UnlockParticle, OnUnlocked);
REGISTER(StructureUnlockerWithCurrency, m_NeededCurrencyToUnlock, m_CargoItemUIList, m_ResourceDumpTransform,
         m_ResourceDropInterval, _insideTimerFill, m_InsideStayTime, m_InitialDropValue, m_DropIncreaseFactor,
         GetCargoItems);

Ref<StructureInfoSo> StructureUnlocker::InfoSo() const
{
    if (_structureInfo)
        return _structureInfo;
    // Asked before creation, by the content check or by a neighbour created first.
    const Ref<PlayerInteractionZone> zone = GetComponent<PlayerInteractionZone>();
    return zone ? zone->InfoSo() : nullptr;
}

Ref<SaveSystemBoolKey> StructureUnlocker::SaveKey() const
{
    const Ref<StructureInfoSo> info = InfoSo();
    return info ? info->GetSaveSystemKey<bool>().As<SaveSystemBoolKey>() : nullptr;
}

void StructureUnlocker::Validate(Problems& problems) const
{
    if (InfoSo() && !SaveKey())
        problems.Error("its structure's info has no boolean key");
}

void StructureUnlocker::OnCreate()
{
    _structureInfo = InfoSo();
    // `m_UnlockFromStart` sets the flag but leaves the key unwritten, so without it the structure
    // is locked again unless the key was saved.
    IsUnlocked = SaveKey()->GetValue() || m_UnlockFromStart;
    ApplyLook();
}

void StructureUnlocker::ApplyLook()
{
    const auto show = [](const auto& objects, bool active) {
        for (const Ref<SceneObject> object : objects)
            if (object)
                object->SetActive(active);
    };
    // The lists are applied in this order, so an object that stands in two of them ends in the
    // state the later list gives it.
    show(m_EnableOnUnlock, IsUnlocked);
    show(m_DisableOnUnlock, !IsUnlocked);
    show(m_EnableWhileLocked, !IsUnlocked);
    show(m_DisableWhileLocked, IsUnlocked);
}

void StructureUnlocker::Unlock()
{
    if (IsUnlocked)
        return;
    SaveKey()->SetValue(true);
    // Flag and look are settled before the event, so a listener that asks finds the structure
    // open.
    IsUnlocked = true;
    ApplyLook();
    if (m_UnlockParticle)
        m_UnlockParticle->Play();
    OnUnlocked.Raise();
}

void StructureUnlockerWithCurrency::Validate(Problems& problems) const
{
    StructureUnlocker::Validate(problems);
    if (m_CargoItemUIList.size() < m_NeededCurrencyToUnlock.size())
        problems.Error("it needs {} currencies but has only {} cargo item widgets to show them",
                       m_NeededCurrencyToUnlock.size(), m_CargoItemUIList.size());
}

void StructureUnlockerWithCurrency::OnCreate()
{
    // Each currency starts at its full price, and a saved remainder then replaces it: with a price
    // of 50 and 20 saved, 20 is left to pay; with nothing saved, 50. An open structure returns
    // early and keeps the full prices in the map.
    for (const auto& [currency, price] : m_NeededCurrencyToUnlock)
        NeededCurrencyToUnlockRuntime[currency] = price;
    StructureUnlocker::OnCreate();
    if (IsUnlocked)
        return;
    for (auto& [item, remaining] : NeededCurrencyToUnlockRuntime)
        if (const Ref<Currency> currency = item.As<Currency>())
            remaining = SaveSystem::GetLong(RemainderKey(*currency), remaining);
}

Ref<Currency> StructureUnlockerWithCurrency::CurrencyOf(const Ref<ICollectibleItemData>& item)
{
    if (!CurrencyManager::Instance)
        return nullptr;
    for (const Ref<Currency>& currency : CurrencyManager::Instance->Currencies())
        if (currency && currency.As<ICollectibleItemData>() == item)
            return currency;
    return nullptr;
}

std::string StructureUnlockerWithCurrency::RemainderKey(const Currency& currency) const
{
    // Built from the currency's name, so renaming a currency leaves its saved remainder behind and
    // asks the full price again.
    return SaveKey()->GetKey() + currency.Name();
}

void StructureUnlockerWithCurrency::Start()
{
    _zone = GetComponent<PlayerTriggerZone>();
    _zone->OnPlayerEnter.Subscribe(this, [this](Ref<SceneObject>, Ref<Collider>) { SetPlayerInside(true); });
    _zone->OnPlayerExit.Subscribe(this, [this](Ref<SceneObject>, Ref<Collider>) { SetPlayerInside(false); });
    // The player may not exist yet, so the search waits for the gameplay scene if that is still
    // loading.
    if (LevelController::Instance && LevelController::Instance->IsGameplaySceneLoaded)
        FindResourceDrop();
    else
        LevelController::OnGameplaySceneLoaded.Subscribe(this, [this] {
            LevelController::OnGameplaySceneLoaded.UnsubscribeAll(this);
            FindResourceDrop();
        });
    SetUpWidgets();
}

void StructureUnlockerWithCurrency::FindResourceDrop()
{
    const Ref<PlayerEntity> crab = LevelController::Instance ? LevelController::Instance->PlayerEntity : nullptr;
    _playerResourceDrop = crab ? crab->GetComponentInChildren<PlayerResourceDrop>() : nullptr;
}

void StructureUnlockerWithCurrency::SetUpWidgets()
{
    for (const Ref<CargoItemUI>& widget : m_CargoItemUIList)
        widget->SetObjectActive(false);
    _cargoItemIndex = 0;
    for (const auto& [item, remaining] : NeededCurrencyToUnlockRuntime) {
        if (!InRange(m_CargoItemUIList, _cargoItemIndex))
            break;
        const Ref<CargoItemUI> widget = m_CargoItemUIList[_cargoItemIndex++];
        widget->Initialize(item, NeededCurrencyToUnlockRuntime);
        widget->SetObjectActive(true);
    }
}

void StructureUnlockerWithCurrency::GetCargoItems()
{
    m_CargoItemUIList = GetComponentsInChildren<CargoItemUI>(Inactive::Include);
}

void StructureUnlockerWithCurrency::SetPlayerInside(bool inside)
{
    _playerInsideResourceTrigger = inside;
    // Both entering and leaving start the batches over at the first size.
    _currentDropBatchIndex = 0;
}

void StructureUnlockerWithCurrency::Update()
{
    // Leaving drains the timer at double speed: with a stay time of 1, a full timer is back at 0
    // after half a second outside.
    if (IsUnlocked)
        return;
    // Outside it keeps falling below 0; the first frame back inside lifts it to 0.
    _insideStayTimer = _playerInsideResourceTrigger ? Math::Clamp(_insideStayTimer + Time::Delta(), 0, m_InsideStayTime)
                                                    : _insideStayTimer - 2 * Time::Delta();
    if (_insideTimerFill)
        // Bounded, so that a stay time of 0 fills it instead of dividing by zero.
        _insideTimerFill->SetFillAmount(Math::InverseLerp(0, m_InsideStayTime, _insideStayTimer));

    if (!_playerInsideResourceTrigger || _insideStayTimer < m_InsideStayTime || Time::Now() < _dropIntervalTimer)
        return;
    _dropIntervalTimer = Time::Now() + m_ResourceDropInterval;
    DropOnce();
}

void StructureUnlockerWithCurrency::DropOnce()
{
    if (IsUnlocked)
        return;
    if (!_playerResourceDrop)
        FindResourceDrop();
    const Ref<PlayerResourceDrop> thrower = _playerResourceDrop;
    // Without a thrower nothing is paid, so no money leaves the account without its drop.
    if (!thrower)
        return;
    for (const auto& [item, remaining] : NeededCurrencyToUnlockRuntime) {
        // A currency that is paid off, or that the player has none of, is passed over, so an empty
        // account does not hold up the next one.
        const Ref<Currency> currency = remaining != 0 ? CurrencyOf(item) : nullptr;
        if (!currency || currency->CurrencyInAccount() < 1)
            continue;
        // With a start of 5, a factor of 2 and 50 to pay, the batches are 5, 10, 20 and then 15,
        // the last one cut from 40 to what is left. The cut comes before the conversion, as the
        // power can outgrow a 64-bit integer.
        const double grown =
            std::min(m_InitialDropValue * std::pow(double{m_DropIncreaseFactor}, _currentDropBatchIndex),
                     static_cast<double>(remaining));
        // At least 1, so that a small start value or factor cannot stall the payment. The
        // account's limit comes last, so the batch is covered.
        const int64_t batch = std::min(std::max<int64_t>(Numbers::ToLong(grown), 1), currency->CurrencyInAccount());
        Pay(currency, batch);
        thrower->DropResource(currency, m_ResourceDumpTransform);
        // The index is shared by the currencies, so the next one goes on from the batch size
        // reached.
        ++_currentDropBatchIndex;
        return;
    }
}

void StructureUnlockerWithCurrency::Pay(Ref<Currency> currency, int64_t batch)
{
    currency->DeductFromAccount(batch);
    NeededCurrencyToUnlockRuntime[currency] -= batch;
    bool isPaid = true;
    for (const auto& [item, remaining] : NeededCurrencyToUnlockRuntime) {
        if (const Ref<Currency> needed = item.As<Currency>())
            SaveSystem::SetLong(RemainderKey(*needed), remaining);
        isPaid = isPaid && remaining < 1;
    }
    // The last payment reaches the disk together with the key, or a crash between them would lock it for good.
    if (isPaid)
        Unlock();
    else
        SaveSystem::Save();
}

std::vector<Ref<Currency>> StructureUnlockerWithCurrency::GetCurrenciesInUseForAdOffer() const
{
    std::vector<Ref<Currency>> currencies;
    // Paid-off currencies are listed too, as the map keeps their entries.
    for (const auto& [item, remaining] : NeededCurrencyToUnlockRuntime)
        if (const Ref<Currency> currency = item.As<Currency>())
            currencies.push_back(currency);
    return currencies;
}

bool StructureUnlockerWithCurrency::IsCurrentlyActiveForAdOfferCurrency() const
{
    // Asks for the object's own switch; an inactive parent does not count.
    return !IsUnlocked && GetSceneObject()->IsActiveSelf();
}

} // namespace Pelanor
