#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// Migrates the save, waits for the publisher's loader, binds the remote values and asks for the first level.
class AppInitializer : public Component {
    ENGINE_TYPE(AppInitializer, Component)

public:
    static constexpr std::string_view CutSceneShowedKey = "CutSceneShowedKey";

    /// Once, when start-up is over and before the first level is requested.
    static inline Event<> OnEverythingLoad;
    static void Reset() { OnEverythingLoad.Clear(); }

private:
    void OnCreate() override;
    void Start() override;
    void OnAppInitialized();
    Routine OnAppInitializedAsync();
};

} // namespace Pelanor
