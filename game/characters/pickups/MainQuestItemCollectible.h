#pragma once

#include "game/characters/pickups/BaseCollectible.h"

namespace Pelanor {

namespace Data {
class MainQuestItem;
} // namespace Data
using Data::MainQuestItem;

struct MainQuestCollectibleDataSetter : BaseCollectibleDataSetter {
    void Setup(BaseCollectible& collectible) const override;

    OptionalRef<MainQuestItem> m_MainQuestItem;

    FIELDS(m_MainQuestItem)
};

/// An item of the main quest, which rides on the crab's back until it is handed over.
class MainQuestItemCollectible : public BaseCollectible {
    ENGINE_TYPE(MainQuestItemCollectible, BaseCollectible)

public:
    void SetCollectibleData(Ref<ICollectibleItemData> data) override;
    void PrepareToCollect() override;
    using BaseCollectible::Collect;
    /// Waits while the crab's back is taken.
    void Collect() override;
    /// Puts it on the crab's back.
    void Release() override;
    void ReceivedOnMainQuest();
    /// For one that a load puts back, on the ground or on the crab: it keeps what its item saved.
    void KeepSavedState() { _keepsSavedState = true; }

private:
    void OnCreate() override;
    void Start() override;

protected:
    const BaseCollectibleDataSetter& TestDataSetter() const override { return m_MainQuestDataSetter; }
    bool SetsUpFromDataSetter() const override { return false; }

private:
    void OnBackpackDropped();

    float m_AutoCollectionTime = 2;
    MainQuestCollectibleDataSetter m_MainQuestDataSetter;

    Ref<MainQuestItem> _mainQuestItem;
    bool _addedToOnDropCallback = false;
    bool _keepsSavedState = false;
};

} // namespace Pelanor
