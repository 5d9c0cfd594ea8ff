/*
 * Drops a reward container from the sky and opens it after it has landed. The manager's Drop
 * places everything, passes the drop to m_ItemBehavior and starts ChestDrop, which animates the
 * visual and raises OnFallCompleteEvent at the end of the landing. ChestDropped answers that
 * event: with a WaitToUnlock component it starts the wait and OpenChest follows the timer, without
 * one it opens at once. OpenChest then processes the stored rewards with the scatter settings. The
 * manager hears the fall only while it is enabled.
 */
#include "game/chests/drops/RewardDropContainerManager.h"

#include "engine/content/Register.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/layers/GameLayerTag.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/chests/countdowns/WaitToUnlock.h"
#include "game/ui/motion/BoatIdleMotion.h"

namespace Pelanor {

REGISTER(ChestDrop, m_DropHeight, m_DropDuration, m_FallingEase, m_BounceHeight, m_BounceDuration, m_SquashAmount,
         m_StretchAmount, m_FinalScaleAmount, m_RotationShakeDuration, m_RotationShakeStrength, m_RotationVibrato,
         m_ChestVisual, m_HeavyDropParticleSystem, m_WaterSplashParticleSystem, m_GroundLayer, m_WaterLayer,
         m_BoatIdleMotion, m_DropStartSFX, m_DropAtWaterSFX, m_DropAtGroundSFX);
REGISTER(RewardDropContainerManager, m_AngleRange, Distance, m_ItemDropYOffset, m_TriggerObj, m_BoatIdleMotion,
         m_ItemBehavior, m_ChestDrop, m_OpenSFX);

void ChestDrop::OnCreate()
{
    FindPlayer();
    for (const Ref<ParticleSystem>& effect : {m_HeavyDropParticleSystem, m_WaterSplashParticleSystem})
        effect->SetObjectActive(false);
}

Ref<Transform> ChestDrop::FindPlayer()
{
    // The drop may be created before the chapter that holds the crab.
    if (!_playerTransform)
        if (const Ref<PlayerEntity> player = FindComponent<PlayerEntity>())
            _playerTransform = player->GetTransform();
    return _playerTransform;
}

void ChestDrop::DropFromSky(Vec3 position)
{
    // Without a player or a surface no fall starts and OnFallCompleteEvent is not raised, so
    // ChestDropped does not run.
    if (!FindPlayer())
        return Log::Warning("Player reference not set!");
    AudioManager::Play(m_DropStartSFX);
    // The ray starts 10 above the drop point and is 100 long, so it finds surfaces down to 90
    // below the point. The hit picks the kind of landing; the landing height stays position.y.
    const auto hit = Physics::Raycast({position + Vec3(0, 10, 0), {0, -1, 0}}, 100, m_GroundLayer | m_WaterLayer);
    if (!hit)
        return Log::Warning("No valid surface found below drop point!");

    // The root goes straight to the landing point and the visual alone falls, from m_DropHeight
    // above it.
    GetTransform()->SetPosition(position);
    m_ChestVisual->SetPosition(position + Vec3(0, m_DropHeight, 0));
    _fall.Kill();
    _fall = Sequence::Create(this)
                .Append(Tween::MoveY(m_ChestVisual, position.y, m_DropDuration).SetEase(m_FallingEase))
                .Join(Tween::ShakeScale(m_ChestVisual, 0.3f, 0.5f, 10, 90, true));
    if (hit->collider->GetSceneObject()->Layer() == GameLayerTag::Instance->WaterLayer()) {
        Log::Info("Dropped chest on the sea");
        AppendWaterLanding(position);
    } else {
        AppendGroundLanding(position.y);
    }
}

// Adds the splash as the last step of the fall. There is no bounce: the idle motion takes over
// from the local pose the root has on landing, so that pose is handed over before the motion is
// enabled.
void ChestDrop::AppendWaterLanding(Vec3 landing)
{
    _fall.AppendCallback(this, [this, landing] {
        AudioManager::Play(m_DropAtWaterSFX);
        m_WaterSplashParticleSystem->SetObjectActive(true);
        m_WaterSplashParticleSystem->StopAndClear();
        m_WaterSplashParticleSystem->GetTransform()->SetPosition(landing);
        m_WaterSplashParticleSystem->Play();
    });
    _fall.OnComplete(this, [this] {
        OnFallCompleteEvent.Raise();
        m_BoatIdleMotion->SetInitialPositionAndRotation(GetTransform()->LocalPosition(),
                                                        GetTransform()->LocalRotation());
        m_BoatIdleMotion->SetEnabled(true);
    });
}

void ChestDrop::AppendGroundLanding(float groundY)
{
    const float bounce = m_BounceDuration;
    // With the default strength of 20 the shake about z gets a strength between 10 and 30, which
    // varies from drop to drop.
    const Vec3 tilt(0, 0, m_RotationShakeStrength * Random::Range(0.5f, 1.5f));
    const int vibrato = Random::Range(m_RotationVibrato - 3, m_RotationVibrato + 3);
    // Read before the fall begins, so a turn of the container has to come before DropFromSky.
    // Keeping y alone brings the visual back upright after the shake.
    const Vec3 heading(0, Math::ToEuler(m_ChestVisual->Rotation()).y, 0);
    _fall
        .AppendCallback(this,
                        [this] {
                            AudioManager::Play(m_DropAtGroundSFX);
                            m_HeavyDropParticleSystem->SetObjectActive(true);
                            m_HeavyDropParticleSystem->StopAndClear();
                            m_HeavyDropParticleSystem->Play();
                        })
        .Append(Tween::ScaleY(m_ChestVisual, m_SquashAmount, bounce * 0.25f).SetEase(Ease::OutQuad))
        .Join(Tween::ScaleX(m_ChestVisual, m_StretchAmount, bounce * 0.25f).SetEase(Ease::OutQuad))
        .Append(Tween::MoveY(m_ChestVisual, groundY + m_BounceHeight, bounce * 0.5f).SetEase(Ease::OutQuad))
        .Append(Tween::MoveY(m_ChestVisual, groundY, bounce * 0.5f).SetEase(Ease::InQuad))
        .Join(Tween::ShakeRotation(m_ChestVisual, tilt, m_RotationShakeDuration, vibrato, 90, true))
        .Join(Tween::Rotate(m_ChestVisual, heading, 0.2f).SetEase(Ease::OutQuad))
        .Join(Tween::Scale(m_ChestVisual, m_FinalScaleAmount, 0.2f).SetEase(Ease::OutSine))
        .OnComplete(this, [this] { OnFallCompleteEvent.Raise(); });
}

void RewardDropContainerManager::OnCreate()
{
    _waitToUnlock = GetComponent<WaitToUnlock>();
    if (_waitToUnlock)
        _waitToUnlock->OnTimerCompleteEvent.Subscribe(this, &RewardDropContainerManager::OpenChest);
}

void RewardDropContainerManager::OnEnable()
{
    m_ChestDrop->OnFallCompleteEvent.Subscribe(this, &RewardDropContainerManager::ChestDropped);
}

void RewardDropContainerManager::OnDisable()
{
    m_ChestDrop->OnFallCompleteEvent.Unsubscribe(this, &RewardDropContainerManager::ChestDropped);
}

void RewardDropContainerManager::Drop(Vec3 position, std::vector<DroppableItemContainer> rewards)
{
    m_TriggerObj->SetActive(false);
    GetTransform()->SetPosition(position);
    _droppableItemList = std::move(rewards);
    m_BoatIdleMotion->SetEnabled(false);
    m_ItemBehavior->GetSceneObject()->SetActive(true);
    m_ItemBehavior->Drop(position);
    m_ChestDrop->DropFromSky(position);
}

void RewardDropContainerManager::ChestDropped()
{
    m_TriggerObj->SetActive(true);
    if (_waitToUnlock)
        _waitToUnlock->InitializeEvents();
    else
        OpenChest();
}

void RewardDropContainerManager::OpenChest()
{
    AudioManager::Play(m_OpenSFX);
    m_ItemBehavior->OnCompleteOpenAnimation();
    // With no rewards the sound and the opening call still happen, but the trigger and the idle
    // motion are left as they are.
    if (_droppableItemList.empty())
        return;
    for (int i = 0; i < Count(_droppableItemList); ++i)
        _droppableItemList[i].ProcessDroppableItem(this, std::to_string(i), GetTransform()->Position(), m_AngleRange,
                                                   Distance, m_ItemDropYOffset);
    m_TriggerObj->SetActive(false);
    m_BoatIdleMotion->SetEnabled(false);
}

} // namespace Pelanor
