#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// Opens the save store and arms the load of the splash scene.
class BootLoader : public Component {
    ENGINE_TYPE(BootLoader, Component)

public:
    /// Raised once the save is open; the debug console decides here whether it may show.
    static inline Event<> DetermineShowing;

private:
    void OnCreate() override;
};

/// Once for each arming, loads the splash scene, or else the next scene of the build list.
class OneTimeNextSceneLoader : public Component {
    ENGINE_TYPE(OneTimeNextSceneLoader, Component)

public:
    static void SetCanLoadScene(bool canLoad) { CanLoadScene = canLoad; }

    static inline bool CanLoadScene = false;

private:
    void Start() override;
};

} // namespace Pelanor
