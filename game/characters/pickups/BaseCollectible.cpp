/*
 * Runs a pickup from its throw to the moment the cargo takes it or it sinks away. Drop tweens it
 * through an arc and arms a timer; the timer calls PrepareToCollect, after which Update watches
 * the distance to the crab and calls Collect. Subclasses change the outcome by overriding Init,
 * PrepareToCollect, Collect and Release. Objects are reused, so each tween and delayed call is
 * held in a member and StopWaiting cancels them before the next life. The cargo and the crab's
 * transform come from the current level and are fetched again whenever they are gone.
 */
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

} // namespace

REGISTER(BaseCollectible, m_PoolReleaser, m_RotateSpeed, m_LocalRotation, m_RotationTransform, m_TrailRenderer,
         IsSpecial, m_DelayToCollect, m_AutoVanishes, m_VanishDelay, DisableRotation);

void BaseCollectible::OnCreate()
{
    _hasTrailRenderer = static_cast<bool>(m_TrailRenderer);
    if (SetsUpFromDataSetter())
        TestDataSetter().Setup(*this);
}

void BaseCollectible::OnEnable()
{
    IsCollected = false;
    TakeCrab();
}

// Without a level both references stay as they were, so callers that need them must check that a
// level exists first.
void BaseCollectible::TakeCrab()
{
    if (!LevelController::Instance)
        return;
    _cargoStorage = LevelController::Instance->PlayerStorage;
    _playerTransform = LevelController::Instance->PlayerEntity->GetTransform();
}

void BaseCollectible::Init(Ref<ICollectibleItemData> data)
{
    // A pooled pickup starts afresh: nothing of its last life may still be pending.
    StopWaiting();
    // A throw cut short may have left the scale anywhere between ThrowStartScale and 1.
    GetTransform()->SetLocalScale(1);
    IsReadyToCollect = false;
    IsCollected = false;
    SetCollectibleData(data);
}

void BaseCollectible::SetValue(int64_t value, Ref<ICollectibleProvider> collectibleProvider)
{
    Value = value;
    CollectibleProvider = collectibleProvider;
}

// Picks a landing point on the far side of the origin from the crab. The flat direction from crab
// to origin is turned by up to half of angleRange either way, so 60 gives -30 to 30 degrees. The
// distance is measured from the origin, not from the crab, and groundPosY becomes the landing
// height.
void BaseCollectible::Drop(Vec3 origin, float groundPosY, float angleRange, Vec2 distanceRange, float initialYOffset)
{
    if (!_playerTransform)
        TakeCrab();
    const Vec3 away = Math::Normalize(Math::Flat(origin - _playerTransform->Position()));
    const Vec3 direction = Math::AngleAxis(Random::Range(-angleRange / 2, angleRange / 2), Math::Up) * away;
    const Vec3 ground{origin.x, groundPosY, origin.z};
    Drop(origin, ground + direction * Random::Range(distanceRange.x, distanceRange.y), initialYOffset);
}

// Builds the arc from separate tweens, since x and z move evenly while y rises and falls. From a
// height of 1 with no extra offset, y reaches 3 after 0.25 seconds and dropPosition.y after 0.5,
// and the scale is back to 1 at the top. A second Drop replaces the first throw and its timer.
void BaseCollectible::Drop(Vec3 origin, Vec3 dropPosition, float initialYOffset)
{
    const Ref<Transform> transform = GetTransform();
    transform->SetPosition(origin);
    transform->SetLocalScale(ThrowStartScale);
    _throwSequence.Kill();
    _throwSequence =
        Sequence::Create(this)
            .Insert(0, Tween::Scale(transform, 1, ThrowSeconds / 2).SetEase(Ease::Linear))
            .Insert(0, Tween::MoveX(transform, dropPosition.x, ThrowSeconds).SetEase(Ease::Linear))
            .Insert(0, Tween::MoveZ(transform, dropPosition.z, ThrowSeconds).SetEase(Ease::Linear))
            .Insert(0, Tween::MoveY(transform, origin.y + ThrowHeight + initialYOffset, ThrowSeconds / 2)
                           .SetEase(Ease::OutSine))
            .Insert(ThrowSeconds / 2, Tween::MoveY(transform, dropPosition.y, ThrowSeconds / 2).SetEase(Ease::InSine));
    _prepareCall.Stop();
    // The call goes through the virtual PrepareToCollect, so a subclass can arm its own timer
    // there. The default delay of 0.6 is a little longer than the throw.
    _prepareCall = CallAfter(m_DelayToCollect, [this] { PrepareToCollect(); }, TimeMode::Unscaled);
}

void BaseCollectible::Update()
{
    // While a level is torn down, at a quit or a switch, there is no crab to fly to or be picked up by.
    if (IsCollected || !LevelController::Instance)
        return;
    // A pooled pickup that stayed out through a change of level still knows the crab of the old one.
    if (!_playerTransform || !_cargoStorage)
        TakeCrab();

    // A pickup worth nothing is collected as soon as it is ready, at any distance; the others wait
    // for the crab.
    if (IsReadyToCollect && (Value <= 0 || IsWithinReach()))
        Collect();
    // Collect may have set the flag just now, and a collected pickup must neither sink nor spin.
    if (IsCollected)
        return;

    // A dungeon run pays its kills' shares whether or not they were gathered, so its loot stays until the run's end
    // brings it to the crab; vanished, it would leave the hold short of the payout.
    const bool vanishes = m_AutoVanishes && !(_cargoStorage && _cargoStorage->IsDungeonCargo());
    if (vanishes && IsReadyToCollect && Time::Now() - _readyToCollectTime > m_VanishDelay) {
        // Clearing this keeps the sinking from starting again next frame and keeps the crab from
        // collecting a pickup on its way down.
        IsReadyToCollect = false;
        _sinkTween = Tween::MoveY(GetTransform(), GetTransform()->Position().y - SinkDepth, SinkSeconds)
                         .OnComplete(this, &BaseCollectible::Release);
    }
    Spin();
}

void BaseCollectible::Spin()
{
    if (DisableRotation || !m_RotationTransform)
        return;
    const Quat turn = Math::AngleAxis(m_RotateSpeed * Time::Delta(), Math::Up);
    const Quat rotation = m_RotationTransform->Rotation();
    // Multiplying on the right turns about the model's own up axis, on the left about the world's.
    m_RotationTransform->SetRotation(m_LocalRotation ? rotation * turn : turn * rotation);
}

// Compares squares to spare a root: a radius of 3 reaches to a squared distance of 9. Height
// counts too.
bool BaseCollectible::IsWithinReach() const
{
    const float radius = PlayerData()->m_CollectionRadius;
    return Math::SqrLength(GetTransform()->Position() - _playerTransform->Position()) <= radius * radius;
}

void BaseCollectible::PrepareToCollect()
{
    IsReadyToCollect = true;
    _readyToCollectTime = Time::Now();
}

void BaseCollectible::CollectIfLeftFor(float seconds)
{
    _autoCollectCall.Stop();
    _autoCollectCall = CallAfter(seconds, [this] {
        // The same care as each frame: a level may have gone, or come, in the meantime.
        if (!LevelController::Instance)
            return;
        if (!_playerTransform || !_cargoStorage)
            TakeCrab();
        HandleIfNotCollectedAfterSomeTime();
    });
}

void BaseCollectible::HandleIfNotCollectedAfterSomeTime()
{
    if (!IsCollected)
        Collect();
}

// Not virtual, so it skips the overrides of Collect(). It needs _cargoStorage, which Update and
// CollectIfLeftFor fetch beforehand.
void BaseCollectible::Collect(bool autoCollect) { _cargoStorage->CollectCollectible(this, autoCollect); }

void BaseCollectible::SetAsCollected()
{
    IsReadyToCollect = false;
    IsCollected = true;
}

// Anything left running here would move, release or collect the object in its next life.
void BaseCollectible::StopWaiting()
{
    _throwSequence.Kill();
    _sinkTween.Kill();
    _prepareCall.Stop();
    _autoCollectCall.Stop();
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
    if (!_hasTrailRenderer)
        return;
    // Cleared when switching on as well as off, so that no streak joins the old place to the new
    // one.
    m_TrailRenderer->Clear();
    m_TrailRenderer->SetEnabled(on);
}

// Gives nothing when this pickup takes no space or its data supplies no new pickup. With Value 100
// and CargoSpace 10, asking for 3 gives a part worth 30 and leaves 70 in 7. The part is never
// thrown, so it is made ready here.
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

    // Subtracting what the part really got, after conversion to a whole number, keeps the sum of
    // both values unchanged.
    Value -= part->Value;
    CargoSpace -= cargoSpace;
    return part;
}

Ref<PlayerData> BaseCollectible::PlayerData() const
{
    return LevelController::Instance->PlayerEntity->m_PlayerRuntimeData;
}

} // namespace Pelanor
