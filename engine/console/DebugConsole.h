#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

/// An overlay of developers' options, over every scene and at any time scale. Once initialised, F1 or the tab at the
/// screen's edge opens it. Options are grouped by category; further tabs hold whatever a tool builds into them.
namespace Engine::DebugConsole {

struct Option {
    enum class Kind { Action, Flag, Int, Float, Choice };

    static Option Action(std::string label, std::function<void()> run);
    /// Without a setter it only shows its value.
    static Option Flag(std::string label, std::function<bool()> get, std::function<void(bool)> set = {});
    static Option Int(std::string label, std::function<int()> get, std::function<void(int)> set = {});
    static Option Float(std::string label, std::function<float()> get, std::function<void(float)> set = {});
    /// One of `names`; the value is the index.
    static Option Choice(std::string label, std::vector<std::string> names, std::function<int()> get,
                         std::function<void(int)> set = {});

    bool IsReadOnly() const { return kind != Kind::Action && !set; }
    /// The shown text of the value; empty for an action.
    std::string ValueText() const;
    /// Parses `text` for the kind and sets it; false when it does not parse or cannot be set.
    bool SetFromText(std::string_view text) const;

    Kind kind = Kind::Action;
    std::string label;
    std::function<double()> get;
    std::function<void(double)> set;
    std::vector<std::string> choices;
    /// Lower comes first within its category; ties keep the order added.
    int priority = 0;
};

/// Names one added option, for taking it away again.
using OptionId = int;

/// May be called before `Init`. Categories show in the order first named.
void Add(const std::string& category, std::vector<Option> options);
OptionId AddOption(const std::string& category, Option option);
/// Harmless for an id that is gone.
void RemoveOption(OptionId id);
/// The options shown now, in their category's order; for tools and tests.
std::vector<std::string> Categories();
std::vector<Option> OptionsOf(const std::string& category);
/// Null when no option has that label in that category.
const Option* Find(const std::string& category, const std::string& label);

/// A provider of options that comes and goes as a whole: each entry is (category, option).
using Container = std::function<std::vector<std::pair<std::string, Option>>()>;
OptionId AddContainer(Container container);
void RemoveContainer(OptionId id);

/// Only the first call does anything.
void Init();
bool IsInitialized();

bool IsPanelVisible();
void SetPanelVisible(bool visible);
/// With the new visibility.
Event<bool>& PanelVisibilityChanged();

/// A page of the console beside the options; its object holds what the page shows.
class DebugConsoleTab : public Component {
    ENGINE_TYPE(DebugConsoleTab, Component)

public:
    std::string Title;
    std::string LongTitle;
    std::string Key;
    int SortIndex = 0;
    std::string IconStyleKey;
};

/// The console panel's row of tabs. The options page is always the first tab, keyed "Options".
class DebugConsoleTabs : public Component {
    ENGINE_TYPE(DebugConsoleTabs, Component)

public:
    /// Null before `Init`.
    static Ref<DebugConsoleTabs> Instance();

    std::vector<Ref<DebugConsoleTab>> Tabs() const;
    bool HasTab(std::string_view key) const;
    /// Where the tabs' objects go.
    virtual Ref<Transform> Contents() const = 0;
    /// The tab's object must lie under `Contents`. Tabs are listed by sort index.
    virtual void AddTab(Ref<DebugConsoleTab> tab) = 0;
    virtual void Select(std::string_view key) = 0;
    virtual std::string SelectedKey() const = 0;

protected:
    std::vector<Ref<DebugConsoleTab>> m_Tabs;
};

} // namespace Engine::DebugConsole

namespace Engine::FpsMonitor {

/// A corner readout of frames per second. Shown, it draws its frame-rate line; in the background it only measures.
void Show();
void SendToBackground();
bool IsShown();
/// Frames per second over the last half second of real time.
float FramesPerSecond();

} // namespace Engine::FpsMonitor
