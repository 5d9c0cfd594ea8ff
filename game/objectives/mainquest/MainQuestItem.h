/*
 * Defines a bottle as an asset whose progress lives in the save store, not in its fields, and the
 * ordered collection that decides when the quest is done. Status and drop position are read and
 * written through keys built from the asset's name, so several readers agree without sharing a
 * cached copy. The collection asks each bottle in turn whether it is delivered.
 */
#pragma once

#include "game/data/collectibles/ICollectibleItemData.h"
#include "game/data/rewards/IRewardData.h"
#include "game/objectives/mainquest/MainQuestItemManager.h"

namespace Pelanor {

class MainQuestItemCollectible;

namespace TreasureMap {

/// What the treasure map pays for a bottle.
struct QuestItemReward {
    RewardList Rewards;

    FIELDS(Rewards)
};

} // namespace TreasureMap

using TreasureMap::QuestItemReward;

namespace Data {

/// A message bottle: found in the world, carried on the crab's back, and delivered to the ship.
class MainQuestItem : public Asset, public ICollectibleItemData {
    ENGINE_TYPE(MainQuestItem, Asset)

public:
    // The numbers are what the save holds, so renumbering them would change the meaning of
    // existing saves.
    ENGINE_NESTED_ENUM(Status, None = 0, Dropped = 1, OnPlayersBack = 2, Collected = 3);

    static constexpr std::string_view SaveKey = "MQ_";
    static constexpr std::string_view PosKeySuffix = "_pos";

    Status CurrentStatus() const;
    bool IsDelivered() const { return CurrentStatus() == Status::Collected; }
    // Saves at once. Moving to OnPlayersBack also deletes the stored drop position.
    void SetStatus(Status status);
    void SetDropPosition(Vec3 position);
    // Gives the zero vector when no position is stored, for instance after the bottle was picked
    // up.
    Vec3 GetDropPosition() const;

    const RewardList& Rewards() const { return m_questItemReward.Rewards; }

    // An asset named "Rum - Large" is saved under "MQ_Rum", and its position under "MQ_Rum_pos".
    // Names that match up to " -" would share one state, and renaming that part loses the saved
    // progress.
    std::string GetSaveKey() const { return std::string(SaveKey) + GetFileNameWithoutSuffix(); }
    /// Its name up to " -".
    std::string GetFileNameWithoutSuffix() const;

    Ref<Sprite> GetIcon() const override { return m_Icon; }
    std::string GetName() const override { return Name(); }
    std::string GetDescription() const override { return {}; }
    PersistentLevel GetPersistentLevel() const override { return PersistentLevel::ManualPersistant; }
    bool TakesCargoSpace() const override { return false; }
    // Null when no pickup prefab is assigned; otherwise each call makes a new pickup.
    Ref<BaseCollectible> GetCollectible() override;
    Ref<BaseCollectible> GetBundleCollectible() override { return {}; }
    CollectionType GetCollectionType() const override { return CollectionType::PhysicalDrop; }
    bool IsValid() const override { return true; }

    void Validate(Problems& problems) const override;

    const OptionalPrefab<SceneObject>& Mesh() const { return m_Mesh; }
    MainQuestArea UnlocksOnArea() const { return m_UnlocksOnArea; }

private:
    std::string PositionKey() const { return GetSaveKey() + std::string(PosKeySuffix); }

    Ref<Sprite> m_Icon;
    OptionalPrefab<SceneObject> m_Mesh;
    OptionalPrefab<MainQuestItemCollectible> m_MainQuestItemCollectible;
    MainQuestArea m_UnlocksOnArea = MainQuestArea::mapArea1;
    QuestItemReward m_questItemReward;
};

/// The bottles of the main quest, in order.
class MainQuestItemsCollection : public Asset {
    ENGINE_TYPE(MainQuestItemsCollection, Asset)

public:
    const std::vector<Ref<MainQuestItem>>& MainQuestItems() const { return m_MainQuestItems; }
    // An empty list counts as completed.
    bool IsMainQuestCompleted() const;

private:
    std::vector<Ref<MainQuestItem>> m_MainQuestItems;
};

} // namespace Data

using Data::MainQuestItem;
using Data::MainQuestItemsCollection;

} // namespace Pelanor
