#pragma once

#include "engine/console/DebugConsole.h"
#include "game/Prelude.h"
#include "game/data/areas/AreaId.h"

namespace Pelanor {

class AreaTestPlayerPlacement;
class PlayerEntity;

/// Options that a scene component adds while it is enabled, and takes away again.
class ConsoleOptionsComponent : public Component {
    ENGINE_TYPE(ConsoleOptionsComponent, Component)

public:
    const std::vector<DebugConsole::OptionId>& AddedOptions() const { return Options(); }

protected:
    /// Adds nothing before the console exists.
    void AddOptions(const std::string& category, std::vector<DebugConsole::Option> options);
    void RemoveOptions();

    // Each component keeps its list among its own fields, where its layout has it.
    virtual std::vector<DebugConsole::OptionId>& Options() = 0;
    virtual const std::vector<DebugConsole::OptionId>& Options() const = 0;

private:
    void OnDisable() override { RemoveOptions(); }
};

/// A button per area of every chapter, in "Area Movement", that puts the crab on the area's test marker.
class AreaTeleportDebugManager : public ConsoleOptionsComponent {
    ENGINE_TYPE(AreaTeleportDebugManager, ConsoleOptionsComponent)

public:
    void GoToArea(AreaId id);
    static std::string Label(AreaId id);
    bool IsAwaitingChapterLoad() const { return _awaitingChapterLoad; }

protected:
    std::vector<DebugConsole::OptionId>& Options() override { return _options; }
    const std::vector<DebugConsole::OptionId>& Options() const override { return _options; }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<DebugConsole::OptionId> _options;
    int _pendingAreaNumber = 0;
    bool _awaitingChapterLoad = false;
    RoutineHandle _pendingPlacement;

    void OnChapterLoaded();
    Routine WaitAndPlace(int areaNumber);
    static void PlaceAtArea(AreaId id);

public:
    static constexpr std::string_view OptionCategory = "Area Movement";
};

/// Finds an area's test marker and puts the crab there, on the navigation mesh when one is near.
namespace AreaPlacementRuntime {

Ref<AreaTestPlayerPlacement> PlaceAtArea(int areaNumber);
Ref<PlayerEntity> GetPlayerEntity();
Ref<AreaTestPlayerPlacement> GetAreaTestPlacement(int areaNumber);

} // namespace AreaPlacementRuntime

namespace Utilities {

/// A switch per scene of the build list, in "Scenes", that loads or unloads it beside the others.
class AdditiveSceneToggleManager : public ConsoleOptionsComponent {
    ENGINE_TYPE(AdditiveSceneToggleManager, ConsoleOptionsComponent)

public:
    bool IsExcluded(std::string_view sceneName) const;
    static bool IsSceneLoaded(int buildIndex);
    void SetSceneState(const std::string& sceneName, int buildIndex, bool shouldLoad);

    std::vector<std::string> excludedKeywords{"Splash", "Loader", "Gameplay", "Cut Scene", "Environment Main"};

    const OrderedMap<std::string, int>& SceneBuildIndices() const { return _sceneBuildIndices; }

protected:
    std::vector<DebugConsole::OptionId>& Options() override { return _options; }
    const std::vector<DebugConsole::OptionId>& Options() const override { return _options; }

private:
    void OnCreate() override;
    void OnEnable() override;

    OrderedMap<std::string, int> _sceneBuildIndices;
    std::vector<DebugConsole::OptionId> _options;
};

/// A switch per listed scene, in "Scene Toggle", that hides or shows that scene's top objects.
class AreaTogglerForDebugOptions : public Component {
    ENGINE_TYPE(AreaTogglerForDebugOptions, Component)

public:
    void CreateAllEnvironmentButtons();
    void ToggleRootObjects(const std::string& sceneName, bool value);
    void ToggleEnvironment(const std::string& sceneName, bool value) { ToggleRootObjects(sceneName, value); }

    std::vector<std::string> m_SceneNames;

private:
    void OnDestroy() override;

    OrderedMap<std::string, bool> _toggleValues;
    OrderedMap<std::string, std::vector<Ref<SceneObject>>> _environmentObjects;
    std::vector<DebugConsole::OptionId> _options;
};

} // namespace Utilities

using Utilities::AdditiveSceneToggleManager;
using Utilities::AreaTogglerForDebugOptions;

/// A button per quality level, in "Quality".
class QualityLevelSwitcher : public ConsoleOptionsComponent {
    ENGINE_TYPE(QualityLevelSwitcher, ConsoleOptionsComponent)

protected:
    std::vector<DebugConsole::OptionId>& Options() override { return _options; }
    const std::vector<DebugConsole::OptionId>& Options() const override { return _options; }

private:
    void OnEnable() override;

    std::vector<DebugConsole::OptionId> _options;
};

/// Sets the frame rate at start, and offers a choice of it in "Performance" once shown.
class TargetFpsSetter : public Component {
    ENGINE_TYPE(TargetFpsSetter, Component)

public:
    ENGINE_NESTED_ENUM(TargetFpsPresets, FPS_300 = 300, FPS_240 = 240, FPS_144 = 144, FPS_120 = 120, FPS_90 = 90,
                       FPS_60 = 60, FPS_30 = 30, FPS_15 = 15, FPS_10 = 10, FPS_5 = 5);

    TargetFpsPresets TargetFps() const { return m_TargetFps; }
    void SetTargetFps(TargetFpsPresets preset);
    void ToggleFPSOption();

    TargetFpsPresets m_TargetFps = TargetFpsPresets::FPS_120;

    bool IsShown() const { return _isShown; }

private:
    void Start() override;
    void OnDestroy() override;

    bool _isShown = false;
    DebugConsole::OptionId _container = 0;
};

namespace Utility::DebugOptionsHelpers {

/// Sets one local remote-config test value, and prints the configuration, from "RemoteConfig".
class RemoteConfigOptions : public ConsoleOptionsComponent {
    ENGINE_TYPE(RemoteConfigOptions, ConsoleOptionsComponent)

public:
    static constexpr std::string_view Category = "RemoteConfig";

    static void SetValue();
    static void PrintLocalTestValues();
    static void PrintAllValues();

    static inline int _configIndex = 0;
    static inline int _configIndexValue = 0;

protected:
    std::vector<DebugConsole::OptionId>& Options() override { return _options; }
    const std::vector<DebugConsole::OptionId>& Options() const override { return _options; }

private:
    void OnEnable() override;

    std::vector<DebugConsole::OptionId> _options;
};

} // namespace Utility::DebugOptionsHelpers

using Utility::DebugOptionsHelpers::RemoteConfigOptions;

} // namespace Pelanor
