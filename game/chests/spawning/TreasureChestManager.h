#pragma once

#include "game/Prelude.h"
#include "game/boot/popups/IStartingPopup.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Pelanor {

class ChestSpawner;
class TreasureChestStation;
class TreasureChestTutorialController;

/// Knows the spawners and the station of the loaded level.
class TreasureChestManager : public Component {
    ENGINE_TYPE(TreasureChestManager, Component)

public:
    static inline Ref<TreasureChestManager> Instance;

    /// Those of unlocked areas only.
    std::vector<Ref<ChestSpawner>> GetChestSpawnersWithAvailableChestToPickup() const
    {
        return ReachableSpawners(true);
    }
    void ForceSpawnChestForPickup();
    Ref<Sprite> GetIcon() const { return m_Icon; }

    std::vector<Ref<ChestSpawner>> ChestSpawners;
    Ref<Pelanor::TreasureChestStation> TreasureChestStation;
    Ref<Pelanor::TreasureChestTutorialController> TreasureChestTutorialController;

private:
    void OnCreate() override;
    void OnLevelLoaded();
    std::vector<Ref<ChestSpawner>> ReachableSpawners(bool holdingChest) const;

    Ref<Sprite> m_Icon;
};

/// Greets the player with a look at the best chest that is waiting.
class ChestSpawnerFocusController : public Component, public IStartingPopup {
    ENGINE_TYPE(ChestSpawnerFocusController, Component)

public:
    bool IsAvailableNow() override;
    void ShowPopup() override;
    void ShowButton() override {}
    /// -1 without a chest.
    static int GetChestRank(Ref<ChestSpawner> spawner);

private:
    void OnFocusCompleted();

    bool m_AllowFocus = true;
    float m_CameraFocusStayDuration = 0.5f;

    Ref<ChestSpawner> _bestSpawner;
};

} // namespace Pelanor
