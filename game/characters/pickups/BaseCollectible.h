#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "game/characters/pickups/ICollectibleProvider.h"
#include "game/data/collectibles/ICollectibleItemData.h"

namespace Engine {
class TrailRenderer;
}

namespace Pelanor {

class BaseCollectible;
class CargoStorage;
class PlayerData;
class PoolReleaser;

/// Gives a pickup that was placed by hand what it carries.
class BaseCollectibleDataSetter {
public:
    virtual ~BaseCollectibleDataSetter() = default;
    virtual void Setup(BaseCollectible& collectible) const = 0;
};

/// Something on the ground that the crab collects by coming close. Its source calls `SetValue`, `SetCargoSpace` and
/// `Drop`; the cargo flies it to the crab and releases it.
class BaseCollectible : public Component {
    ENGINE_TYPE(BaseCollectible, Component)

public:
    virtual void Init(Ref<ICollectibleItemData> data);
    virtual void SetCollectibleData(Ref<ICollectibleItemData> data) { m_CollectibleItemData = data; }
    void SetValue(int64_t value, Ref<ICollectibleProvider> collectibleProvider);
    void SetCargoSpace(int64_t cargoSpace) { CargoSpace = cargoSpace; }

    /// Throws it away from the crab, within `angleRange` degrees in all.
    void Drop(Vec3 origin, float groundPosY, float angleRange, Vec2 distanceRange, float initialYOffset = 0);
    void Drop(Vec3 origin, Vec3 dropPosition, float initialYOffset = 0);
    virtual void PrepareToCollect();
    virtual void Collect() { Collect(false); }
    /// Straight to the cargo, whatever its kind.
    void Collect(bool autoCollect);
    void SetAsCollected();
    virtual void Release();
    void ToggleTrailRenderer(bool on);
    /// A new pickup with as much of this one as fills that space; this one keeps the rest.
    Ref<BaseCollectible> GetNewCollectibleBySplittingForCargoStorage(int64_t cargoSpace);

    Ref<ICollectibleItemData> CollectibleItemData() const { return m_CollectibleItemData; }
    Ref<Pelanor::PlayerData> PlayerData() const;

    /// The cargo gives it a grander flight.
    bool IsSpecial = false;
    bool IsReadyToCollect = false;
    bool IsCollected = false;
    bool DisableRotation = false;
    int64_t Value = 0;
    int64_t CargoSpace = 0;
    Ref<ICollectibleProvider> CollectibleProvider;

protected:
    void OnCreate() override;

private:
    void OnEnable() override;
    void Update() override;

protected:
    virtual const BaseCollectibleDataSetter& TestDataSetter() const = 0;
    /// Whether creation lets `TestDataSetter` give the pickup its data.
    virtual bool SetsUpFromDataSetter() const { return true; }
    /// Calls `HandleIfNotCollectedAfterSomeTime` after that long, unless it was reused meanwhile.
    void CollectIfLeftFor(float seconds);
    virtual void HandleIfNotCollectedAfterSomeTime();

private:
    void StopWaiting();
    void TakeCrab();
    void Spin();
    bool IsWithinReach() const;

    Ref<ICollectibleItemData> m_CollectibleItemData;
    OptionalRef<PoolReleaser> m_PoolReleaser;
    float m_RotateSpeed = 90;
    bool m_LocalRotation = false;
    OptionalRef<Transform> m_RotationTransform;
    OptionalRef<TrailRenderer> m_TrailRenderer;
    float m_DelayToCollect = 0.6f;
    bool m_AutoVanishes = false;
    float m_VanishDelay = 40;
    float _readyToCollectTime = 0;
    bool _hasTrailRenderer = false;
    Ref<CargoStorage> _cargoStorage;
    Ref<Transform> _playerTransform;

    Sequence _throwSequence;
    Tween _sinkTween;
    /// The delayed call that makes it ready, in unscaled time.
    RoutineHandle _prepareCall;
    /// The pending `HandleIfNotCollectedAfterSomeTime`.
    RoutineHandle _autoCollectCall;
};

} // namespace Pelanor
