/*
 * Keeps a registry of developers' options and draws it as an overlay panel. Tools add options
 * singly or through containers, before or after the panel exists; each addition or removal that
 * takes effect there raises the registry's version. The view compares that version with the one it
 * last drew and rebuilds its rows when they differ, while per-row refreshers keep the shown values
 * current in between. Values travel as doubles between an option's typed getters and setters and
 * the widgets, and presses and edits go back through the option's setter.
 */
#include "engine/console/DebugConsole.h"

#include "engine/content/Register.h"
#include "engine/core/Lists.h"
#include "engine/core/Numbers.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Strings.h"
#include "engine/platform/Input.h"
#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"

namespace Engine {

using DebugConsole::DebugConsoleTab;
using DebugConsole::Option;
using DebugConsole::OptionId;

namespace {

// Reserved: HasTab reports this key as taken, so AddTab ignores a tab that uses it.
constexpr std::string_view OptionsKey = "Options";

struct Entry {
    OptionId id;
    std::string category;
    Option option;
};

struct Registry {
    // Shared by entries and containers. Ids are not handed out again, so a stale one matches
    // nothing.
    OptionId next = 1;
    std::vector<Entry> entries;
    std::vector<std::pair<OptionId, DebugConsole::Container>> containers;
    /// Categories in the order first named; they stay once named.
    std::vector<std::string> order;
    /// Rises with every change, so that the view knows to draw again.
    int version = 0;

    // Raises the version even for a known category, because callers use this to announce a new
    // option too.
    void Name(const std::string& category)
    {
        if (std::ranges::find(order, category) == order.end())
            order.push_back(category);
        ++version;
    }

    /// Every option now, with its category, in the order added.
    std::vector<std::pair<std::string, Option>> All() const
    {
        std::vector<std::pair<std::string, Option>> all;
        for (const Entry& entry : entries)
            all.emplace_back(entry.category, entry.option);
        // Containers are asked afresh on each call, and their options follow the single ones.
        for (const auto& [id, container] : containers)
            std::ranges::move(container(), std::back_inserter(all));
        return all;
    }
};

// Built on first use, so options can be added while other files' statics are still being
// initialised.
Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

// Kept apart from the view, so that listeners can subscribe before Init creates it.
Event<bool>& VisibilityEvent()
{
    static Event<bool> event;
    return event;
}

// Narrowing to float keeps the text short: 0.1f held as a double is 0.10000000149, but prints as
// 0.1.
std::string Shown(double value, Option::Kind kind)
{
    if (kind == Option::Kind::Int)
        return Numbers::ToString(static_cast<int64_t>(value));
    return fmt::format("{}", static_cast<float>(value));
}

} // namespace

/// Lists the categories, the options of the chosen one, and the pages that tools add.
class DebugConsoleView : public DebugConsole::DebugConsoleTabs {
    ENGINE_TYPE(DebugConsoleView, DebugConsoleTabs)

public:
    // Empty until Init; its presence is what counts as initialised.
    static inline Ref<DebugConsoleView> Instance;

    Ref<Transform> Contents() const override { return m_TabContents; }

    void AddTab(Ref<DebugConsoleTab> tab) override
    {
        if (HasTab(tab->Key))
            return;
        m_Tabs.push_back(tab);
        // Stable, so tabs with equal indices stay in the order added.
        std::ranges::stable_sort(m_Tabs, {}, [](const Ref<DebugConsoleTab>& each) { return each->SortIndex; });
        // The page stays hidden until Select is given its key.
        tab->GetSceneObject()->SetActive(false);
        ShowTabBar();
    }

    // Shows the page with this key and hides the others. An unknown key leaves no page showing,
    // under the title "Console".
    void Select(std::string_view key) override
    {
        m_SelectedKey = key;
        const bool options = key == OptionsKey;
        m_OptionsPage->SetActive(options);
        for (const Ref<DebugConsoleTab>& tab : m_Tabs)
            tab->GetSceneObject()->SetActive(tab->Key == key);
        m_Back->SetObjectActive(options && !m_Category.empty());
        const auto chosen = std::ranges::find(m_Tabs, key, [](const Ref<DebugConsoleTab>& tab) { return tab->Key; });
        m_Title->SetText(options || chosen == m_Tabs.end() ? std::string("Console") : (*chosen)->LongTitle);
        // Rebuilds the buttons, so that the "On" mark moves to the chosen one.
        ShowTabBar();
    }

    std::string SelectedKey() const override { return m_SelectedKey; }

    bool IsVisible() const { return m_Panel->IsActiveSelf(); }

    // Opening goes back to the category list but keeps the selected tab. Asking for the present
    // state raises no event.
    void SetVisible(bool visible)
    {
        if (visible == IsVisible())
            return;
        m_Panel->SetActive(visible);
        if (visible)
            ShowCategories();
        // Raised last, so that listeners already find the panel in its new state.
        VisibilityEvent().Raise(visible);
    }

private:
    void OnCreate() override
    {
        m_Handle->OnClick.Subscribe(this, &DebugConsoleView::Toggle);
        m_Close->OnClick.Subscribe(this, &DebugConsoleView::Toggle);
        m_Back->OnClick.Subscribe(this, &DebugConsoleView::ShowCategories);
        // Also builds the first tab bar, before any tool has added a tab.
        Select(OptionsKey);
    }

    void Update() override
    {
        // Checked before the early return, since the key must also open a hidden panel.
        if (Input::KeyPressed(Key::F1))
            Toggle();
        if (!IsVisible() || m_SelectedKey != OptionsKey)
            return;
        // Redraws the level that was open. If its last option has gone, the category stays open
        // with no rows.
        if (m_Version != TheRegistry().version)
            m_Category.empty() ? ShowCategories() : ShowCategory(m_Category);
        // Values can change without the registry's version rising, so they are read again every
        // frame that the options show.
        for (const std::function<void()>& refresh : m_Refreshers)
            refresh();
    }

    void Toggle() { SetVisible(!IsVisible()); }

    void ShowTabBar()
    {
        // The list is emptied first, so that AddTabButton fills it from the start.
        for (const Ref<SceneObject>& button : std::exchange(m_TabButtons, {})) {
            button->SetActive(false);
            Destroy(button);
        }
        AddTabButton(std::string(OptionsKey), "Options");
        for (const Ref<DebugConsoleTab>& tab : m_Tabs)
            AddTabButton(tab->Key, tab->Title);
    }

    void AddTabButton(const std::string& key, const std::string& title)
    {
        const Ref<SceneObject> button = m_TabButtons.emplace_back(Instantiate(m_TabButton, m_TabBar));
        button->SetName(fmt::format("Tab {}", key));
        button->GetComponentInChildren<Text>()->SetText(title);
        // The mark is optional; a button prefab without an "On" child still works.
        if (const Ref<Transform> on = button->GetTransform()->Find("On"))
            on->GetSceneObject()->SetActive(key == m_SelectedKey);
        // The key is copied, because the reference need not outlast this call.
        button->GetComponent<Button>()->OnClick.Subscribe(this, [this, key] { Select(key); });
    }

    // Both option views must begin here: it drops the old rows together with the refreshers that
    // write to their widgets.
    void Clear(bool isInCategory)
    {
        m_Refreshers.clear();
        for (const Ref<SceneObject>& row : std::exchange(m_Rows, {})) {
            row->SetActive(false);
            Destroy(row);
        }
        m_Back->SetObjectActive(isInCategory && m_SelectedKey == OptionsKey);
        // Marks the current version as drawn. Without this, Update would rebuild the rows every
        // frame.
        m_Version = TheRegistry().version;
    }

    // The row is recorded in m_Rows, so that the next Clear removes it.
    Ref<SceneObject> AddRow(const Prefab<>& prefab, const std::string& label)
    {
        const Ref<SceneObject> row = m_Rows.emplace_back(Instantiate(prefab, m_List));
        row->SetName(label);
        row->GetComponentInChildren<Text>()->SetText(label);
        return row;
    }

    void ShowCategories()
    {
        // An empty category tells Update that the list of categories is showing.
        m_Category.clear();
        Clear(false);
        // Opening the panel comes here with any tab selected, and another tab's title must stay.
        if (m_SelectedKey == OptionsKey)
            m_Title->SetText("Console");
        // The handler copies the name, since this list is gone once the loop ends.
        for (const std::string& category : DebugConsole::Categories())
            AddRow(m_ButtonRow, category)->GetComponent<Button>()->OnClick.Subscribe(this, [=, this] {
                ShowCategory(category);
            });
    }

    void ShowCategory(const std::string& category)
    {
        m_Category = category;
        Clear(true);
        m_Title->SetText(category);
        // Numbers get a field to type in; the other kinds get a button.
        for (const Option& option : DebugConsole::OptionsOf(category)) {
            switch (option.kind) {
            case Option::Kind::Int:
            case Option::Kind::Float: AddNumber(option); break;
            default: AddButton(option);
            }
        }
    }

    void AddButton(const Option& option)
    {
        const Ref<Button> button = AddRow(m_ButtonRow, option.label)->GetComponent<Button>();
        // A flag or choice without a setter still shows its value but cannot be pressed.
        button->SetInteractable(static_cast<bool>(option.set));
        // A press runs an action, flips a flag or steps a choice on by one, going round: with
        // three choices, index 2 becomes (2 + 1) % 3 = 0.
        button->OnClick.Subscribe(this, [option] {
            switch (option.kind) {
            case Option::Kind::Action: option.set(0); break;
            case Option::Kind::Flag: option.set(option.get() == 0 ? 1 : 0); break;
            default: option.set(static_cast<double>((static_cast<int>(option.get()) + 1) % Count(option.choices)));
            }
        });
        // An action has no value to refresh.
        if (option.kind == Option::Kind::Action)
            return;
        // A switch that is on shows green, so a long list reads at a glance.
        const Ref<Image> face = button->GetComponent<Image>();
        const Ref<Sprite> on = Assets::TryLoad<Sprite>("ui/kit/button_green");
        // The sprite the row came with, read before any refresher replaces it.
        const Ref<Sprite> off = face ? face->GetSprite() : nullptr;
        // Holds copies of the option and the handles, as it runs long after this call. Without an
        // image or the green sprite, the text alone shows the state.
        m_Refreshers.push_back([option, face, on, off, label = button->GetComponentInChildren<Text>()] {
            label->SetText(option.label + ": " + option.ValueText());
            if (face && on && option.kind == Option::Kind::Flag)
                face->SetSprite(option.get() != 0 ? on : off);
        });
    }

    void AddNumber(const Option& option)
    {
        const Ref<TextInput> field = AddRow(m_NumberRow, option.label)->GetComponentInChildren<TextInput>();
        field->Kind = option.kind == Option::Kind::Int ? TextInputKind::Integer : TextInputKind::Decimal;
        field->SetInteractable(!option.IsReadOnly());
        // Text that does not parse sets nothing, and the next refresh restores the current value.
        field->OnEndEdit.Subscribe(this, [option](const std::string& text) { option.SetFromText(text); });
        m_Refreshers.push_back([option, field] {
            // Leaves a focused field alone, or it would overwrite what is being typed.
            if (!field->IsFocused())
                field->SetText(option.ValueText(), Notify::No);
        });
    }

    Ref<SceneObject> m_Panel, m_OptionsPage;
    Ref<Button> m_Handle, m_Close, m_Back;
    Ref<Transform> m_List, m_TabBar, m_TabContents;
    Ref<Text> m_Title;
    Prefab<> m_ButtonRow, m_NumberRow, m_TabButton;

    std::string m_SelectedKey{OptionsKey};
    // Empty while the list of categories shows.
    std::string m_Category;
    // Differs from any version of the registry, which counts up from 0.
    int m_Version = -1;
    std::vector<Ref<SceneObject>> m_Rows, m_TabButtons;
    // One for each row that shows a value; valid only as long as those rows.
    std::vector<std::function<void()>> m_Refreshers;
};

REGISTER(DebugConsoleView, m_Panel, m_OptionsPage, m_Handle, m_Close, m_Back, m_List, m_TabBar, m_TabContents, m_Title,
         m_ButtonRow, m_NumberRow, m_TabButton);
REGISTER(DebugConsole::DebugConsoleTab, Title, LongTitle, Key, SortIndex, IconStyleKey);
REGISTER(DebugConsole::DebugConsoleTabs);

// The setter ignores its number. The getter stays empty, so an action has no value text.
Option Option::Action(std::string label, std::function<void()> run)
{
    return {Kind::Action, std::move(label), {}, [run](double) { run(); }};
}

Option Option::Flag(std::string label, std::function<bool()> get, std::function<void(bool)> set)
{
    Option option{Kind::Flag, std::move(label), [get] { return get() ? 1.0 : 0.0; }};
    // Wrapped only when given: a lambda around an empty function would make `set` look usable, and
    // IsReadOnly would be false. The same holds for the number kinds.
    if (set)
        option.set = [set](double value) { set(value != 0); };
    return option;
}

Option Option::Int(std::string label, std::function<int()> get, std::function<void(int)> set)
{
    Option option{Kind::Int, std::move(label), [get] { return static_cast<double>(get()); }};
    if (set)
        option.set = [set](double value) { set(Numbers::ToInt(value)); };
    return option;
}

Option Option::Float(std::string label, std::function<float()> get, std::function<void(float)> set)
{
    Option option{Kind::Float, std::move(label), [get] { return static_cast<double>(get()); }};
    if (set)
        option.set = [set](double value) { set(static_cast<float>(value)); };
    return option;
}

Option Option::Choice(std::string label, std::vector<std::string> names, std::function<int()> get,
                      std::function<void(int)> set)
{
    // Takes the index conversions and the read-only rule from Int, then changes the kind.
    Option option = Int(std::move(label), std::move(get), std::move(set));
    option.kind = Kind::Choice;
    option.choices = std::move(names);
    return option;
}

std::string Option::ValueText() const
{
    if (kind == Kind::Action || !get)
        return {};
    const double value = get();
    switch (kind) {
    case Kind::Flag: return value != 0 ? "on" : "off";
    case Kind::Choice: {
        const int index = static_cast<int>(value);
        // An index outside the names shows as its number: with three names, 5 gives "5".
        return index >= 0 && index < Count(choices) ? choices[index] : Shown(value, Kind::Int);
    }
    default: return Shown(value, kind);
    }
}

bool Option::SetFromText(std::string_view text) const
{
    if (!set)
        return false;
    // Names are tried before numbers, so a choice named "2" wins over index 2.
    if (kind == Kind::Choice) {
        const auto named = std::ranges::find(choices, text);
        if (named != choices.end()) {
            set(static_cast<double>(named - choices.begin()));
            return true;
        }
    }
    // Whole-number kinds then drop the fraction towards zero: "2.9" sets 2 and "-2.9" sets -2. For
    // a flag, any number but 0 turns it on.
    const std::optional<double> value = Numbers::Parse<double>(Strings::Trim(text));
    if (!value)
        return false;
    set(kind == Kind::Int || kind == Kind::Choice ? std::trunc(*value) : *value);
    return true;
}

void DebugConsole::Add(const std::string& category, std::vector<Option> options)
{
    for (Option& option : options)
        AddOption(category, std::move(option));
    // Names the category even when the list is empty, which reserves its place in the order.
    TheRegistry().Name(category);
}

OptionId DebugConsole::AddOption(const std::string& category, Option option)
{
    Registry& registry = TheRegistry();
    const OptionId id = registry.next++;
    registry.entries.push_back({id, category, std::move(option)});
    registry.Name(category);
    return id;
}

void DebugConsole::RemoveOption(OptionId id)
{
    Registry& registry = TheRegistry();
    // An id that matches nothing leaves the version alone and so causes no redraw. The category
    // keeps its place in the order.
    if (std::erase_if(registry.entries, [id](const Entry& entry) { return entry.id == id; }) > 0)
        ++registry.version;
}

OptionId DebugConsole::AddContainer(Container container)
{
    Registry& registry = TheRegistry();
    const OptionId id = registry.next++;
    registry.containers.emplace_back(id, std::move(container));
    // Asks the new container once for its options, to give their categories a place in the order.
    for (const auto& [category, option] : registry.containers.back().second())
        registry.Name(category);
    return id;
}

void DebugConsole::RemoveContainer(OptionId id)
{
    Registry& registry = TheRegistry();
    if (std::erase_if(registry.containers, [id](const auto& each) { return each.first == id; }) > 0)
        ++registry.version;
}

std::vector<std::string> DebugConsole::Categories()
{
    const Registry& registry = TheRegistry();
    // Fetched once, because each call runs every container.
    const auto all = registry.All();
    std::vector<std::string> shown;
    // Categories with no options at present are left out but keep their place.
    for (const std::string& category : registry.order)
        if (std::ranges::any_of(all, [&](const auto& each) { return each.first == category; }))
            shown.push_back(category);
    return shown;
}

std::vector<Option> DebugConsole::OptionsOf(const std::string& category)
{
    std::vector<Option> options;
    // All returns copies, so moving the options out leaves the registry whole.
    for (auto& [each, option] : TheRegistry().All())
        if (each == category)
            options.push_back(std::move(option));
    std::ranges::stable_sort(options, {}, &Option::priority);
    return options;
}

// The pointer holds until the next call, which refills the list. If labels repeat, the first by
// priority is found.
const Option* DebugConsole::Find(const std::string& category, const std::string& label)
{
    // Kept per call, so that the pointer outlives the copy made for containers.
    static std::vector<Option> found;
    found = OptionsOf(category);
    const auto option = std::ranges::find(found, label, &Option::label);
    return option == found.end() ? nullptr : &*option;
}

void DebugConsole::Init()
{
    if (IsInitialized())
        return;
    const Ref<SceneObject> overlay = Instantiate(Prefab<>("console/console"));
    // The overlay must outlive the scene in which Init was called.
    overlay->KeepAcrossScenes();
    DebugConsoleView::Instance = overlay->GetComponent<DebugConsoleView>();
}

bool DebugConsole::IsInitialized() { return static_cast<bool>(DebugConsoleView::Instance); }

bool DebugConsole::IsPanelVisible() { return IsInitialized() && DebugConsoleView::Instance->IsVisible(); }

// Before Init this does nothing, and the request is not remembered.
void DebugConsole::SetPanelVisible(bool visible)
{
    if (IsInitialized())
        DebugConsoleView::Instance->SetVisible(visible);
}

Event<bool>& DebugConsole::PanelVisibilityChanged() { return VisibilityEvent(); }

Ref<DebugConsole::DebugConsoleTabs> DebugConsole::DebugConsoleTabs::Instance() { return DebugConsoleView::Instance; }

std::vector<Ref<DebugConsoleTab>> DebugConsole::DebugConsoleTabs::Tabs() const { return m_Tabs; }

bool DebugConsole::DebugConsoleTabs::HasTab(std::string_view key) const
{
    return key == OptionsKey || std::ranges::any_of(m_Tabs, [key](const auto& tab) { return tab && tab->Key == key; });
}

} // namespace Engine
