/*
 * Fills the developer console with options for scenes, quality, frame rate and remote config. Most
 * components here build a list of options in OnEnable and pass it to the base class, which takes
 * them away when the component is disabled. AreaTogglerForDebugOptions and TargetFpsSetter instead
 * keep their own ids, add on request and clean up in OnDestroy. An option is a pair of callbacks
 * or an action, so the console reads live state through them and changes go straight back into the
 * component or the engine.
 */
#include "engine/content/Register.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "tools/console/DevTools.h"

namespace Pelanor {

using DebugConsole::Option;

REGISTER(AdditiveSceneToggleManager, excludedKeywords);
REGISTER(AreaTogglerForDebugOptions, m_SceneNames);
REGISTER(QualityLevelSwitcher);
REGISTER(TargetFpsSetter, m_TargetFps);
REGISTER(RemoteConfigOptions);

// Must run before OnEnable, which makes its switches from the map filled here and never looks at
// the build list itself.
void AdditiveSceneToggleManager::OnCreate()
{
    const std::vector<std::string>& build = Scenes::BuildList();
    for (int index = 0; index < Count(build); ++index) {
        if (build[index].empty()) {
            Log::Warning("[AdditiveSceneToggler] Scene at index {} has no valid path.", index);
            continue;
        }
        // Two entries of one file name share an option, which keeps the later index.
        const std::string name = Engine::Path(build[index]).stem().string();
        // An excluded scene never enters the map, so it gets no switch at all rather than a
        // disabled one.
        if (!IsExcluded(name))
            _sceneBuildIndices[name] = index;
    }
}

// Both sides are lowered and the keyword may stand anywhere in the name: "Loader" rules out
// "preloader_main". An empty keyword would be found in every name and so exclude every scene.
bool AdditiveSceneToggleManager::IsExcluded(std::string_view sceneName) const
{
    const std::string name = Strings::ToLower(sceneName);
    return std::ranges::any_of(excludedKeywords, [&](const std::string& keyword) {
        return name.find(Strings::ToLower(keyword)) != std::string::npos;
    });
}

bool AdditiveSceneToggleManager::IsSceneLoaded(int buildIndex)
{
    return std::ranges::any_of(Scenes::Loaded(),
                               [&](const Ref<Scene>& scene) { return scene->BuildIndex() == buildIndex; });
}

void AdditiveSceneToggleManager::OnEnable()
{
    std::vector<Option> toggles;
    for (const auto& [name, index] : _sceneBuildIndices) {
        // The state is asked of the engine each time instead of being stored, so a scene loaded or
        // unloaded by other code still shows correctly. The setter holds this component, which is
        // why the options have to go when it is disabled.
        Option toggle = Option::Flag(
            name, [index] { return IsSceneLoaded(index); },
            [this, name, index](bool load) { SetSceneState(name, index, load); });
        // Taken before the push, so the priorities run 0, 1, 2 in the map's order.
        toggle.priority = Count(toggles);
        toggles.push_back(std::move(toggle));
    }
    AddOptions("Scenes", std::move(toggles));
    // Counts what the console took, not what was built: with no console yet, nothing was added to
    // the list.
    Log::Info("[AdditiveSceneToggler] Registered {} scene toggles.", Count(AddedOptions()));
}

// Acts only when the wanted state differs from the present one, so asking twice for a loaded scene
// does not load a second copy of it.
void AdditiveSceneToggleManager::SetSceneState(const std::string& sceneName, int buildIndex, bool shouldLoad)
{
    const bool loaded = IsSceneLoaded(buildIndex);
    if (shouldLoad && !loaded) {
        Log::Info("[AdditiveSceneToggler] Loading scene: {} (index {})", sceneName, buildIndex);
        Scenes::Load(buildIndex, LoadMode::Additive);
    } else if (!shouldLoad && loaded) {
        const Ref<Scene> active = Scenes::Active();
        // The active scene stays loaded. As the switch reads the real state, it goes on showing
        // the scene as loaded after this refusal.
        if (active && active->BuildIndex() == buildIndex) {
            Log::Warning("[AdditiveSceneToggler] Cannot unload active scene: {}", sceneName);
            return;
        }
        Log::Info("[AdditiveSceneToggler] Unloading scene: {} (index {})", sceneName, buildIndex);
        for (const Ref<Scene>& scene : Scenes::Loaded())
            if (scene->BuildIndex() == buildIndex)
                Scenes::Unload(scene);
    }
}

void AreaTogglerForDebugOptions::CreateAllEnvironmentButtons()
{
    _toggleValues.clear();
    _environmentObjects.clear();
    for (const std::string& name : m_SceneNames) {
        _toggleValues[name] = true;
        // Left empty on purpose: the scene may not be loaded yet, so its objects are gathered at
        // the first switch.
        _environmentObjects[name] = {};
        _options.push_back(
            DebugConsole::AddOption("Scene Toggle", Option::Flag(
                                                        name, [this, name] { return _toggleValues[name]; },
                                                        [this, name](bool value) { ToggleRootObjects(name, value); })));
    }
}

// The list is gathered once and then kept, because hidden objects could not be found again by the
// active test below. Of five top objects with two already off, three are listed; switching off
// hides those three, and switching on brings back just them. If the scene is not found, only the
// value is recorded.
void AreaTogglerForDebugOptions::ToggleRootObjects(const std::string& sceneName, bool value)
{
    _toggleValues[sceneName] = value;
    std::vector<Ref<SceneObject>>& objects = _environmentObjects[sceneName];
    // Objects of a scene since unloaded are gone; switching them would throw.
    std::erase_if(objects, [](const Ref<SceneObject>& object) { return !object; });
    // Also true after the scene was unloaded and its dead objects were dropped above, so a
    // reloaded scene is gathered afresh.
    if (objects.empty())
        if (const Ref<Scene> scene = Scenes::Find(sceneName))
            for (const Ref<SceneObject>& top : scene->TopObjects())
                if (top->IsActiveSelf())
                    objects.push_back(top);
    for (const Ref<SceneObject>& object : objects)
        object->SetActive(value);
}

void AreaTogglerForDebugOptions::OnDestroy()
{
    // The switches call into this component, so they cannot outlive it.
    for (const DebugConsole::OptionId id : std::exchange(_options, {}))
        DebugConsole::RemoveOption(id);
}

void QualityLevelSwitcher::OnEnable()
{
    Log::Info("[QualityLevelSwitcher] OnEnable");
    std::vector<Option> buttons;
    for (const QualityLevel level : EnumValues<QualityLevel>()) {
        const int index = static_cast<int>(level);
        // Captured by value, since the button is pressed long after the loop has ended.
        Option button = Option::Action(std::string(EnumName(level)), [level, index] {
            Rendering::Quality = level;
            Log::Info("[QualityLevelSwitcher] Switched to: {} (level {})", EnumName(level), index);
        });
        button.priority = index;
        buttons.push_back(std::move(button));
    }
    AddOptions("Quality", std::move(buttons));
}

void TargetFpsSetter::Start() { Time::SetTargetFrameRate(60); }

// Each enumerator's value is the rate itself, so FPS_144 asks for 144 frames a second.
void TargetFpsSetter::SetTargetFps(TargetFpsPresets preset)
{
    m_TargetFps = preset;
    Time::SetTargetFrameRate(static_cast<int>(preset));
}

// Every call flips between shown and hidden; the container's id is kept from the one call to the
// other so that it can be removed.
void TargetFpsSetter::ToggleFPSOption()
{
    _isShown = !_isShown;
    if (_isShown) {
        std::vector<std::string> names;
        for (const TargetFpsPresets preset : EnumValues<TargetFpsPresets>())
            names.emplace_back(EnumName(preset));
        // The names above come from the same enumeration in the same order, so one index serves
        // both lists.
        const auto presets = EnumValues<TargetFpsPresets>();
        const Ref<TargetFpsSetter> self = this;
        _container = DebugConsole::AddContainer([self, names, presets] {
            // The console may still ask for the options when the component is gone; it then gets
            // an empty list instead of a call through a dead reference.
            if (!self)
                return std::vector<std::pair<std::string, Option>>{};
            Option choice = Option::Choice(
                "TargetFps", names,
                [self, presets] {
                    // The distance from the start is the index of the choice. A rate that matches
                    // no preset would give the size of the list, one past the last index.
                    return static_cast<int>(std::ranges::find(presets, self->TargetFps()) - presets.begin());
                },
                [self, presets](int index) {
                    if (index >= 0 && index < Count(presets))
                        self->SetTargetFps(presets[index]);
                });
            return std::vector<std::pair<std::string, Option>>{{"Performance", choice}};
        });
    } else if (DebugConsole::IsInitialized()) {
        // The id is cleared together with the removal, so no stale one is left behind.
        DebugConsole::RemoveContainer(std::exchange(_container, 0));
    }
}

void TargetFpsSetter::OnDestroy()
{
    // While hidden there is no container of ours to remove.
    if (_isShown && DebugConsole::IsInitialized())
        DebugConsole::RemoveContainer(_container);
}

void RemoteConfigOptions::OnEnable()
{
    // The two numbers are static, so they outlast the component and are shared by all its
    // instances. Negative entries are raised to zero: -3 becomes 0.
    std::vector<Option> options{
        Option::Int(
            "Config Index", [] { return _configIndex; }, [](int value) { _configIndex = std::max(value, 0); }),
        Option::Int(
            "Config Index Value", [] { return _configIndexValue; },
            [](int value) { _configIndexValue = std::max(value, 0); }),
        Option::Action("Set Value", SetValue), Option::Action("Print Local Test Values", PrintLocalTestValues),
        Option::Action("Print All Values", PrintAllValues)};
    // Gives the options the priorities 0 to 4, in the order they are written above.
    for (int i = 0; i < Count(options); ++i)
        options[i].priority = i;
    AddOptions(std::string(Category), std::move(options));
}

void RemoteConfigOptions::SetValue()
{
    // Without a manager the button does nothing, as do the two print buttons below.
    if (RemoteConfigManager::Instance)
        RemoteConfigManager::Instance->SetLocalRemoteTestConfigValue(_configIndex, _configIndexValue);
}

void RemoteConfigOptions::PrintLocalTestValues()
{
    if (RemoteConfigManager::Instance)
        RemoteConfigManager::Instance->PrintAllRemoteTestConfigValues();
}

void RemoteConfigOptions::PrintAllValues()
{
    if (RemoteConfigManager::Instance)
        RemoteConfigManager::Instance->PrintAllData();
}

} // namespace Pelanor
