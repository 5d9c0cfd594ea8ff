#pragma once

#include "game/items/inventory/ItemRuntimeData.h"
#include "game/liveops/packs/RepeatablePackController.h"

namespace Pelanor {

namespace Data {
class BaseSideQuest;
} // namespace Data
using Data::BaseSideQuest;
namespace ItemInventorySystem {
class EquipSlotsPanel;
}
using ItemInventorySystem::EquipSlotsPanel;
namespace Data {
class WeaponPackOfferData;
}
using Data::WeaponPackOfferData;
namespace UI {
class WeaponTryOutPanel;
class WeaponTryoutTimerUI;
} // namespace UI
using UI::WeaponTryOutPanel;
using UI::WeaponTryoutTimerUI;

namespace Controllers {

/// Lends the weapon of a weapon pack for a while in the right claw's slot, then gives the crab's own back.
class WeaponTryOutController : public Component {
    ENGINE_TYPE(WeaponTryOutController, Component)

public:
    struct WeaponTryOutEntry {
        void RaiseTryOutStarted() const { OnTryOutStarted.Raise(); }
        void RaiseTimerEnd() const { OnTryOutTimerEnd.Raise(); }

        OptionalRef<WeaponPackOfferData> m_WeaponPackOfferData;
        OptionalRef<WeaponTryOutPanel> m_WeaponTryOutPanel;
        OptionalRef<WeaponTryoutTimerUI> m_WeaponTryoutTimerUI;

        OwnedItem SavedRightWeapon;
        OwnedItem TryOutRuntimeData;
        bool IsTryOutActive = false;
        bool IsAdMode = true;
        double CurrentDuration = 0;
        Callback<> GetButtonHandler;
        Callback<> NoThanksHandler;
        Callback<> TimerEndHandler;
        Event<> OnTryOutStarted;
        Event<> OnTryOutTimerEnd;

        FIELDS(m_WeaponPackOfferData, m_WeaponTryOutPanel, m_WeaponTryoutTimerUI)
    };

    /// A running try-out on its way from one chapter to the next.
    struct ActiveTryOutHandoff {
        ActiveTryOutHandoff(std::string name, OwnedItem saved, OwnedItem lent, double duration, float remaining,
                            float capturedAt)
            : WeaponPackOfferDataName(std::move(name)), SavedRightWeapon(std::move(saved)),
              TryOutRuntimeData(std::move(lent)), Duration(duration), _remainingTime(remaining),
              _capturedAtRealtime(capturedAt)
        {}
        /// Loading time counts against the try-out.
        float GetRemainingTime() const;

        std::string WeaponPackOfferDataName;
        OwnedItem SavedRightWeapon;
        OwnedItem TryOutRuntimeData;
        double Duration;
        float _remainingTime;
        float _capturedAtRealtime;
    };

    static inline Ref<WeaponTryOutController> Instance;

private:
    std::vector<WeaponTryOutEntry> m_Entries;

public:
    /// Outlives the scenes: the unloading chapter's controller fills it, the next one empties it.
    static inline std::vector<ActiveTryOutHandoff> ActiveTryOutHandoffs;

private:
    Ref<EquipSlotsPanel> _equipSlotsPanel;

public:
    bool IsHandoffReady = false;
    Event<> HandoffReady;

    WeaponTryOutEntry* GetEntry(Ref<WeaponPackOfferData> pack);
    WeaponTryOutEntry* GetEntry(std::string_view packName);
    std::vector<WeaponTryOutEntry>& Entries() { return m_Entries; }
    void ShowTryOutPopup(Ref<WeaponPackOfferData> pack) { ShowTryOutPopup(GetEntry(pack)); }
    void ShowTryOutPopup(WeaponTryOutEntry* entry);
    /// Whether a try-out is on offer or running, so that no second one starts.
    bool IsAnyTryOutBusy() const;

    void OnGetButtonClicked(WeaponTryOutEntry& entry);
    void OnNoThanksClicked(WeaponTryOutEntry& entry);
    void OnTimerEnd(WeaponTryOutEntry& entry);
    void OnAdSuccess(WeaponTryOutEntry& entry);
    void OnAdClosed() {}
    void StartWeaponTryOut(WeaponTryOutEntry& entry);
    void SaveCurrentWeapons(WeaponTryOutEntry& entry);
    void EquipTryOutWeapon(WeaponTryOutEntry& entry);
    void EquipWeaponToSlot(const OwnedItem& weapon, bool addToInventory, bool saveEquipment, bool ignoreSaveAtSlot);
    void StartTimer(WeaponTryOutEntry& entry, std::optional<double> remaining = {});
    void RestoreOriginalWeapons(const WeaponTryOutEntry& entry);
    void RestoreOriginalWeapons(const OwnedItem& saved, const OwnedItem& lent);
    void LockWeaponSlot();
    void UnlockWeaponSlot();
    void OnChapterUnloadingStarted();
    void ContinueActiveTryOutsIfNeeded();
    void RecoverFailedHandoff(const ActiveTryOutHandoff& handoff, std::string_view reason);

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    Routine ResumeAfterOneFrame();
    void RefreshFirstSlotView();

    bool _isUnloading = false;
};

/// Offers a pack's try-out when the crab comes into a base.
class WeaponTryOutTrigger : public Component {
    ENGINE_TYPE(WeaponTryOutTrigger, Component)

public:
    OptionalRef<BaseSideQuest> RequiredMission() const { return m_RequiredMission; }
    bool IsTryOutQuestInProgress() const;
    bool CanTriggerTryOut() const;
    void OnPlayerEnterBase();
    void ShowWeaponTryOut();
    void ShowTryOutPopupDelayed();

private:
    void OnCreate() override;
    void Start() override;

    OptionalRef<WeaponTryOutController> m_WeaponTryOutController;
    Ref<WeaponPackOfferData> m_WeaponPackOfferData;
    bool m_UseQuestToUnlockTryOut = false;
    OptionalRef<BaseSideQuest> m_RequiredMission;
    int m_ShowOnlyBelowPlayerXPLevel = 30;
    /// Spaces the packs' offers: without it every pack of the chapter offers its try-out in the first minutes, one
    /// right after another.
    int m_ShowFromPlayerXPLevel = 1;
    float m_DelayBeforeShowingPanel = 1;

    WeaponTryOutController::WeaponTryOutEntry* _entry = nullptr;
    bool _hasTryOutCompleted = false;
};

/// A weapon pack's offer: hidden while its weapon is lent, offered once right after.
class WeaponPackOfferController : public IAPPackController {
    ENGINE_TYPE(WeaponPackOfferController, IAPPackController)

public:
    bool CanShowOfferButton() override;
    bool CanShowWeaponPackOffer() const;
    bool CanShowWeaponPackOfferAfterTryOut();
    bool IsIAPAlreadyShown() const;
    bool IsTryOutAlreadyCompleted() const;
    void OnTryOutStarted() { HideOfferUIWhileTryOutIsActive(); }
    void HideOfferUIWhileTryOutIsActive();
    void OnTryOutTimerEnd();
    void ShowIAPAndSave();
    void OnOfferPopupClosed();
    void OnTryOutHandoffReady();
    void SyncAfterTryOutHandoff();

private:
    void Start() override;
    void OnDestroy() override;
    float m_DelayBeforeShowing = 1;

    WeaponTryOutController::WeaponTryOutEntry* _entry = nullptr;
    Ref<WeaponTryOutController> _weaponTryOutController;
    Ref<WeaponPackOfferData> _weaponPackOfferData;
    RoutineHandle _delayedShowTween;
    bool _pendingMarkAsShown = false;
    bool _isDestroyed = false;
};

} // namespace Controllers

using Controllers::WeaponPackOfferController;
using Controllers::WeaponTryOutController;
using Controllers::WeaponTryOutTrigger;

} // namespace Pelanor
