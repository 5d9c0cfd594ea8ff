/*
 * Declares the two halves of a sky drop: ChestDrop moves the visual and reports through
 * OnFallCompleteEvent, and RewardDropContainerManager holds the rewards until that report and, if
 * there is a WaitToUnlock, until its timer ends.
 */
#pragma once

#include "game/characters/pickups/ICollectibleProvider.h"
#include "game/chests/drops/DroppableRewardContainerBase.h"
#include "game/enemies/rewards/DroppableItemContainer.h"

namespace Pelanor {

class BoatIdleMotion;
class WaitToUnlock;

/// The fall of a container, which ends in a bounce or afloat.
class ChestDrop : public Component {
    ENGINE_TYPE(ChestDrop, Component)

public:
    // `position` is the landing point, and its y is taken as the height of the surface.
    void DropFromSky(Vec3 position);

    // Raised when a fall has ended: after the bounce on ground, right at touchdown on water.
    Event<> OnFallCompleteEvent;

private:
    void OnCreate() override;
    void AppendWaterLanding(Vec3 landing);
    void AppendGroundLanding(float groundY);
    Ref<Transform> FindPlayer();

    float m_DropHeight = 10, m_DropDuration = 0.8f;
    Ease m_FallingEase = Ease::InQuad;
    float m_BounceHeight = 0.5f, m_BounceDuration = 0.2f;
    // Squash is the y scale to reach and stretch the x scale; the final scale applies to ground
    // landings.
    float m_SquashAmount = 0.7f, m_StretchAmount = 1.2f, m_FinalScaleAmount = 2.5f;
    float m_RotationShakeDuration = 0.3f, m_RotationShakeStrength = 20;
    int m_RotationVibrato = 10;
    Ref<Transform> m_ChestVisual;
    Ref<ParticleSystem> m_HeavyDropParticleSystem, m_WaterSplashParticleSystem;
    /// The surfaces a drop may land on.
    LayerMask m_GroundLayer, m_WaterLayer;
    Ref<BoatIdleMotion> m_BoatIdleMotion;
    SoundName m_DropStartSFX, m_DropAtWaterSFX, m_DropAtGroundSFX;

    Ref<Transform> _playerTransform;
    Sequence _fall;
};

/// Drops a container near the crab, which spills its rewards once the crab has stood by it.
class RewardDropContainerManager : public Component, public ICollectibleProvider {
    ENGINE_TYPE(RewardDropContainerManager, Component)

public:
    // Takes over the rewards and replaces what the last drop left in the list.
    void Drop(Vec3 position, std::vector<DroppableItemContainer> rewards);
    void OpenChest();
    std::string CollectibleProviderName() const override { return "IS Reward Chest"; }

    void ChestDropped();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    float m_AngleRange = 220;
    Vec2 Distance{2, 3};
    float m_ItemDropYOffset = 0;
    Ref<SceneObject> m_TriggerObj;
    Ref<BoatIdleMotion> m_BoatIdleMotion;
    Ref<DroppableRewardContainerBase> m_ItemBehavior;
    Ref<ChestDrop> m_ChestDrop;
    SoundName m_OpenSFX;

    std::vector<DroppableItemContainer> _droppableItemList;
    // Null if the object has no such component, and then the container opens on landing.
    OptionalRef<WaitToUnlock> _waitToUnlock;
};

} // namespace Pelanor
