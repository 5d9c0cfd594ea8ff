/*
 * Runs the treasure map screen: it pairs bottles with slots and map pieces, opens the map, and
 * turns the camera to the cage afterwards. Opening refreshes each slot and passes its state to the
 * piece of the same area. A newly delivered piece comes back through MapFragmentDiscovered, which
 * hides the screen and leaves it to the unlocker's callbacks to reopen it and finish up.
 * InitializeQuestItems has to run before a refresh, since it gives the slots their bottles.
 */
#include "game/objectives/mainquest/TreasureMapUI.h"

#include "engine/content/Register.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/controls/CameraController.h"
#include "game/boot/controls/JoystickController.h"
#include "game/chests/rewards/CollectRewardUI.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/objectives/mainquest/MainQuest.h"
#include "game/objectives/mainquest/MainQuestDoor.h"
#include "game/objectives/mainquest/MainQuestItemPreview.h"
#include "game/objectives/mainquest/MapFragment.h"
#include "game/objectives/mainquest/TreasureMapPreviews.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/shops/ads/AdManager.h"

#include <algorithm>

namespace Pelanor {

namespace {

// The spelling is part of the saved data: correcting it would make the next close count as the
// first again.
constexpr std::string_view ClosedOnceKey = "FocusOnCageQuestFirstTIme";
constexpr std::string_view RescueSeenKey = "FocusOnCageForCompletingQuest";

} // namespace

namespace TreasureMap {

REGISTER(TreasureMapUI, m_MainQuest, m_MainQuestItemsCollection, m_TreasureMapRewardPreviewUI, m_CloseButton,
         m_MapFragmentUnlocker, m_ItemPreviews, m_MapFragments, m_GirlfriendUnlockedKey, m_FocusOnCage,
         m_VCamFemaleCage, m_PopSFX);

void TreasureMapUI::Start()
{
    Base::Start();
    m_VCamFemaleCage->SetObjectActive(false);
    m_CloseButton->OnClick.Subscribe(this, &TreasureMapUI::Hide);
    m_FocusOnCage->OnClick.Subscribe(this, &TreasureMapUI::HideUIAndFocusOnQuest);
    m_FocusOnCage->SetObjectActive(false);
    InitializeQuestItems();
    m_MapFragmentUnlocker->Initialize();
    if (!IsGirlFriendRescued())
        m_GirlfriendUnlockedKey->OnValueChanged.Subscribe(this, &TreasureMapUI::UpdateCageFocusKey);
}

void TreasureMapUI::OnDestroy()
{
    Base::OnDestroy();
    if (m_CloseButton)
        m_CloseButton->OnClick.Unsubscribe(this, &TreasureMapUI::Hide);
    // The key outlives the scene; a later rescue must not call into a destroyed screen.
    if (m_GirlfriendUnlockedKey)
        m_GirlfriendUnlockedKey->OnValueChanged.UnsubscribeAll(this);
}

void TreasureMapUI::InitializeQuestItems()
{
    const auto areaOf = [](const Ref<MainQuestItem>& item) { return item->UnlocksOnArea(); };
    std::vector<Ref<MainQuestItem>> items = m_MainQuestItemsCollection->MainQuestItems();
    // Sorts a local copy, so the collection keeps its own order; bottles of the same area stay in
    // theirs.
    std::ranges::stable_sort(items, {}, areaOf);

    // A slot without a bottle would be set up with none and fail at its first refresh.
    while (m_ItemPreviews.size() > items.size()) {
        m_ItemPreviews.back()->SetObjectActive(false);
        m_ItemPreviews.pop_back();
    }
    for (int i = 0; i < Count(m_ItemPreviews); ++i) {
        m_ItemPreviews[i]->SetObjectActive(true);
        m_ItemPreviews[i]->Setup(items[i], m_PopSFX);
        m_ItemPreviews[i]->InitializeItem(this);
    }
    for (int i = 0; i < Count(m_MapFragments); ++i) {
        // The area decides, and position steps in only where no bottle has that area. With three
        // bottles, an unmatched piece at index 1 takes items[1], while one at index 3 is hidden.
        const auto match = std::ranges::find(items, m_MapFragments[i]->GetMainQuestArea(), areaOf);
        // More pieces than bottles: the spare ones have no bottle to stand for.
        if (match == items.end() && i >= Count(items)) {
            m_MapFragments[i]->SetObjectActive(false);
            continue;
        }
        m_MapFragments[i]->Map()->SetEnabled(false);
        m_MapFragments[i]->Initialize(this, match != items.end() ? *match : items[i]);
    }
}

// The flag is cleared before the refresh because MapFragmentDiscovered may set it during that
// call. If it did, the discovery shows the map itself through UpdateAndShowMap, and a PlayShow
// here would open it too early.
void TreasureMapUI::TryShowTreasureMap()
{
    _willDiscoverMap = false;
    m_MapFragmentUnlocker->PrepareToUnlock();
    RefreshUI(true);
    // The refresh may just have switched this button on.
    m_FocusOnCage->SetObjectActive(false);
    if (_willDiscoverMap)
        return;
    // The structure blocked the screen when the bottle arrived; only a discovery's end would free it.
    WorldUITutorialHandler::Instance->UnBlockUIInteraction();
    PlayShow();
}

void TreasureMapUI::RefreshUI(bool mayUpdateMap)
{
    _lastCollectedIndex = -1;
    for (int i = 0; i < Count(m_ItemPreviews); ++i) {
        TreasureQuestItemPreview& slot = *m_ItemPreviews[i];
        slot.RefreshUI();
        if (mayUpdateMap) {
            // Asked again for each slot, since the previous slot's UpdateVisual may have started a
            // discovery.
            m_FocusOnCage->SetObjectActive(!IsGirlFriendRescued() && !m_MapFragmentUnlocker->IsPlaying);
            if (const Ref<MapFragment> fragment = FragmentOf(slot.GetMainQuestArea()))
                fragment->UpdateVisual(slot.IsCollected());
        }
        // Keeps the first gap only: with slots 0 and 1 collected and 2 and 4 missing, the result
        // is 2.
        if (!slot.IsCollected() && _lastCollectedIndex < 0)
            _lastCollectedIndex = i;
    }
}

// Gives the screen over to the unlocker, which calls back once when the map is in focus and once
// at the end. While one discovery plays, UpdateVisual(true) must no longer treat this piece as
// new, or the two methods would call each other without end.
void TreasureMapUI::MapFragmentDiscovered(Ref<MapFragment> fragment)
{
    // Several at once come only from developer tools; the rest just appear.
    if (m_MapFragmentUnlocker->IsPlaying)
        return fragment->UpdateVisual(true);
    InstantHide();
    _willDiscoverMap = true;
    m_MapFragmentUnlocker->UnlockFragment(fragment, {this, &TreasureMapUI::UpdateAndShowMap},
                                          {this, &TreasureMapUI::OnDiscoveryEnded});
}

// Passing false leaves the pieces alone while one is still being discovered; only the slots and
// _lastCollectedIndex are brought up to date.
void TreasureMapUI::UpdateAndShowMap()
{
    RefreshUI(false);
    PlayShow();
}

void TreasureMapUI::OnDiscoveryEnded()
{
    const int count = CollectedQuestCount();
    SaveSystem::SetInt(fmt::format("TM-Bootle-{}", _lastCollectedIndex), count - 1);
    SaveSystem::Save();
    m_FocusOnCage->SetObjectActive(!IsGirlFriendRescued());
    // The fifth and tenth bottles also lead to the cage. Unscaled time lets the half second pass
    // even if the game's time is stopped.
    if (count == 5 || count == 10)
        CallAfter(0.5f, &TreasureMapUI::HideUIAndFocusOnQuest, TimeMode::Unscaled);
    WorldUITutorialHandler::Instance->UnBlockUIInteraction();
}

void TreasureMapUI::ShowRewardPreview(const MainQuestItem& item, Vec3 position)
{
    const Ref<MapFragment> fragment = FragmentOf(item.UnlocksOnArea());
    m_TreasureMapRewardPreviewUI->Show(item.Rewards(), Vec2(position),
                                       fragment ? fragment->GetMapSprite() : item.GetIcon());
}

void TreasureMapUI::ClaimReward(const RewardList& rewards)
{
    // An empty reward panel would wait for a tap on nothing.
    if (!rewards.empty())
        CollectRewardUI::Instance->Init(rewards, "Treasure Map", RewardProcessType::GiveSecretlyAtBeginning);
}

void TreasureMapUI::HideUIAndFocusOnQuest()
{
    PlayHide();
    FocusOnQuest();
}

void TreasureMapUI::FocusOnQuest()
{
    if (!m_MapFragmentUnlocker->IsPlaying && !IsGirlFriendRescued() && !SaveSystem::GetBool(RescueSeenKey))
        FocusOnCage();
}

// Checks nothing itself: FocusOnQuest guards its call, while AfterHide relies on its saved flag.
// The cage camera stays active until the delayed call hands control back and reports the target as
// shown.
void TreasureMapUI::FocusOnCage()
{
    CameraController::Instance->SetActiveCamera(m_VCamFemaleCage);
    CallAfter(3, [this] {
        CameraController::Instance->ActiveGameplayCamera();
        m_MainQuest->MainQuestTargetGotShown();
    });
}

void TreasureMapUI::BeforeShow()
{
    Base::BeforeShow();
    if (AdManager::Instance)
        AdManager::Instance->SuppressBanner(this);
}

void TreasureMapUI::BeforeHide()
{
    Base::BeforeHide();
    if (AdManager::Instance)
        AdManager::Instance->UnsuppressBanner(this);
    m_MainQuest->SetAllowInteraction(true);
    if (SaveSystem::GetBool(GoalShownKey))
        m_MainQuest->MainQuestTargetGotShown();
    if (MainQuestDoor::Instance)
        MainQuestDoor::Instance->CheckToUnlock();
    JoystickController::Instance->EnableJoyStick();
}

void TreasureMapUI::AfterHide()
{
    Base::AfterHide();
    if (SaveSystem::GetBool(ClosedOnceKey))
        return;
    // Set before the camera moves, so that later closes return above.
    SaveSystem::SetBool(ClosedOnceKey, true);
    FocusOnCage();
}

void TreasureMapUI::UnlockMap()
{
    if (!m_MapFragments.empty())
        m_MapFragments.front()->UpdateVisual(true);
}

// Works once: it unsubscribes at the first change, then saves the result, which FocusOnQuest reads
// to stop further trips.
void TreasureMapUI::UpdateCageFocusKey()
{
    m_GirlfriendUnlockedKey->OnValueChanged.UnsubscribeAll(this);
    SaveSystem::SetBool(RescueSeenKey, IsGirlFriendRescued());
}

bool TreasureMapUI::IsGirlFriendRescued() const { return m_GirlfriendUnlockedKey->GetValue(); }

// Counts over the whole collection, so bottles that got no slot are included.
int TreasureMapUI::CollectedQuestCount() const
{
    return static_cast<int>(std::ranges::count_if(m_MainQuestItemsCollection->MainQuestItems(),
                                                  [](const Ref<MainQuestItem>& item) { return item->IsDelivered(); }));
}

Ref<MapFragment> TreasureMapUI::FragmentOf(MainQuestArea area) const
{
    for (const Ref<MapFragment>& fragment : m_MapFragments)
        if (fragment->GetMainQuestArea() == area)
            return fragment;
    return {};
}

} // namespace TreasureMap

} // namespace Pelanor
