#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// Lasts for the whole process, and switches on the objects that must wait for start-up to finish.
class GameController : public Component {
    ENGINE_TYPE(GameController, Component)

public:
    static inline Ref<GameController> Instance;

    void Initialize();
    void ShowFrameRateMonitor();

private:
    void OnCreate() override;
    void Start() override { ShowFrameRateMonitor(); }

    std::vector<Ref<SceneObject>> m_ObjectsToInitialize;
    bool m_ShowFrameRateMonitor = false;
};

} // namespace Pelanor
