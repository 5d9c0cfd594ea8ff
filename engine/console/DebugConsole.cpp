#include "engine/console/DebugConsole.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/core/OrderedMap.h"
#include "engine/platform/Input.h"
#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"

namespace Engine {

using DebugConsole::Option;

namespace {

OrderedMap<std::string, std::vector<Option>>& Categories()
{
    static OrderedMap<std::string, std::vector<Option>> categories;
    return categories;
}

} // namespace

/// Lists the categories, and the options of the chosen one.
class DebugConsoleView : public Component {
    ENGINE_TYPE(DebugConsoleView, Component)

public:
    static inline Ref<DebugConsoleView> Instance;

private:
    void OnCreate() override
    {
        m_Handle->OnClick.Subscribe(this, &DebugConsoleView::Toggle);
        m_Close->OnClick.Subscribe(this, &DebugConsoleView::Toggle);
        m_Back->OnClick.Subscribe(this, &DebugConsoleView::ShowCategories);
    }

    void Update() override
    {
        if (Input::KeyPressed(Key::F1))
            Toggle();
        if (m_Panel->IsActiveSelf())
            for (const std::function<void()>& refresh : m_Refreshers)
                refresh();
    }

    void Toggle()
    {
        m_Panel->SetActive(!m_Panel->IsActiveSelf());
        ShowCategories();
    }

    void Clear(bool isInCategory)
    {
        m_Refreshers.clear();
        for (const Ref<SceneObject>& row : std::exchange(m_Rows, {})) {
            row->SetActive(false);
            Destroy(row);
        }
        m_Back->SetObjectActive(isInCategory);
    }

    Ref<SceneObject> AddRow(const Prefab<>& prefab, const std::string& label)
    {
        const Ref<SceneObject> row = m_Rows.emplace_back(Instantiate(prefab, m_List));
        row->SetName(label);
        row->GetComponentInChildren<Text>()->SetText(label);
        return row;
    }

    void ShowCategories()
    {
        Clear(false);
        for (const std::string& category : Categories().Keys())
            AddRow(m_ButtonRow, category)->GetComponent<Button>()->OnClick.Subscribe(this, [=, this] {
                Clear(true);
                for (const Option& option : Categories()[category])
                    option.kind == Option::Kind::Number ? AddNumber(option) : AddButton(option);
            });
    }

    void AddButton(const Option& option)
    {
        const Ref<Button> button = AddRow(m_ButtonRow, option.label)->GetComponent<Button>();
        button->SetInteractable(static_cast<bool>(option.set));
        button->OnClick.Subscribe(this, [option] { option.set(!option.get || option.get() == 0); });
        if (option.kind == Option::Kind::Flag)
            m_Refreshers.push_back([option, label = button->GetComponentInChildren<Text>()] {
                label->SetText(option.label + (option.get() != 0 ? ": on" : ": off"));
            });
    }

    void AddNumber(const Option& option)
    {
        const Ref<TextInput> field = AddRow(m_NumberRow, option.label)->GetComponentInChildren<TextInput>();
        field->OnEndEdit.Subscribe(this, [option](const std::string& text) {
            if (const std::optional<double> value = Numbers::Parse<double>(text))
                option.set(*value);
        });
        m_Refreshers.push_back([option, field] {
            if (!field->IsFocused())
                field->SetText(fmt::format("{}", option.get()), Notify::No);
        });
    }

    Ref<SceneObject> m_Panel;
    Ref<Button> m_Handle, m_Close, m_Back;
    Ref<Transform> m_List;
    Prefab<> m_ButtonRow, m_NumberRow;

    std::vector<Ref<SceneObject>> m_Rows;
    std::vector<std::function<void()>> m_Refreshers;
};

REGISTER(DebugConsoleView, m_Panel, m_Handle, m_Close, m_Back, m_List, m_ButtonRow, m_NumberRow);

Option Option::Action(std::string label, std::function<void()> run)
{
    return {Kind::Action, std::move(label), {}, [run](double) { run(); }};
}

Option Option::Flag(std::string label, std::function<bool()> get, std::function<void(bool)> set)
{
    return {Kind::Flag, std::move(label), std::move(get), std::move(set)};
}

Option Option::Number(std::string label, std::function<double()> get, std::function<void(double)> set)
{
    return {Kind::Number, std::move(label), std::move(get), std::move(set)};
}

void DebugConsole::Add(const std::string& category, std::vector<Option> options)
{
    std::ranges::move(options, std::back_inserter(Categories()[category]));
}

void DebugConsole::Init()
{
    if (IsInitialized())
        return;
    const Ref<SceneObject> overlay = Instantiate(Prefab<>("console/console"));
    overlay->KeepAcrossScenes();
    DebugConsoleView::Instance = overlay->GetComponent<DebugConsoleView>();
}

bool DebugConsole::IsInitialized() { return static_cast<bool>(DebugConsoleView::Instance); }

} // namespace Engine
