#pragma once

#include "game/data/currencies/Currency.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/shops/ads/IUsesAdOfferCurrency.h"
#include "game/world/cargo/DroppableItemCargoData.h"

namespace Engine {
class Image;
class ParticleSystem;
} // namespace Engine

namespace Pelanor {

class CargoItemUI;
class PlayerResourceDrop;
class PlayerTriggerZone;
namespace Data {
class StructureInfoSo;
}
using Data::StructureInfoSo;

/// Keeps whether a structure has been opened, and shows the look that goes with it. The key is that of the
/// `PlayerInteractionZone` beside it.
class StructureUnlocker : public Component, public ISaveSystemKeyUser {
    ENGINE_TYPE(StructureUnlocker, Component)

public:
    void Unlock();
    void ForceUnlock() { Unlock(); }

    Ref<StructureInfoSo> InfoSo() const;
    Ref<SaveSystemBoolKey> SaveKey() const;

    void Validate(Problems& problems) const override;

protected:
    void OnCreate() override;

private:
    void ApplyLook();

    Ref<StructureInfoSo> _structureInfo;
    bool m_UnlockFromStart = false;
    std::vector<OptionalRef<SceneObject>> m_EnableOnUnlock, m_DisableOnUnlock;
    std::vector<OptionalRef<SceneObject>> m_EnableWhileLocked, m_DisableWhileLocked;
    OptionalRef<ParticleSystem> m_UnlockParticle;

public:
    bool IsUnlocked = false;
    /// Not raised for a structure that starts unlocked.
    Event<> OnUnlocked;
};

/// Takes the price out of the crab's accounts, in growing batches, while it stands in the zone.
class StructureUnlockerWithCurrency : public StructureUnlocker, public IUsesAdOfferCurrency {
    ENGINE_TYPE(StructureUnlockerWithCurrency, StructureUnlocker)

public:
    bool IsCurrentlyActiveForAdOfferCurrency() const override;
    std::vector<Ref<Currency>> GetCurrenciesInUseForAdOffer() const override;

    void GetCargoItems();

    void Validate(Problems& problems) const override;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void FindResourceDrop();
    void SetUpWidgets();
    void SetPlayerInside(bool inside);
    void DropOnce();
    void Pay(Ref<Currency> currency, int64_t batch);
    std::string RemainderKey(const Currency& currency) const;
    /// The currency manager's own currency behind an entry, if it has one.
    static Ref<Currency> CurrencyOf(const Ref<ICollectibleItemData>& item);

    /// Taken in this order.
    CurrencyToAmount m_NeededCurrencyToUnlock;

public:
    CollectibleItemDataToAmount NeededCurrencyToUnlockRuntime;

private:
    std::vector<Ref<CargoItemUI>> m_CargoItemUIList;
    Ref<Transform> m_ResourceDumpTransform;
    float m_ResourceDropInterval = 0.1f;
    OptionalRef<Image> _insideTimerFill;
    float m_InsideStayTime = 1;
    int m_InitialDropValue = 5;
    float m_DropIncreaseFactor = 2;

    int _currentDropBatchIndex = 0;
    bool _playerInsideResourceTrigger = false;
    float _insideStayTimer = 0;
    float _dropIntervalTimer = 0;
    int _cargoItemIndex = 0;
    Ref<PlayerResourceDrop> _playerResourceDrop;
    Ref<PlayerTriggerZone> _zone;
};

} // namespace Pelanor
