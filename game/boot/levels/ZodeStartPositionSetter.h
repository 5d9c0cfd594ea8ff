#pragma once

#include "game/Prelude.h"

namespace Engine {
class LegsAnimator;
class VirtualCamera;
} // namespace Engine

namespace Pelanor {

class PlayerBase;
class PlayerBaseOperations;

/// Puts the crab at its spawn point when a level loads, and after a death. It sits beside the `LevelController`.
class ZodeStartPositionSetter : public Component {
    ENGINE_TYPE(ZodeStartPositionSetter, Component)

public:
    /// Takes a few frames, and ends by reporting one process to the scene loader.
    void SetPlayerPosition();
    void PrepareForChapterTransition() { SetLegsEnabled(false); }
    void SyncAreaDetectorToBase(Ref<PlayerBase> base);

private:
    static Ref<PlayerBase> NearestBase(Engine::Vec3 position);
    struct Spawn {
        Ref<Transform> point;
        /// The base chosen on the way; the sub-area follows it only when the point is its spawn.
        Ref<PlayerBase> base = {};
    };

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void OnScenesLoaded();

    Routine PlaceAndReport();
    Routine Place();
    Spawn ChooseSpawn() const;
    Spawn ChooseChapterSpawn() const;
    void SetLegsEnabled(bool enabled);

    Ref<VirtualCamera> m_Cam;

    Ref<Transform> _player;
    Ref<LegsAnimator> _legsAnimator;
    Ref<PlayerBaseOperations> _baseOperations;
};

} // namespace Pelanor
