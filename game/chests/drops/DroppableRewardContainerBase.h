#pragma once

#include "engine/audio/SoundName.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class Animator;
class ParticleSystem;
} // namespace Engine

namespace Pelanor {

class AnimatorEventReceiver;

/// What a reward from the sky comes in.
class DroppableRewardContainerBase : public Component {
    ENGINE_TYPE(DroppableRewardContainerBase, Component)

public:
    /// Turns it to the crab.
    virtual void Drop(Vec3 position);
    virtual void OnCompleteOpenAnimation();
    void VanishItem();

protected:
    Ref<SceneObject> DropItemObject;
    float shrinkDuration = 0.5f;
    Ease shrinkEase = Ease::InBack;
    float _delayBeforeTween = 0.5f;
    Ref<ParticleSystem> m_DropItemUnboxParticle;
    OptionalRef<ParticleSystem> m_ChestRayParticle;

private:
    Tween _shrink;
};

class RewardBarrel : public DroppableRewardContainerBase {
    ENGINE_TYPE(RewardBarrel, DroppableRewardContainerBase)
};

/// Opens its lid, and shrinks away afterwards.
class RewardChest : public DroppableRewardContainerBase {
    ENGINE_TYPE(RewardChest, DroppableRewardContainerBase)

    void OnCreate() override;
    void OnCompleteOpenAnimation() override;

    Ref<Animator> m_ChestAnimator;
    Ref<AnimatorEventReceiver> m_ChestEventReceiver;
    SoundName m_OpenSFX;
};

} // namespace Pelanor
