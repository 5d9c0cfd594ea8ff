#pragma once

#include "engine/console/DebugConsole.h"
#include "game/Prelude.h"

namespace Engine {
class Canvas;
class Model;
} // namespace Engine

namespace Pelanor {

class PreyZone;

/// The game's own options of the console: every one is a member here, grouped by category.
class DebugOptions : public Lifetime {
public:
    static DebugOptions* Current() { return s_Current; }
    /// Once, after the first scene has loaded: makes the container and hands it to the console.
    static void RegisterOptions();
    /// The options as the console shows them, with their categories.
    std::vector<std::pair<std::string, DebugConsole::Option>> Options();

    void OnPropertyChanged(const std::string& name);
    struct PropertyChangedData {
        std::string PropertyName;
    };
    /// Called with the sender and the property's name.
    Event<DebugOptions*, const std::string&> PropertyChanged;
    /// The same, in the form that generic listeners take.
    Event<DebugOptions*, const PropertyChangedData&> StandardPropertyChanged;

    // Dungeon, XP, Currency
    int DungeonTier() const { return _dungeonTier; }
    void SetDungeonTier(int tier) { _dungeonTier = std::max(tier, 1); }
    int XPCurrency = 5;
    int CurrencyAmount = 100;
    float MeatMultiplier = 9999;

    // Scene visibility
    bool ToggleEntities() const { return _entities; }
    void SetToggleEntities(bool value);
    bool ToggleTraderNpc() const { return ToggleNamed("Trader NPC Structure"); }
    void SetToggleTraderNpc(bool value) { SetToggleNamed("Trader NPC Structure", value); }
    bool ToggleChestOpener() const { return ToggleNamed("Chest Opener 2"); }
    void SetToggleChestOpener(bool value) { SetToggleNamed("Chest Opener 2", value); }
    bool ToggleMainQuest() const { return ToggleNamed("Main Quest"); }
    void SetToggleMainQuest(bool value) { SetToggleNamed("Main Quest", value); }
    bool ToggleEnvironment() const { return ToggleNamed("Area Blockouts"); }
    void SetToggleEnvironment(bool value) { SetToggleNamed("Area Blockouts", value); }
    bool ToggleSkinnedMesh() const { return _skinnedMeshes; }
    void SetToggleSkinnedMesh(bool value);
    float ResolutionRatio = 1;
    bool EnableFpsMonitor() const { return _fpsMonitor; }
    void SetEnableFpsMonitor(bool value);
    bool ToggleUI();
    void SetToggleUI(bool value);
    void DisableAllCanvas();
    bool ToggleWater() const { return _water; }
    void SetToggleWater(bool value);
    static void ToggleShadow();

    static constexpr std::string_view UiRootName = "----------------UI-------------------";

private:
    bool ToggleNamed(const std::string& name) const;
    void SetToggleNamed(const std::string& name, bool value);

    static inline DebugOptions* s_Current = nullptr;

    int _dungeonTier = 1;
    int _skinIndex = 1;

    bool _entities = true;
    std::optional<std::vector<Ref<PreyZone>>> _preyZones;
    OrderedMap<std::string, bool> _namedValues;
    OrderedMap<std::string, Ref<SceneObject>> _namedObjects;
    bool _skinnedMeshes = true;
    std::optional<std::vector<Ref<Model>>> _skinnedRenderers;
    bool _fpsMonitor = false;
    bool _ui = true;
    Ref<SceneObject> _uiRoot;
    int _uiToggleCounter = 0;
    std::optional<std::vector<Ref<Canvas>>> _canvases;
    bool _water = false;
    std::vector<Ref<SceneObject>> _waterObjects;
};

/// The symbols the build was configured with, in a fixed order.
class ActiveDefineSymbols {
public:
    static const std::vector<std::string> All;
};

} // namespace Pelanor
