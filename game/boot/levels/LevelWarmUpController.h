#pragma once

#include "game/Prelude.h"

namespace Engine {
class VirtualCamera;
}

namespace Pelanor {

class PreloadAssetsContainer;

/// Behind the loading screen, plays each common effect once and tours the level. It reports three processes to the
/// scene loader.
class LevelWarmUpController : public Component {
    ENGINE_TYPE(LevelWarmUpController, Component)

public:
    static inline Ref<LevelWarmUpController> Instance;

    void SetCameraMovePositions(std::vector<Ref<Transform>> positions)
    {
        m_MoveCameraToPositions = std::move(positions);
    }

private:
    void OnCreate() override { Instance = this; }
    void Start() override;
    void OnDestroy() override;
    void RunTour();

    Ref<PreloadAssetsContainer> m_PreloadAssetsContainer;
    Ref<Transform> m_PreloadPosition;
    Ref<VirtualCamera> m_VirtualCamera;
    std::vector<Ref<Transform>> m_MoveCameraToPositions;
};

/// Hands a chapter's tour to the warm-up.
class LevelWarmUpPositionSetter : public Component {
    ENGINE_TYPE(LevelWarmUpPositionSetter, Component)

    void Start() override;

    std::vector<Ref<Transform>> m_Positions;
};

} // namespace Pelanor
