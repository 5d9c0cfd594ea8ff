/*
 * Lends the player a pack's weapon for a limited time and then offers the pack for sale. A trigger
 * waits for the player to enter the base and asks the controller to show the try-out panel; the
 * panel's buttons lead through an ad or a free mode to StartWeaponTryOut, which swaps the weapon
 * in and locks the slot until the timer ends. The timer's end restores the old weapon and raises
 * an event on which the pack's offer controller schedules its popup. A loan running when a chapter
 * unloads is stored as a handoff, and the next controller resumes it one frame after its start.
 */
#include "game/liveops/tryout/WeaponTryOut.h"

#include "engine/content/Register.h"
#include "engine/core/Time.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/items/screen/PlayerInventoryUI.h"
#include "game/items/slots/EquipSlotsPanel.h"
#include "game/liveops/packs/OfferPopUpUI.h"
#include "game/liveops/packs/WeaponPack.h"
#include "game/liveops/tryout/WeaponTryOutScreens.h"
#include "game/objectives/sidequests/BaseSideQuest.h"
#include "game/shops/ads/AdManager.h"
#include "game/ui/popups/PopupControls.h"
#include "game/ui/unlock/UnlockFeatureUI.h"
#include "game/world/bases/PlayerBaseOperations.h"

namespace Pelanor::Controllers {

using Entry = WeaponTryOutController::WeaponTryOutEntry;

REGISTER(WeaponTryOutController, m_Entries);
REGISTER(WeaponTryOutTrigger, m_WeaponTryOutController, m_WeaponPackOfferData, m_UseQuestToUnlockTryOut,
         m_RequiredMission, m_ShowOnlyBelowPlayerXPLevel, m_ShowFromPlayerXPLevel, m_DelayBeforeShowingPanel);
REGISTER(WeaponPackOfferController, m_DelayBeforeShowing);

// Saving, lending, locking and restoring all go through this one slot, which is why two loans
// can't run side by side. The inventory panel's view of it is taken to be its first element.
constexpr int Slot = ItemEquipmentSystem::RIGHT_WEAPON_SLOT_INDEX;

float WeaponTryOutController::ActiveTryOutHandoff::GetRemainingTime() const
{
    // Time spent loading counts against the loan. With 40 s left at real time 100, the answer at
    // 103 is 37, and at 150 it is clamped from -10 to 0.
    return std::max(0.f, _remainingTime - (static_cast<float>(Time::Real()) - _capturedAtRealtime));
}

// Set-up

void WeaponTryOutController::OnCreate()
{
    // A second controller removes its own object and returns before subscribing to anything. Its
    // OnDestroy then leaves Instance alone, because Instance still names the first one.
    if (Instance && Instance != this)
        return Destroy(GetSceneObject());
    Instance = this;
    for (Entry& entry : m_Entries) {
        if (!entry.m_WeaponPackOfferData)
            continue;
        // These handlers capture a reference to the element in m_Entries, and GetEntry hands out
        // pointers to the same elements. The list must not grow, shrink or be reordered after this
        // point.
        entry.GetButtonHandler = {this, [this, &entry] { OnGetButtonClicked(entry); }};
        entry.NoThanksHandler = {this, [this, &entry] { OnNoThanksClicked(entry); }};
        entry.TimerEndHandler = {this, [this, &entry] { OnTimerEnd(entry); }};
        if (entry.m_WeaponTryOutPanel) {
            entry.m_WeaponTryOutPanel->OnGetButtonClicked.Subscribe(entry.GetButtonHandler);
            entry.m_WeaponTryOutPanel->OnNoThanksClicked.Subscribe(entry.NoThanksHandler);
        } else {
            Log::Error("Entry does not has any tryout panel");
        }
        if (entry.m_WeaponTryoutTimerUI)
            entry.m_WeaponTryoutTimerUI->OnTimerEnd.Subscribe(entry.TimerEndHandler);
    }
    LevelManager::Instance->OnChapterUnloadingStarted.Subscribe(this,
                                                                &WeaponTryOutController::OnChapterUnloadingStarted);
}

void WeaponTryOutController::Start() { StartBound(ResumeAfterOneFrame()); }

Routine WeaponTryOutController::ResumeAfterOneFrame()
{
    // Fetched before the handoffs are taken up, because resuming a loan locks and refreshes the
    // slot's view. Without an inventory screen the panel stays unset and the view helpers do
    // nothing.
    if (const Ref<PlayerInventoryUI> inventory = PlayerInventoryUI::Instance())
        _equipSlotsPanel = inventory->m_EquipSlotsPanel;
    co_await NextFrame();
    ContinueActiveTryOutsIfNeeded();
    // The flag is set before the event is raised. An offer controller that starts earlier hears
    // the event, and one that starts later finds the flag already true.
    IsHandoffReady = true;
    HandoffReady.Raise();
}

void WeaponTryOutController::OnDestroy()
{
    // A stale instance would hand the next scene's triggers entries that are gone.
    if (Instance == this)
        Instance = nullptr;
}

Entry* WeaponTryOutController::GetEntry(Ref<WeaponPackOfferData> pack)
{
    return pack ? GetEntry(pack->Name()) : nullptr;
}

Entry* WeaponTryOutController::GetEntry(std::string_view packName)
{
    // The lookup goes by name because a handoff carries the pack's name across the chapter switch,
    // not a pointer to an entry. An empty name matches nothing, and of two entries with the same
    // pack the first is returned.
    if (packName.empty())
        return nullptr;
    for (Entry& entry : m_Entries)
        if (entry.m_WeaponPackOfferData && entry.m_WeaponPackOfferData->Name() == packName)
            return &entry;
    return nullptr;
}

bool WeaponTryOutController::IsAnyTryOutBusy() const
{
    return std::ranges::any_of(m_Entries, [](const Entry& entry) {
        // The offer that is closing only to come back free is still on offer: another opening then would sit under it.
        return entry.IsTryOutActive || (entry.m_WeaponTryOutPanel && (entry.m_WeaponTryOutPanel->IsVisible() ||
                                                                      entry.m_WeaponTryOutPanel->IsReopening()));
    });
}

// The offer

void WeaponTryOutController::ShowTryOutPopup(Entry* entry)
{
    // The pack is asked again here although the trigger has already asked, and once more on both
    // panel buttons, since its answer may change while a delay or the panel is running.
    if (!entry || !entry->m_WeaponPackOfferData || !entry->m_WeaponPackOfferData->CanShowTryOut())
        return;
    const std::shared_ptr<ItemRewardData> weapon = entry->m_WeaponPackOfferData->GetWeaponReward();
    if (!weapon || IsAnyTryOutBusy())
        return;
    // An offer opens in ad mode with the ad duration, even if the same entry was left in free mode
    // by an earlier one.
    entry->IsAdMode = true;
    entry->CurrentDuration = entry->m_WeaponPackOfferData->AdDuration.TimeSpan().TotalSeconds();
    if (entry->m_WeaponTryOutPanel)
        entry->m_WeaponTryOutPanel->ShowPopup(weapon, entry->CurrentDuration);
}

// One button serves both modes. In free mode it starts the loan at once; in ad mode it shows an ad
// first and the loan starts from the ad's success callback. With no ad ready the panel falls back
// to the free offer, so the player still has a way to the weapon.
void WeaponTryOutController::OnGetButtonClicked(Entry& entry)
{
    if (!entry.m_WeaponPackOfferData || !entry.m_WeaponPackOfferData->CanShowTryOut())
        return;
    if (!entry.IsAdMode)
        return StartWeaponTryOut(entry);
    if (!AdManager::Instance->IsRewardedAdAvailable()) {
        Log::Info("no ad");
        return OnNoThanksClicked(entry);
    }
    AdManager::Instance->ShowRewardedAd(RVAdID::RV_WEAPON_TRYOUT, {this, [this, &entry] { OnAdSuccess(entry); }},
                                        {this, &WeaponTryOutController::OnAdClosed});
}

void WeaponTryOutController::OnAdSuccess(Entry& entry) { StartWeaponTryOut(entry); }

// Declining the ad does not end the offer: it switches the entry to free mode and its own
// duration. The new duration is stored on the entry too, because StartTimer reads it from there.
void WeaponTryOutController::OnNoThanksClicked(Entry& entry)
{
    if (!entry.m_WeaponPackOfferData || !entry.m_WeaponPackOfferData->CanShowTryOut())
        return;
    entry.IsAdMode = false;
    entry.CurrentDuration = entry.m_WeaponPackOfferData->FreeDuration.TimeSpan().TotalSeconds();
    if (entry.m_WeaponTryOutPanel)
        entry.m_WeaponTryOutPanel->SwitchToFreeMode(entry.CurrentDuration);
}

// Lending

void WeaponTryOutController::StartWeaponTryOut(Entry& entry)
{
    // An ad that ends while the chapter unloads would lend a weapon that no handoff carries.
    if (_isUnloading || entry.IsTryOutActive || !entry.m_WeaponPackOfferData ||
        !entry.m_WeaponPackOfferData->CanShowTryOut())
        return;
    // Another entry's loan blocks this one. Otherwise the weapon saved below would be that entry's
    // lent one, and the player's own would be lost from the slot.
    if (std::ranges::any_of(m_Entries, [](const Entry& other) { return other.IsTryOutActive; }))
        return;
    // Must come before equipping: afterwards the slot holds the lent weapon, and that would be
    // recorded as the one to give back.
    SaveCurrentWeapons(entry);
    EquipTryOutWeapon(entry);
    entry.IsTryOutActive = true;
    // Marked complete when the loan starts, not when it ends, so a trigger created later finds it
    // done even if this loan never reaches its end.
    if (entry.m_WeaponPackOfferData->TryOutCompleteKey)
        entry.m_WeaponPackOfferData->TryOutCompleteKey->SetValue(true);
    entry.m_WeaponPackOfferData->SetAsUnlocked(true);
    // Raised after IsTryOutActive is set, so a listener that asks CanShowOfferButton already gets
    // false.
    entry.RaiseTryOutStarted();
    StartTimer(entry);
    LockWeaponSlot();
}

void WeaponTryOutController::SaveCurrentWeapons(Entry& entry)
{
    // May be null when the slot is empty; the restore then takes the lent weapon off and equips
    // nothing in its place.
    entry.SavedRightWeapon = PlayerEquipment().EquipSlots.at(Slot).EquippedItemRuntimeData;
}

void WeaponTryOutController::EquipTryOutWeapon(Entry& entry)
{
    const std::shared_ptr<ItemRewardData> weapon = entry.m_WeaponPackOfferData->GetWeaponReward();
    entry.TryOutRuntimeData = ItemFactory::CreateItemRuntimeData(weapon->m_ItemData, weapon->Level(), weapon->Rarity());
    // The lent item is neither added to the inventory nor saved with the equipment, and the slot
    // is left out of saves. The record on disk therefore keeps naming the player's own weapon
    // during the loan.
    EquipWeaponToSlot(entry.TryOutRuntimeData, false, false, true);
}

void WeaponTryOutController::EquipWeaponToSlot(const OwnedItem& weapon, bool addToInventory, bool saveEquipment,
                                               bool ignoreSaveAtSlot)
{
    if (!weapon)
        return;
    if (addToInventory)
        ItemInventory::Instance->AddItem(weapon);
    // Set before equipping, so a save set off by the change already skips this slot. The exclusion
    // lasts until RestoreOriginalWeapons lifts it.
    if (ignoreSaveAtSlot)
        PlayerEquipment().IgnoreSaveAtSlot(Slot, true);
    PlayerEquipment().EquipItem(weapon, &PlayerEquipment().EquipSlots.at(Slot));
    if (saveEquipment)
        PlayerEquipment().SaveEquippedItems();
    RefreshFirstSlotView();
}

// An empty remaining means a fresh loan: the timer starts full and the panel is hidden. A value
// means a resumed one: with a duration of 60 and 25 remaining, the timer is given both numbers,
// and the panel is left alone because nothing was on offer.
void WeaponTryOutController::StartTimer(Entry& entry, std::optional<double> remaining)
{
    const std::shared_ptr<ItemRewardData> weapon = entry.m_WeaponPackOfferData->GetWeaponReward();
    const Ref<Sprite> icon = weapon && weapon->m_ItemData ? weapon->GetRewardIcon() : Ref<Sprite>();
    if (entry.m_WeaponTryoutTimerUI)
        entry.m_WeaponTryoutTimerUI->StartTimer(entry.CurrentDuration, remaining.value_or(entry.CurrentDuration), icon);
    if (entry.m_WeaponTryOutPanel && !remaining)
        entry.m_WeaponTryOutPanel->HidePopup();
}

void WeaponTryOutController::LockWeaponSlot()
{
    PlayerEquipment().SetForceLock(Slot, true);
    if (_equipSlotsPanel && !_equipSlotsPanel->m_EquipSlots.empty())
        _equipSlotsPanel->m_EquipSlots[0]->SetVisualAsUnlocked(false);
}

void WeaponTryOutController::UnlockWeaponSlot()
{
    // The forced lock is lifted first, since the view is then set from the slot's own IsUnlocked
    // rather than simply to unlocked.
    PlayerEquipment().SetForceLock(Slot, false);
    if (_equipSlotsPanel && !_equipSlotsPanel->m_EquipSlots.empty())
        _equipSlotsPanel->m_EquipSlots[0]->SetVisualAsUnlocked(PlayerEquipment().EquipSlots.at(Slot).IsUnlocked());
}

void WeaponTryOutController::RefreshFirstSlotView()
{
    if (_equipSlotsPanel && !_equipSlotsPanel->m_EquipSlots.empty())
        _equipSlotsPanel->m_EquipSlots[0]->RefreshUI();
}

void WeaponTryOutController::RestoreOriginalWeapons(const Entry& entry)
{
    // The usual end of a loan takes both items from the entry; a failed handoff has no usable
    // entry and passes them directly to the other overload.
    RestoreOriginalWeapons(entry.SavedRightWeapon, entry.TryOutRuntimeData);
}

void WeaponTryOutController::RestoreOriginalWeapons(const OwnedItem& saved, const OwnedItem& lent)
{
    // The lent weapon comes off before the saved one goes on, because both use the same slot.
    ItemEquipmentSystem& equipment = PlayerEquipment();
    if (equipment.EquipSlots.at(Slot).EquippedItemRuntimeData)
        equipment.UnequipItem(lent, &equipment.EquipSlots.at(Slot));
    // A weapon merged or dismantled meanwhile is no longer the player's to get back.
    const std::vector<OwnedItem>& owned = ItemInventory::Instance->m_AvailableItems;
    // Also skipped when the saved weapon is already equipped, so that one item does not end up in
    // two slots.
    if (saved && !equipment.IsItemEquipped(saved) && std::ranges::find(owned, saved) != owned.end())
        equipment.EquipItem(saved, &equipment.EquipSlots.at(Slot));
    equipment.IgnoreSaveAtSlot(Slot, false);
    // Slot 0 counts again, so the record is written from what is equipped now.
    equipment.SaveEquippedItems();
    RefreshFirstSlotView();
}

void WeaponTryOutController::OnTimerEnd(Entry& entry)
{
    // With nothing lent there is nothing to give back, and the pack's clock must not restart.
    if (!entry.IsTryOutActive)
        return;
    // The reverse of the start: there the weapon is equipped and then the slot locked, here the
    // slot is opened and then the weapon swapped, so both swaps happen on an unlocked slot.
    UnlockWeaponSlot();
    RestoreOriginalWeapons(entry);
    entry.IsTryOutActive = false;
    if (entry.m_WeaponPackOfferData) {
        // The repeat period counts from the end of the loan. The pack is refreshed before the
        // event below, because OnTryOutTimerEnd asks it whether the offer may be shown.
        entry.m_WeaponPackOfferData->ResetRepeatTimer(Clock::UtcNow().ticks);
        entry.m_WeaponPackOfferData->RefreshValue();
    }
    entry.RaiseTimerEnd();
}

// Chapter switches

void WeaponTryOutController::OnChapterUnloadingStarted()
{
    // Set before the entries are collected: from here on StartWeaponTryOut refuses, so no loan can
    // begin that the list below would miss.
    _isUnloading = true;
    std::vector<ActiveTryOutHandoff>& handoffs = ActiveTryOutHandoffs;
    // Drops leftovers from an earlier switch, which would otherwise be resumed alongside the
    // current loan.
    handoffs.clear();
    for (const Entry& entry : m_Entries) {
        if (!entry.IsTryOutActive || !entry.m_WeaponPackOfferData)
            continue;
        const Ref<WeaponTryoutTimerUI> timer = entry.m_WeaponTryoutTimerUI;
        // Without a running timer there is no current time to read, so the full duration is
        // carried over.
        const float remaining =
            timer && timer->IsTimerActive() ? timer->CurrentTime() : static_cast<float>(entry.CurrentDuration);
        handoffs.emplace_back(entry.m_WeaponPackOfferData->Name(), entry.SavedRightWeapon, entry.TryOutRuntimeData,
                              entry.CurrentDuration, remaining, static_cast<float>(Time::Real()));
    }
}

void WeaponTryOutController::ContinueActiveTryOutsIfNeeded()
{
    std::vector<ActiveTryOutHandoff>& handoffs = ActiveTryOutHandoffs;
    while (!handoffs.empty()) {
        // A copy, not a reference, because pop_back destroys the element. Removing it before any
        // branch means a handoff is handled once, whether it resumes, has expired or fails.
        const ActiveTryOutHandoff handoff = handoffs.back();
        handoffs.pop_back();
        Entry* entry = GetEntry(handoff.WeaponPackOfferDataName);
        if (!entry) {
            RecoverFailedHandoff(handoff, "the rebuilt controller has no matching entry");
            continue;
        }
        const float remaining = handoff.GetRemainingTime();
        const Ref<WeaponTryoutTimerUI> timer = entry->m_WeaponTryoutTimerUI;
        // A timer is needed only while time is left, since nothing else would end the loan. An
        // expired handoff passes this test and is closed further down.
        if (remaining > 0 && (!timer || !timer->IsEnabled())) {
            RecoverFailedHandoff(handoff, "the matching entry has no runnable timer UI");
            continue;
        }
        // The entry is rebuilt in full before the expiry test, because OnTimerEnd returns early
        // unless the loan is active and takes the weapons to swap from the entry.
        entry->SavedRightWeapon = handoff.SavedRightWeapon;
        entry->TryOutRuntimeData = handoff.TryOutRuntimeData;
        entry->CurrentDuration = handoff.Duration;
        entry->IsTryOutActive = true;
        // The loan ran out during loading, for example 5 s left and 8 s of loading. It ends the
        // regular way, so the pack's repeat timer and the end event are not skipped.
        if (remaining <= 0) {
            OnTimerEnd(*entry);
            continue;
        }
        StartTimer(*entry, remaining);
        LockWeaponSlot();
    }
}

void WeaponTryOutController::RecoverFailedHandoff(const ActiveTryOutHandoff& handoff, std::string_view reason)
{
    Log::Error("[WeaponTryOutController] Could not resume weapon tryout '{}' after the chapter switch because {}. "
               "Restoring the previous weapon and unlocking slot 0.",
               handoff.WeaponPackOfferDataName, reason);
    // Works from the handoff alone, as there may be no entry. It gives the weapon back and opens
    // the slot, but raises no end event and does not restart the pack's repeat timer.
    UnlockWeaponSlot();
    RestoreOriginalWeapons(handoff.SavedRightWeapon, handoff.TryOutRuntimeData);
}

// The trigger

void WeaponTryOutTrigger::OnCreate()
{
    // Points into the controller's own list, so it is valid only as long as that controller and
    // its list are.
    _entry = m_WeaponTryOutController ? m_WeaponTryOutController->GetEntry(m_WeaponPackOfferData) : nullptr;
    if (m_WeaponPackOfferData->TryOutCompleteKey)
        _hasTryOutCompleted = m_WeaponPackOfferData->TryOutCompleteKey->GetValue();
}

void WeaponTryOutTrigger::Start()
{
    // Without an entry, or once the try-out is completed or the pack bought, the trigger never
    // listens for base entries.
    if (!_entry || _hasTryOutCompleted || m_WeaponPackOfferData->IsPurchased() || !PlayerBaseOperations::Instance)
        return;
    PlayerBaseOperations::Instance->PlayerEnterBaseEvent.Subscribe(this, &WeaponTryOutTrigger::OnPlayerEnterBase);
}

bool WeaponTryOutTrigger::IsTryOutQuestInProgress() const
{
    // Without the quest condition the answer is yes; with it but no mission assigned it is no. A
    // completed quest still counts, so a player who finished it before reaching the level range is
    // not shut out.
    if (!m_UseQuestToUnlockTryOut)
        return true;
    if (!m_RequiredMission)
        return false;
    const BaseSideQuest::Status status = m_RequiredMission->CurrentStatus();
    return status == BaseSideQuest::Status::InProgress || status == BaseSideQuest::Status::ReadyToCollect ||
           status == BaseSideQuest::Status::Completed;
}

bool WeaponTryOutTrigger::CanTriggerTryOut() const
{
    // Before the story gives the crab its claw there is no slot to lend into.
    return m_WeaponPackOfferData->CanShowTryOut() && IsTryOutQuestInProgress() && !_hasTryOutCompleted &&
           PlayerLevelManager::Instance->CurrentPlayerXPLevel() < m_ShowOnlyBelowPlayerXPLevel &&
           PlayerLevelManager::Instance->CurrentPlayerXPLevel() >= m_ShowFromPlayerXPLevel &&
           PlayerEquipment().IsSlotUnlocked(Slot);
}

void WeaponTryOutTrigger::OnPlayerEnterBase()
{
    // Another pack's try-out on offer or running waits for a later visit.
    if (!CanTriggerTryOut() || (m_WeaponTryOutController && m_WeaponTryOutController->IsAnyTryOutBusy()))
        return;
    ShowWeaponTryOut();
}

void WeaponTryOutTrigger::ShowWeaponTryOut()
{
    // Unsubscribed before the delay starts, so leaving and re-entering the base meanwhile can't
    // queue a second popup.
    if (PlayerBaseOperations::Instance)
        PlayerBaseOperations::Instance->PlayerEnterBaseEvent.Unsubscribe(this, &WeaponTryOutTrigger::OnPlayerEnterBase);
    if (m_WeaponTryOutController && _entry)
        CallAfter(m_DelayBeforeShowingPanel, &WeaponTryOutTrigger::ShowTryOutPopupDelayed);
}

void WeaponTryOutTrigger::ShowTryOutPopupDelayed()
{
    // Tested again because the level, the quest or the pack may have changed during the delay. The
    // level range includes its lower bound but not its upper: from 3 and below 6 admits 3, 4 and
    // 5.
    if (!CanTriggerTryOut() || !m_WeaponTryOutController)
        return;
    // A popup over a feature's unlock animation would hide the button the player is being shown; over a screen or a
    // lesson it would take the taps meant for them.
    if ((UnlockFeatureUI::Instance && UnlockFeatureUI::Instance->IsPlaying()) || !MayOfferPopup()) {
        // Looks again every half second and repeats the whole test each time, so the offer is
        // dropped if it stops being valid while waiting.
        CallAfter(0.5f, &WeaponTryOutTrigger::ShowTryOutPopupDelayed);
        return;
    }
    // Two packs may fire at one base entry: the one left over tries again at a later entry.
    if (m_WeaponTryOutController->IsAnyTryOutBusy()) {
        // Undoes the unsubscribe made in ShowWeaponTryOut; without it this trigger would not hear
        // the next base entry.
        PlayerBaseOperations::Instance->PlayerEnterBaseEvent.Subscribe(this, &WeaponTryOutTrigger::OnPlayerEnterBase);
        return;
    }
    m_WeaponTryOutController->ShowTryOutPopup(_entry);
}

// The pack's offer

void WeaponPackOfferController::Start()
{
    // Gives null when the assigned pack is of another type. GetEntry then returns null as well,
    // and the query methods below answer false instead of reading the pack.
    _weaponPackOfferData = dynamic_cast<WeaponPackOfferData*>(m_PackOfferData.Get());
    _weaponTryOutController = WeaponTryOutController::Instance;
    _entry = _weaponTryOutController ? _weaponTryOutController->GetEntry(_weaponPackOfferData) : nullptr;
    m_OfferPopUI->OnPopupClosed.Subscribe(this, &WeaponPackOfferController::OnOfferPopupClosed);
    if (_entry) {
        _entry->OnTryOutStarted.Subscribe(this, &WeaponPackOfferController::OnTryOutStarted);
        _entry->OnTryOutTimerEnd.Subscribe(this, &WeaponPackOfferController::OnTryOutTimerEnd);
    } else {
        Log::Warning("[WeaponPackOfferController] '{}' has no WeaponTryOut entry. {}", Name(),
                     Format::Composite("PackDataNull={0}", !_weaponPackOfferData));
    }
    // With no controller there is no handoff to wait for, so the state is synced at once.
    if (!_weaponTryOutController)
        return SyncAfterTryOutHandoff();
    // Subscribing first and then checking the flag covers both start orders. The handler
    // unsubscribes itself, so the sync runs once either way.
    _weaponTryOutController->HandoffReady.Subscribe(this, &WeaponPackOfferController::OnTryOutHandoffReady);
    if (_weaponTryOutController->IsHandoffReady)
        OnTryOutHandoffReady();
}

void WeaponPackOfferController::OnTryOutHandoffReady()
{
    if (_weaponTryOutController)
        _weaponTryOutController->HandoffReady.Unsubscribe(this, &WeaponPackOfferController::OnTryOutHandoffReady);
    if (!_isDestroyed)
        SyncAfterTryOutHandoff();
}

void WeaponPackOfferController::SyncAfterTryOutHandoff()
{
    // Held back until the handoffs are taken up, because a resumed loan sets IsTryOutActive only
    // then, and CanShowOfferButton depends on it.
    m_PackOfferData->RefreshValue();
    SyncOfferVisibilityState();
}

bool WeaponPackOfferController::CanShowOfferButton() { return !_entry || !_entry->IsTryOutActive; }

bool WeaponPackOfferController::CanShowWeaponPackOffer() const
{
    return _weaponPackOfferData && _weaponPackOfferData->CanShowWeaponPackOffer();
}

bool WeaponPackOfferController::CanShowWeaponPackOfferAfterTryOut()
{
    return CanShowWeaponPackOffer() && !_weaponPackOfferData->IsPurchased();
}

bool WeaponPackOfferController::IsIAPAlreadyShown() const
{
    return _weaponPackOfferData && _weaponPackOfferData->IsIAPShown();
}

bool WeaponPackOfferController::IsTryOutAlreadyCompleted() const
{
    return _weaponPackOfferData && _weaponPackOfferData->HasTryOutCompleted();
}

void WeaponPackOfferController::HideOfferUIWhileTryOutIsActive()
{
    if (!m_OfferPopUI)
        return;
    // Closed rather than only hidden: the banner it held back comes back, and a sequence waiting on it goes on.
    m_OfferPopUI->CloseAtOnce();
    HideOfferButton();
}

void WeaponPackOfferController::OnTryOutTimerEnd()
{
    if (!CanShowWeaponPackOffer() || IsIAPAlreadyShown())
        return;
    // Replaces a show that is still waiting, so at most one is pending.
    _delayedShowTween.Stop();
    _delayedShowTween = CallAfter(m_DelayBeforeShowing, &WeaponPackOfferController::ShowIAPAndSave);
}

void WeaponPackOfferController::ShowIAPAndSave()
{
    _delayedShowTween = {};
    if (_isDestroyed)
        return;
    // The loan may end while the player is in a screen or a lesson; the offer waits until they are out of it.
    if (!MayOfferPopup()) {
        // The retry runs on unscaled time, so it keeps checking even while a screen has paused
        // game time.
        _delayedShowTween = CallAfter(0.5f, &WeaponPackOfferController::ShowIAPAndSave, TimeMode::Unscaled);
        return;
    }
    // The pack may have been bought or its offer already shown during the wait, so both are
    // checked again right before showing.
    if (IsIAPAlreadyShown() || !CanShowWeaponPackOfferAfterTryOut()) {
        const bool bought = _weaponPackOfferData && _weaponPackOfferData->IsPurchased();
        const bool unlocked = _weaponPackOfferData && _weaponPackOfferData->IsUnlocked();
        Log::Warning("[WeaponPackOfferController] '{}' aborted IAP show. {}", Name(),
                     Format::Composite("DataNull={0}, Purchased={1}, IAPShown={2}, IsUnlocked={3}",
                                       !_weaponPackOfferData, bought, IsIAPAlreadyShown(), unlocked));
        return;
    }
    // Set before the popup opens, so OnOfferPopupClosed can tell this showing from one the player
    // opened with the button.
    _pendingMarkAsShown = true;
    _weaponPackOfferData->SetTryOutFollowUpActive(true);
    if (_weaponPackOfferData->IsUnlocked())
        m_OfferPopUI->PlayShow();
    else
        UnlockAndShow();
    if (_weaponPackOfferData->TryOutCompleteKey)
        _weaponPackOfferData->TryOutCompleteKey->SetValue(true);
}

void WeaponPackOfferController::OnOfferPopupClosed()
{
    // Reads and clears the mark in one step: closing an offer opened in another way changes
    // nothing here, and a second close event does no harm.
    if (!std::exchange(_pendingMarkAsShown, false))
        return;
    if (!_weaponPackOfferData)
        return;
    _weaponPackOfferData->SetTryOutFollowUpActive(false);
    // The offer is recorded as shown when it closes, not when it opens, so an offer cut off by a
    // chapter change is not recorded here.
    if (_weaponPackOfferData->HasTryOutCompleted() && !IsIAPAlreadyShown() && _weaponPackOfferData->IAPShownKey)
        _weaponPackOfferData->IAPShownKey->SetValue(true);
}

void WeaponPackOfferController::OnDestroy()
{
    // Set first, because the handoff and show callbacks test it before touching the pack or the
    // popup.
    _isDestroyed = true;
    _delayedShowTween.Stop();
    // The close handler may not run if the object goes away with the popup open, so the follow-up
    // state is cleared here as well.
    if (_weaponPackOfferData)
        _weaponPackOfferData->SetTryOutFollowUpActive(false);
}

} // namespace Pelanor::Controllers
