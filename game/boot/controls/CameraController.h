#pragma once

#include "game/Prelude.h"

namespace Engine {
class Camera;
class ImpulseSource;
class VirtualCamera;
} // namespace Engine

namespace Pelanor {

/// Holds the gameplay cameras, and decides which virtual camera is live.
class CameraController : public Component {
    ENGINE_TYPE(CameraController, Component)

public:
    static inline Ref<CameraController> Instance;

    Ref<Engine::Camera> Camera() const { return m_Camera; }
    /// For world-space canvases.
    Ref<Engine::Camera> UICamera() const { return m_UICamera; }
    Ref<VirtualCamera> GameplayCam() const { return m_GameplayCamera; }

    /// Switches its object on and gives it priority 101; the one before drops to 0.
    void SetActiveCamera(Ref<VirtualCamera> camera);
    void ActiveGameplayCamera() { SetActiveCamera(m_GameplayCamera); }
    void ActiveGameplayCameraZoomed() { SetActiveCamera(m_GameplayCameraZoomed); }
    void GenerateImpulse(float force);

private:
    void OnCreate() override;
    void OnDestroy() override
    {
        if (Instance == this)
            Instance = nullptr;
    }
    void Start() override { ActiveGameplayCamera(); }

    Ref<Engine::Camera> m_Camera;
    Ref<Engine::Camera> m_UICamera;
    Ref<VirtualCamera> m_GameplayCamera;
    Ref<VirtualCamera> m_GameplayCameraZoomed;
    Ref<ImpulseSource> m_ImpulseSource;

    Ref<VirtualCamera> _currentCamera;
};

} // namespace Pelanor
