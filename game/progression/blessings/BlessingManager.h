#pragma once

#include "engine/core/DateTime.h"
#include "game/boot/levelup/ILevelUpAction.h"
#include "game/data/keys/SaveSystemKeyFwd.h"
#include "game/data/upgrades/BoosterData.h"

namespace Engine {
class Sprite;
}

namespace Pelanor {

class BlessingButtonState;
class BlessingItem;
class BlessingTutorial;
class BlessingUI;
class NewFeatureUnlock;
class PopupButtonLoader;
class ZodeBuffAttentionGrabber;

/// Runs the blessings: timed multipliers that outlast a restart and stand still while the game is in the background.
class BlessingManager : public Component, public ILevelUpAction {
    ENGINE_TYPE(BlessingManager, Component)

public:
    static inline Ref<BlessingManager> Instance;

    struct BlessingRuntimeState {
        const BoosterData* Data = nullptr;
        /// Receives the multiplier.
        Ref<UpgradableStatSo> Stat;
        /// The template's item, raised with the end when the registered screen lacks the type.
        Ref<BlessingItem> Definition;
        bool IsActive = false;
        int64_t StartTicks = 0;
        int64_t PausedAtTicks = 0;
    };

    // Blessings

    bool IsActive(StatBoostType type) const;
    TimeSpan GetRemainingTime(StatBoostType type) const;
    static int64_t GetEndTicks(const BlessingRuntimeState& state);
    static float GetDuration(const BlessingRuntimeState& state) { return state.Data->GetDuration(); }
    int64_t GetStartTicks(StatBoostType type) const;
    /// Starts the item's blessing.
    void FireBlessingActivatedEvent(Ref<BlessingItem> item);
    void FireBlessingDeActivatedEvent(Ref<BlessingItem> item);
    void Deactivate(StatBoostType type);
    /// In memory only.
    void UpdateStartTicks(StatBoostType type, int64_t startTicks);
    int GetTotalBlessingCount() const { return static_cast<int>(_runtimeStates.size()); }
    int GetActiveBlessingCount() const { return static_cast<int>(CurrentlyActivatedBoosters.size()); }
    /// The registered screen's items, in order; none before a screen registers.
    const std::vector<Ref<BlessingItem>>& BlessingItems() const { return m_BlessingItems; }

    // The feature

    void RegisterUI(Ref<BlessingUI> screen);
    /// The first time that the level suffices, this unlocks the feature for good.
    bool IsUnlockable();
    bool IsUnlocked() { return IsUnlockable(); }
    void UnlockBlessingUI();
    void StartBlessingTutorial(bool enableClickRestriction);
    void TryAttentionGrabbingOnStart();
    void StartAction() override;

    // The save

    static void SaveTemporaryActivatedTime(std::string_view key, int64_t startTicks);
    static void SaveTemporaryMultiplierValue(std::string_view key, float value);
    static float GetTempSavedMultiplier(std::string_view key);
    static bool HasExistingBlessing(std::string_view key);
    static void DeleteDataByKey(std::string_view key);
    /// Deletes a start that has expired or cannot be read.
    static bool IsTemporaryBoosterAvailable(float duration, std::string_view startKey);

    OptionalRef<Sprite> m_BlessingIcon;

private:
    Ref<BlessingUI> m_BlessingUI;
    OptionalRef<ZodeBuffAttentionGrabber> m_AttentionGrabber;
    std::vector<Ref<BlessingItem>> m_BlessingItems;
    std::vector<Ref<BlessingButtonState>> m_BlessingButtonStates;
    /// None when the screen carries no tutorial.
    OptionalRef<BlessingTutorial> _blessingTutorial;
    /// The item that stands for each type: the first of the list.
    OrderedMap<StatBoostType, Ref<BlessingItem>> _blessingItemDict;

public:
    OrderedMap<StatBoostType, Ref<BlessingItem>> CurrentlyActivatedBoosters;

private:
    OrderedMap<StatBoostType, BlessingRuntimeState> _runtimeStates;

public:
    Ref<SaveSystemBoolKey> m_BlessingUnlockKey;
    /// Set by the first blessing ever.
    Ref<SaveSystemBoolKey> m_BlessingUsedKey;

private:
    OptionalRef<NewFeatureUnlock> m_BlessingButton;
    Ref<PopupButtonLoader> _popupLoader;

public:
    int m_BlessingUnlockLevel = 0;

private:
    bool _isPaused = false;
    bool _showUnlockAnimation = false;

public:
    Event<Ref<BlessingItem>> OnBlessingItemActivated;
    Event<Ref<BlessingItem>> OnBlessingItemDeActivated;
    static inline Event<> OnStatBlessingItemUpdated;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocused(bool focused) override { HandleFocusChange(focused); }
    void OnApplicationPaused(bool paused) override { HandleFocusChange(!paused); }

    std::vector<Ref<BlessingItem>> FindDefinitionItems();
    void RestoreState(BlessingRuntimeState& state, Ref<BlessingItem> item);
    void RefreshOthersOfType(Ref<BlessingItem> item) const;
    void HandleFocusChange(bool hasFocus);
    void AwaitUnlock();
    void OnAllLevelUpActionsCompleted();
    bool EnsureUI();
};

} // namespace Pelanor
