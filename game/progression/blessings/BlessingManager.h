#pragma once

#include "engine/core/DateTime.h"
#include "game/data/upgrades/BoosterData.h"

namespace Engine {
class Sprite;
}

namespace Pelanor {

class BlessingItem;
class SaveSystemBoolKey;

/// Runs the blessings: timed multipliers that outlast a restart and stand still while the game is in the background.
class BlessingManager : public Component {
    ENGINE_TYPE(BlessingManager, Component)

public:
    static inline Ref<BlessingManager> Instance;

    // Blessings

    bool IsActive(StatBoostType type) const;
    TimeSpan GetRemainingTime(StatBoostType type) const;
    int64_t GetStartTicks(StatBoostType type) const;
    /// In memory only.
    void UpdateStartTicks(StatBoostType type, int64_t startTicks);
    /// Starts the item's blessing.
    void FireBlessingActivatedEvent(Ref<BlessingItem> item);
    void FireBlessingDeActivatedEvent(Ref<BlessingItem> item);
    void Deactivate(StatBoostType type);

    // The feature

    /// The first time that the level suffices, this unlocks the feature for good.
    bool IsUnlockable();
    bool IsUnlocked() { return IsUnlockable(); }
    void UnlockBlessingUI();
    void StartBlessingTutorial(bool enableClickRestriction);

    // The save

    static void SaveTemporaryActivatedTime(std::string_view key, int64_t startTicks);
    static void SaveTemporaryMultiplierValue(std::string_view key, float value);
    static float GetTempSavedMultiplier(std::string_view key);
    static bool HasExistingBlessing(std::string_view key);
    static void DeleteDataByKey(std::string_view key);
    /// Deletes a start that has expired or cannot be read.
    static bool IsTemporaryBoosterAvailable(float duration, std::string_view startKey);

    OptionalRef<Sprite> m_BlessingIcon;
    Ref<SaveSystemBoolKey> m_BlessingUnlockKey;
    /// Set by the first blessing ever.
    Ref<SaveSystemBoolKey> m_BlessingUsedKey;
    int m_BlessingUnlockLevel = 0;

    OrderedMap<StatBoostType, Ref<BlessingItem>> CurrentlyActivatedBoosters;
    Event<Ref<BlessingItem>> OnBlessingItemActivated;
    Event<Ref<BlessingItem>> OnBlessingItemDeActivated;
    static inline Event<> OnStatBlessingItemUpdated;
};

} // namespace Pelanor
