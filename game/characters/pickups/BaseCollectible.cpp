#include "game/characters/pickups/BaseCollectible.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/render/TrailRenderer.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/pools/PoolReleaser.h"
#include "game/world/cargo/CargoStorage.h"

namespace Pelanor {

namespace {

constexpr float ThrowSeconds = 0.5f;
constexpr float ThrowHeight = 2;
constexpr float ThrowStartScale = 0.6f;
constexpr float SinkSeconds = 1;
constexpr float SinkDepth = 3;

Vec3 PlayerPosition() { return LevelController::Instance->PlayerEntity->GetTransform()->Position(); }

} // namespace

REGISTER(BaseCollectible, m_PoolReleaser, m_RotateSpeed, m_LocalRotation, m_RotationTransform, m_TrailRenderer,
         IsSpecial, m_DelayToCollect, m_AutoVanishes, m_VanishDelay, DisableRotation);

void BaseCollectible::OnCreate() { TestDataSetter().Setup(*this); }

void BaseCollectible::OnEnable() { IsCollected = false; }

void BaseCollectible::Init(Ref<ICollectibleItemData> data)
{
    StopWaiting();
    IsCollected = false;
    GetTransform()->SetLocalScale(1);
    SetCollectibleData(data);
}

void BaseCollectible::SetValue(int64_t value, Ref<ICollectibleProvider> collectibleProvider)
{
    Value = value;
    CollectibleProvider = collectibleProvider;
}

void BaseCollectible::Drop(Vec3 origin, float groundPosY, float angleRange, Vec2 distanceRange, float initialYOffset)
{
    const Vec3 away = Math::Normalize(Math::Flat(origin - PlayerPosition()));
    const Vec3 direction = Math::AngleAxis(Random::Range(-angleRange / 2, angleRange / 2), Math::Up) * away;
    const Vec3 ground{origin.x, groundPosY, origin.z};
    Drop(origin, ground + direction * Random::Range(distanceRange.x, distanceRange.y), initialYOffset);
}

void BaseCollectible::Drop(Vec3 origin, Vec3 dropPosition, float initialYOffset)
{
    GetTransform()->SetPosition(origin);
    GetTransform()->SetLocalScale(ThrowStartScale);
    _throw = {.from = origin, .to = dropPosition, .peak = origin.y + ThrowHeight + initialYOffset, .elapsed = 0};
    _prepareTime = Time::Exact(TimeMode::Unscaled) + m_DelayToCollect;
}

void BaseCollectible::Update()
{
    // While a level is torn down, at a quit or a switch, there is no crab to fly to or be picked up by.
    if (IsCollected || !LevelController::Instance)
        return;
    if (_throw)
        Fly();
    if (_prepareTime && Time::Exact(TimeMode::Unscaled) >= *_prepareTime)
        PrepareToCollect();

    if (IsReadyToCollect && (Value <= 0 || IsWithinReach()))
        Collect();
    if (_autoCollectTime && Time::Now() >= *_autoCollectTime)
        HandleIfNotCollectedAfterSomeTime();
    if (IsCollected)
        return;

    if (m_AutoVanishes && IsReadyToCollect && Time::Now() - _readyToCollectTime > m_VanishDelay) {
        StopWaiting();
        _sinkTimeLeft = SinkSeconds;
    }
    if (_sinkTimeLeft)
        Sink();
    Spin();
}

void BaseCollectible::Fly()
{
    _throw->elapsed += Time::Delta();
    const float progress = Math::Clamp01(_throw->elapsed / ThrowSeconds);
    const float foot = progress < 0.5f ? _throw->from.y : _throw->to.y;
    Vec3 position = Math::Lerp(_throw->from, _throw->to, progress);
    position.y = Math::Lerp(foot, _throw->peak, std::sin(progress * Math::Pi));

    GetTransform()->SetPosition(position);
    GetTransform()->SetLocalScale(Math::Lerp(ThrowStartScale, 1, progress * 2));
    if (progress >= 1)
        _throw.reset();
}

void BaseCollectible::Sink()
{
    GetTransform()->Translate(Math::Down * (SinkDepth * Time::Delta() / SinkSeconds));
    *_sinkTimeLeft -= Time::Delta();
    if (*_sinkTimeLeft <= 0)
        Release();
}

void BaseCollectible::Spin()
{
    if (DisableRotation || !m_RotationTransform)
        return;
    const Quat turn = Math::AngleAxis(m_RotateSpeed * Time::Delta(), Math::Up);
    const Quat rotation = m_RotationTransform->Rotation();
    m_RotationTransform->SetRotation(m_LocalRotation ? rotation * turn : turn * rotation);
}

bool BaseCollectible::IsWithinReach() const
{
    const float radius = PlayerData()->m_CollectionRadius;
    return Math::SqrLength(GetTransform()->Position() - PlayerPosition()) <= radius * radius;
}

void BaseCollectible::PrepareToCollect()
{
    _prepareTime.reset();
    IsReadyToCollect = true;
    _readyToCollectTime = Time::Now();
}

void BaseCollectible::HandleIfNotCollectedAfterSomeTime()
{
    _autoCollectTime.reset();
    if (!IsCollected)
        Collect();
}

void BaseCollectible::Collect(bool autoCollect)
{
    LevelController::Instance->PlayerStorage->CollectCollectible(this, autoCollect);
}

void BaseCollectible::SetAsCollected()
{
    StopWaiting();
    IsCollected = true;
}

void BaseCollectible::StopWaiting()
{
    IsReadyToCollect = false;
    _throw.reset();
    _prepareTime.reset();
    _autoCollectTime.reset();
    _sinkTimeLeft.reset();
}

void BaseCollectible::Release()
{
    StopWaiting();
    if (m_PoolReleaser)
        m_PoolReleaser->Release();
    else
        SetObjectActive(false);
    ToggleTrailRenderer(false);
}

void BaseCollectible::ToggleTrailRenderer(bool on)
{
    if (!m_TrailRenderer)
        return;
    m_TrailRenderer->Clear();
    m_TrailRenderer->SetEnabled(on);
}

Ref<BaseCollectible> BaseCollectible::GetNewCollectibleBySplittingForCargoStorage(int64_t cargoSpace)
{
    const Ref<BaseCollectible> part = CargoSpace > 0 ? m_CollectibleItemData->GetCollectible() : nullptr;
    if (!part)
        return {};

    const double valuePerSpace = static_cast<double>(Value) / static_cast<double>(CargoSpace);
    part->SetValue(Numbers::ToLong(valuePerSpace * static_cast<double>(cargoSpace)), CollectibleProvider);
    part->SetCargoSpace(cargoSpace);
    part->GetTransform()->SetPosition(GetTransform()->Position());
    part->PrepareToCollect();

    Value -= part->Value;
    CargoSpace -= cargoSpace;
    return part;
}

Ref<PlayerData> BaseCollectible::PlayerData() const
{
    return LevelController::Instance->PlayerEntity->m_PlayerRuntimeData;
}

} // namespace Pelanor
