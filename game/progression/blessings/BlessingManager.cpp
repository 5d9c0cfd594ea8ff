/*
 * Owns the running state of the blessings, one `BlessingRuntimeState` for each boost type.
 * `OnCreate` builds the states from the cards of the popup's template and restores them from the
 * save, so blessings work before the screen is made; `RegisterUI` later swaps in the screen's
 * cards and leaves the states as they are. A card starts a blessing through
 * `FireBlessingActivatedEvent`, and `Update` ends it through `Deactivate`; both change state, save
 * and multiplier before raising events. The rest unlocks the feature on level-up and starts its
 * tutorial.
 */
#include "game/progression/blessings/BlessingManager.h"

#include "engine/content/Register.h"
#include "engine/ui/Sprite.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levelup/LevelUpActionsController.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/data/time/SavedTicks.h"
#include "game/progression/blessings/BlessingButtonState.h"
#include "game/progression/blessings/BlessingItem.h"
#include "game/progression/blessings/BlessingTutorial.h"
#include "game/progression/blessings/BlessingUI.h"
#include "game/progression/blessings/ZodeBuffAttention.h"
#include "game/ui/buttons/PopupButtonLoader.h"
#include "game/ui/unlock/NewFeatureUnlock.h"

namespace Pelanor {

REGISTER(BlessingManager, m_BlessingIcon, m_AttentionGrabber, m_BlessingUnlockKey, m_BlessingUsedKey, m_BlessingButton,
         m_BlessingUnlockLevel);

namespace {

// Drops the fraction: 90.7 seconds count as 90. The running end and the check at launch both use
// it, so they round alike.
TimeSpan WholeSeconds(float duration) { return TimeSpan::FromSeconds(std::trunc(duration)); }

std::vector<Ref<BlessingItem>> WithoutEmpty(std::vector<Ref<BlessingItem>> items)
{
    // Cards and signs are paired by index, so an empty slot must not take up a sign.
    std::erase(items, nullptr);
    return items;
}

/// By the order of their making, the last made first; the signs are authored in that order.
std::vector<Ref<BlessingButtonState>> FindSigns()
{
    std::vector<Ref<BlessingButtonState>> signs = FindComponents<BlessingButtonState>(Inactive::Include);
    // Ids 5, 9, 7 are sorted to 5, 7, 9 and then reversed to 9, 7, 5.
    std::ranges::stable_sort(signs, {}, [](const Ref<BlessingButtonState>& sign) { return sign->InstanceId(); });
    std::ranges::reverse(signs);
    return signs;
}

} // namespace

// The order matters: the signs ask `Instance` whether their type is active, so `Instance` and the
// restored states must be in place before `InitializeButton`.
void BlessingManager::OnCreate()
{
    Instance = this;
    _blessingItemDict.clear();
    const std::vector<Ref<BlessingItem>> definitions = FindDefinitionItems();
    for (const Ref<BlessingItem>& item : definitions) {
        item->Data.Initialize();
        // The first card of a type is kept; later ones of the same type are ignored.
        _blessingItemDict.try_emplace(item->Data.BoostType(), item);
        // `Data` points into the template's card, so that card must outlive the state. `isNew`
        // limits the restore to once per type.
        const auto [entry, isNew] = _runtimeStates.try_emplace(
            item->Data.BoostType(),
            BlessingRuntimeState{.Data = &item->Data, .Stat = item->BlessingStatSo(), .Definition = item});
        if (isNew)
            RestoreState(entry->second, item);
    }
    // The HUD signs show their blessings before the screen is first made.
    m_BlessingButtonStates = FindSigns();
    // Stops at the shorter list, so signs beyond the number of cards are left without an item.
    for (size_t i = 0; i < std::min(m_BlessingButtonStates.size(), definitions.size()); ++i)
        m_BlessingButtonStates[i]->InitializeButton(definitions[i]);
    if (m_BlessingUI)
        RegisterUI(m_BlessingUI);
}

void BlessingManager::OnDestroy()
{
    // Another manager may have taken over `Instance` by now, and its entry must stay.
    if (Instance == this)
        Instance = nullptr;
}

// Takes the first loader whose template has a `BlessingUI` and remembers it, because `EnsureUI`
// needs it to make the popup. Without one there are no cards, and so no states.
std::vector<Ref<BlessingItem>> BlessingManager::FindDefinitionItems()
{
    for (const Ref<PopupButtonLoader>& loader : FindComponents<PopupButtonLoader>(Inactive::Include)) {
        const Ref<SceneObject> popup = loader->PopupTemplate();
        const Ref<BlessingUI> screen = popup ? popup->GetComponent<BlessingUI>() : nullptr;
        if (screen) {
            _popupLoader = loader;
            return WithoutEmpty(screen->BlessingItems());
        }
    }
    Log::Warning("BlessingManager could not find the Blessing popup definition.");
    return {};
}

void BlessingManager::RestoreState(BlessingRuntimeState& state, Ref<BlessingItem> item)
{
    const BoosterData& data = *state.Data;
    state.IsActive = IsTemporaryBoosterAvailable(data.GetDuration(), data.TempMulStartKey());
    // The stat outlives the scene, and may still carry a blessing that ran out during the load.
    state.Stat->SetTemporaryMultiplier(state.IsActive ? data.GetCurrentBoost() : 1);
    if (!state.IsActive)
        return;
    // Read after `IsTemporaryBoosterAvailable`, which may have rewritten a saved start that lay in
    // the future.
    state.StartTicks = data.GetTemporaryStartTimeTick();
    CurrentlyActivatedBoosters[data.BoostType()] = item;
}

void BlessingManager::Start()
{
    _showUnlockAnimation = false;
    // Unscaled time, so the wait passes even while game time is stopped.
    CallAfter(0.1f, &BlessingManager::AwaitUnlock, TimeMode::Unscaled);
}

// With the feature unlocked, the cards just need a refresh. Otherwise the manager joins the
// level-up actions and tries again through `StartAction` and `OnAllLevelUpActionsCompleted`.
void BlessingManager::AwaitUnlock()
{
    if (IsUnlockable()) {
        for (const Ref<BlessingItem>& item : m_BlessingItems)
            item->RefreshStateFromSavedData();
        return;
    }
    LevelUpActionsController::Instance->AddToILevelUpAction(this);
    LevelUpActionsController::Instance->OnAllLevelUpActionsCompleted.Subscribe(
        this, &BlessingManager::OnAllLevelUpActionsCompleted);
}

void BlessingManager::Update()
{
    if (_isPaused)
        return;
    const int64_t now = Clock::UtcNow().ticks;
    for (auto& [type, state] : _runtimeStates) {
        // A clock set back before the start would stretch the blessing by as much; it counts from now instead.
        if (state.IsActive && state.StartTicks > now) {
            state.StartTicks = now;
            SavedTicks::Write(state.Data->TempMulStartKey(), now);
        }
        // `Deactivate` changes the entry in place and adds or removes none in `_runtimeStates`, so
        // it can be called inside this loop.
        if (state.IsActive && GetEndTicks(state) < Clock::UtcNow().ticks)
            Deactivate(type);
    }
}

// The end is derived, not stored, so whatever moves `StartTicks` moves the end by as much.
int64_t BlessingManager::GetEndTicks(const BlessingRuntimeState& state)
{
    return state.StartTicks + WholeSeconds(GetDuration(state)).ticks;
}

// A type without a state falls back to a default one here; the `at` lookups below expect an entry
// made in `OnCreate`.
bool BlessingManager::IsActive(StatBoostType type) const { return _runtimeStates.ValueOr(type).IsActive; }

// Held at zero, since the end can pass before `Update` has ended the blessing.
TimeSpan BlessingManager::GetRemainingTime(StatBoostType type) const
{
    return std::max(TimeSpan::FromTicks(GetEndTicks(_runtimeStates.at(type)) - Clock::UtcNow().ticks), TimeSpan{});
}

int64_t BlessingManager::GetStartTicks(StatBoostType type) const { return _runtimeStates.at(type).StartTicks; }

void BlessingManager::UpdateStartTicks(StatBoostType type, int64_t startTicks)
{
    _runtimeStates.at(type).StartTicks = startTicks;
}

// Starting a blessing that already runs restarts its time and does not add to it: 300 seconds
// started again after 200 run for 300 from then, not 400.
void BlessingManager::FireBlessingActivatedEvent(Ref<BlessingItem> item)
{
    BlessingRuntimeState& state = _runtimeStates.at(item->Data.BoostType());
    state.StartTicks = Clock::UtcNow().ticks;
    state.IsActive = true;

    const float boost = state.Data->GetCurrentBoost();
    SaveTemporaryActivatedTime(state.Data->TempMulStartKey(), state.StartTicks);
    SaveTemporaryMultiplierValue(state.Data->TempMulValueKey(), boost);
    state.Stat->SetTemporaryMultiplier(boost);
    CurrentlyActivatedBoosters[item->Data.BoostType()] = item;
    m_BlessingUsedKey->SetValue(true);

    // From here on cards and listeners ask `IsActive`, so the state above must already be set.
    RefreshOthersOfType(item);
    OnBlessingItemActivated.Raise(item);
    OnStatBlessingItemUpdated.Raise();
}

void BlessingManager::FireBlessingDeActivatedEvent(Ref<BlessingItem> item) { Deactivate(item->Data.BoostType()); }

void BlessingManager::Deactivate(StatBoostType type)
{
    // Makes a repeated call harmless: the events are raised once per ending.
    if (!IsActive(type))
        return;
    BlessingRuntimeState& state = _runtimeStates.at(type);
    state.IsActive = false;
    CurrentlyActivatedBoosters.erase(type);
    state.Stat->SetTemporaryMultiplier(1);

    state.Data->SetBlessingUsedOnceKey();
    // Without a saved start, `RestoreState` treats the blessing as not running at the next launch.
    DeleteDataByKey(state.Data->TempMulStartKey());
    DeleteDataByKey(state.Data->TempMulValueKey());

    // The screen's list may lack a type of the template's.
    const Ref<BlessingItem> item = _blessingItemDict.ValueOr(type, state.Definition);
    RefreshOthersOfType(item);
    OnBlessingItemDeActivated.Raise(item);
    OnStatBlessingItemUpdated.Raise();
}

void BlessingManager::RefreshOthersOfType(Ref<BlessingItem> item) const
{
    for (const Ref<BlessingItem>& other : m_BlessingItems)
        if (other && other != item && other->Data.BoostType() == item->Data.BoostType())
            other->RefreshStateFromSavedData();
}

// Freezes running blessings while the app lacks focus by moving their start on by the time away.
// With a start of 100, focus lost at 150 and regained at 400, the start becomes 350, so 50 ticks
// are used up, as before.
void BlessingManager::HandleFocusChange(bool hasFocus)
{
    // `_isPaused` is the opposite of focus, so differing values mean that this change has been
    // handled already.
    if (_isPaused != hasFocus)
        return;
    _isPaused = !hasFocus;

    const int64_t now = Clock::UtcNow().ticks;
    for (auto& [type, state] : _runtimeStates) {
        if (!state.IsActive)
            continue;
        if (_isPaused) {
            state.PausedAtTicks = now;
        } else if (state.PausedAtTicks > 0) {
            // Resetting `PausedAtTicks` to 0 keeps a pause from being counted twice, and the test
            // above skips a blessing that was not running when focus was lost.
            state.StartTicks += now - std::exchange(state.PausedAtTicks, 0);
            SaveTemporaryActivatedTime(state.Data->TempMulStartKey(), state.StartTicks);
        }
    }
}

void BlessingManager::RegisterUI(Ref<BlessingUI> screen)
{
    // The same screen is taken again if it gave no cards the first time.
    if (!screen || (screen == m_BlessingUI && !m_BlessingItems.empty()))
        return;
    m_BlessingUI = screen;
    _blessingTutorial = screen->GetComponent<BlessingTutorial>();
    m_BlessingItems = WithoutEmpty(screen->BlessingItems());
    _blessingItemDict.clear();
    for (const Ref<BlessingItem>& item : m_BlessingItems)
        _blessingItemDict.try_emplace(item->Data.BoostType(), item);
    for (size_t i = 0; i < m_BlessingItems.size(); ++i) {
        // Initialized before its sign, which reads the card's `Data`. The signs move from the
        // template's cards to the screen's here.
        m_BlessingItems[i]->Initialize();
        if (i < m_BlessingButtonStates.size())
            m_BlessingButtonStates[i]->InitializeButton(m_BlessingItems[i]);
    }
}

bool BlessingManager::EnsureUI()
{
    if (!m_BlessingUI && _popupLoader)
        _popupLoader->EnsurePopup();
    // Tested again after `EnsurePopup`, because `RegisterUI` is what sets the field. False if
    // there is neither a screen nor a loader to make one.
    return m_BlessingUI != nullptr;
}

// More than a query: the first call at a sufficient level saves the unlock and asks for the
// animation. With an unlock level of 5, level 4 gives false and level 5 gives true; later calls
// return true from the saved key and leave the animation flag alone.
bool BlessingManager::IsUnlockable()
{
    if (m_BlessingUnlockKey->GetValue())
        return true;
    if (PlayerLevelManager::Instance->CurrentPlayerXPLevel() < m_BlessingUnlockLevel)
        return false;
    _showUnlockAnimation = true;
    m_BlessingUnlockKey->SetValue(true);
    return true;
}

// Each way through ends in `OnLevelUpActionCompleted`, also when there is nothing to unlock or no
// screen can be made. With the animation, it is raised from the unlock callback.
void BlessingManager::StartAction()
{
    if (IsUnlockable())
        UnlockBlessingUI();
    else
        OnLevelUpActionCompleted.Raise();
}

void BlessingManager::OnAllLevelUpActionsCompleted()
{
    // Still locked, so the manager stays registered for the next level-up.
    if (!IsUnlockable())
        return;
    LevelUpActionsController::Instance->OnAllLevelUpActionsCompleted.UnsubscribeAll(this);
    LevelUpActionsController::Instance->RemoveFromILevelUpAction(this);
}

void BlessingManager::UnlockBlessingUI()
{
    if (!EnsureUI())
        return OnLevelUpActionCompleted.Raise();
    if (!m_BlessingButton && _popupLoader)
        m_BlessingButton = _popupLoader->FeatureUnlock();

    // The button appears and the tutorial starts from the callback, not right away, and the flag
    // stays set until then.
    if (_showUnlockAnimation && m_BlessingButton) {
        m_BlessingButton->UnlockButton(Action(this, [this] {
            _showUnlockAnimation = false;
            m_BlessingUI->ShowButton();
            StartBlessingTutorial(false);
            OnLevelUpActionCompleted.Raise();
        }));
        return;
    }
    m_BlessingUI->ShowButton();
    StartBlessingTutorial(false);
    OnLevelUpActionCompleted.Raise();
}

void BlessingManager::StartBlessingTutorial(bool enableClickRestriction)
{
    // The opening check comes first, so no popup is made while another panel is opening.
    if (UIPanel::IsOpeningUI() || !EnsureUI())
        return;
    if (_blessingTutorial)
        _blessingTutorial->StartTutorial(enableClickRestriction);
}

// Shows either the tutorial's hand or the attention grabber, not both. With two blessings running
// the hand gets its chance first; from three on it is not asked, and the grabber is called.
void BlessingManager::TryAttentionGrabbingOnStart()
{
    EnsureUI();
    const bool allRunning = GetActiveBlessingCount() > 2;
    if ((allRunning || !_blessingTutorial || !_blessingTutorial->ShowHandOnStart()) && m_AttentionGrabber)
        m_AttentionGrabber->GrabAttentionIfAnyBlessingAvailable(1);
}

void BlessingManager::SaveTemporaryActivatedTime(std::string_view key, int64_t startTicks)
{
    SavedTicks::Write(key, startTicks);
    // Saved at once, so the start is not left waiting for a later save.
    SaveSystem::Save();
}

void BlessingManager::SaveTemporaryMultiplierValue(std::string_view key, float value)
{
    SaveSystem::SetFloat(key, value);
    SaveSystem::Save();
}

// The default of 1 leaves a multiplied stat unchanged.
float BlessingManager::GetTempSavedMultiplier(std::string_view key) { return SaveSystem::GetFloat(key, 1); }

bool BlessingManager::HasExistingBlessing(std::string_view key) { return SaveSystem::HasKey(key); }

void BlessingManager::DeleteDataByKey(std::string_view key) { SaveSystem::DeleteKey(key); }

// Also tidies the save: a start in the future becomes now, and one that has run out is deleted.
// With a duration of 60.8 seconds, a start 59 seconds ago gives true; one 60 seconds ago gives
// false, as 60 is not below 60.
bool BlessingManager::IsTemporaryBoosterAvailable(float duration, std::string_view startKey)
{
    if (!SaveSystem::HasKey(startKey))
        return false;
    const DateTime start = DateTime::FromTicks(SavedTicks::Read(startKey, 0));
    // A clock set back before the start would stretch the blessing by as much; it counts from now instead.
    if (start > Clock::UtcNow()) {
        SavedTicks::Write(startKey, Clock::UtcNow().ticks);
        return true;
    }
    if (Clock::UtcNow() - start < WholeSeconds(duration))
        return true;
    DeleteDataByKey(startKey);
    return false;
}

} // namespace Pelanor
