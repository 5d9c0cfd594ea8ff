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
    virtual void VanishItem(const std::string& name);
    virtual void OnCompleteOpenAnimation() {}
    /// Turns it to the crab.
    virtual void Drop(Vec3 position);
    void PlayRayParticle();
    void PlayUnboxParticle();

private:
    void OnCreate() override;

protected:
    /// Faces the crab from `position`, turned a quarter about its own vertical axis.
    void FaceCrab(Ref<Transform> body, Vec3 position) const;
    void ShrinkAway(Ref<Transform> body);

    Ref<SceneObject> DropItemObject;
    float shrinkDuration = 0.5f;
    Ease shrinkEase = Ease::InBack;
    float _delayBeforeTween = 0.5f;
    OptionalRef<ParticleSystem> m_DropItemUnboxParticle;
    OptionalRef<ParticleSystem> m_ChestRayParticle;
    OptionalRef<Transform> m_PlayerTransform;

private:
    Tween _shrink;
};

/// Bursts open where it lies.
class RewardBarrel : public DroppableRewardContainerBase {
    ENGINE_TYPE(RewardBarrel, DroppableRewardContainerBase)

public:
    void VanishItem(const std::string& name) override;
    void OnCompleteOpenAnimation() override { PlayUnboxParticle(); }
    void Drop(Vec3 position) override;
};

/// Opens its lid, and shrinks away afterwards.
class RewardChest : public DroppableRewardContainerBase {
    ENGINE_TYPE(RewardChest, DroppableRewardContainerBase)

public:
    void VanishItem(const std::string& name) override;
    void OnCompleteOpenAnimation() override;
    void Drop(Vec3 position) override;
    void OpenLid();

private:
    Ref<Animator> m_ChestAnimator;
    Ref<AnimatorEventReceiver> m_ChestEventReceiver;
    SoundName m_OpenSFX;
};

} // namespace Pelanor
