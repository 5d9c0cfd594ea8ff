/*
 * Turns a dropped reward container to the crab, plays its ray and unbox particles and shrinks it
 * away when it is spent. A chest goes through Drop, then OnCompleteOpenAnimation, which starts the
 * lid clip and hooks VanishItem to the end of the animation; VanishItem undoes that hook and
 * starts the shrink. The barrel subscribes to nothing, so its shrink starts when a caller invokes
 * VanishItem. Both rely on Drop to bring the scale back to 1 after a shrink.
 */
#include "game/chests/drops/DroppableRewardContainerBase.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/model/AnimatorEventReceiver.h"
#include "game/characters/player/PlayerEntity.h"

namespace Pelanor {

REGISTER(DroppableRewardContainerBase, DropItemObject, shrinkDuration, shrinkEase, _delayBeforeTween,
         m_DropItemUnboxParticle, m_ChestRayParticle, VanishItem);
REGISTER(RewardBarrel);
REGISTER(RewardChest, m_ChestAnimator, m_ChestEventReceiver, m_OpenSFX);

namespace {

void Restart(const Ref<ParticleSystem>& effect)
{
    if (!effect)
        return;
    // OnCreate leaves the effects inactive, so the object is switched on before the effect
    // restarts.
    effect->SetObjectActive(true);
    effect->Restart();
}

} // namespace

void DroppableRewardContainerBase::OnCreate()
{
    // The player may be missing at this point; FaceCrab then looks it up on each call and needs it
    // to exist by then.
    if (LevelController::Instance && LevelController::Instance->PlayerEntity)
        m_PlayerTransform = LevelController::Instance->PlayerEntity->GetTransform();
    for (const Ref<ParticleSystem>& effect : {m_DropItemUnboxParticle, m_ChestRayParticle})
        if (effect)
            effect->SetObjectActive(false);
}

void DroppableRewardContainerBase::Drop(Vec3) { PlayRayParticle(); }

void DroppableRewardContainerBase::PlayRayParticle() { Restart(m_ChestRayParticle); }

void DroppableRewardContainerBase::PlayUnboxParticle() { Restart(m_DropItemUnboxParticle); }

void DroppableRewardContainerBase::FaceCrab(Ref<Transform> body, Vec3 position) const
{
    // The crab may come with a later chapter than the container.
    const Ref<Transform> crab =
        m_PlayerTransform ? Ref<Transform>(m_PlayerTransform) : LevelController::Instance->PlayerEntity->GetTransform();
    body->SetLocalScale(1);
    body->SetRotation(Math::LookRotation(crab->Position() - position, Math::Up) * Math::Euler(0, -90, 0));
}

void DroppableRewardContainerBase::VanishItem(const std::string&)
{
    if (m_ChestRayParticle)
        m_ChestRayParticle->StopAndClear();
}

void DroppableRewardContainerBase::ShrinkAway(Ref<Transform> body)
{
    // A second call replaces the running shrink, so two tweens don't drive one scale.
    _shrink.Kill();
    // With the default values the body waits 0.5 s, shrinks for 0.5 s, and the object goes
    // inactive 1 s after the call.
    _shrink =
        Tween::Scale(body, 0, shrinkDuration).SetDelay(_delayBeforeTween).SetEase(shrinkEase).OnComplete(this, [this] {
            DropItemObject->SetActive(false);
        });
}

void RewardBarrel::Drop(Vec3 position) { FaceCrab(GetTransform(), position); }

void RewardBarrel::VanishItem(const std::string&) { ShrinkAway(GetTransform()); }

void RewardChest::Drop(Vec3 position)
{
    PlayRayParticle();
    // Off and on, which also shuts the lid that the last drop opened and shows a chest that shrank away.
    DropItemObject->SetActive(false);
    DropItemObject->SetActive(true);
    FaceCrab(DropItemObject->GetTransform(), position);
    m_ChestAnimator->SetEnabled(true);
}

void RewardChest::OnCompleteOpenAnimation()
{
    OpenLid();
    PlayUnboxParticle();
}

void RewardChest::OpenLid()
{
    AudioManager::Play(m_OpenSFX);
    m_ChestAnimator->Play("ChestOpen");
    m_ChestEventReceiver->OnAnimationEnded.Subscribe(this, &RewardChest::VanishItem);
}

void RewardChest::VanishItem(const std::string& name)
{
    DroppableRewardContainerBase::VanishItem(name);
    // OpenLid subscribes at each opening, so without this a reused chest would run VanishItem
    // several times for one clip.
    m_ChestEventReceiver->OnAnimationEnded.Unsubscribe(this, &RewardChest::VanishItem);
    m_ChestAnimator->SetEnabled(false);
    ShrinkAway(DropItemObject->GetTransform());
}

} // namespace Pelanor
