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

void DroppableRewardContainerBase::Drop(Vec3 position)
{
    _shrink.Kill();
    // Off and on, which also shuts a lid.
    DropItemObject->SetActive(false);
    DropItemObject->SetActive(true);
    const Ref<Transform> body = DropItemObject->GetTransform();
    body->SetLocalScale(1);
    const Vec3 toCrab = LevelController::Instance->PlayerEntity->GetTransform()->Position() - position;
    body->SetRotation(Math::LookRotation({toCrab.x, 0, toCrab.z}) * Math::Euler(0, -90, 0));
    if (m_ChestRayParticle)
        m_ChestRayParticle->Restart();
}

void DroppableRewardContainerBase::OnCompleteOpenAnimation() { m_DropItemUnboxParticle->Restart(); }

void DroppableRewardContainerBase::VanishItem()
{
    if (m_ChestRayParticle)
        m_ChestRayParticle->StopAndClear();
    _shrink = Tween::Scale(DropItemObject->GetTransform(), 0, shrinkDuration)
                  .SetDelay(_delayBeforeTween)
                  .SetEase(shrinkEase)
                  .OnComplete(this, [this] { DropItemObject->SetActive(false); });
}

void RewardChest::OnCreate() { m_ChestEventReceiver->OnAnimationEnded.Subscribe(this, &RewardChest::VanishItem); }

void RewardChest::OnCompleteOpenAnimation()
{
    AudioManager::Play(m_OpenSFX);
    m_ChestAnimator->Play("ChestOpen");
    DroppableRewardContainerBase::OnCompleteOpenAnimation();
}

} // namespace Pelanor
