/*
 * Keeps a list of texts and a chosen index, and builds the pop-up afresh at each opening. Opening
 * puts a blocker behind the list and clones a row per option; a tap on a row or on the blocker
 * closes it again, but only a row sets the value. The blocker doubles as the open flag, so it
 * comes and goes together with the rows.
 */
#include "engine/ui/Dropdown.h"

#include "engine/content/Register.h"
#include "engine/core/Lists.h"
#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Toggle.h"

namespace Engine {
namespace {

constexpr int ListOrder = 30000;

} // namespace

REGISTER(Dropdown, m_Options, m_Value, Caption, List, Item, OnValueChanged);

void Dropdown::SetOptions(std::vector<std::string> options)
{
    Close();
    m_Options = std::move(options);
    // Fits the old index to the new options without an event: index 4 becomes 2 when three options
    // are left.
    SetValue(m_Value, Notify::No);
}

void Dropdown::SetValue(int value, Notify notify)
{
    value = Math::Clamp(value, 0, std::max(static_cast<int>(m_Options.size()) - 1, 0));
    const bool changed = std::exchange(m_Value, value) != value;
    ShowCaption();
    if (changed && notify == Notify::Yes)
        OnValueChanged.Raise(value);
}

void Dropdown::Open()
{
    if (IsOpen() || !IsActiveAndEnabled())
        return;
    AddBlocker();
    Item->SetObjectActive(false);
    for (int i = 0; i < std::ssize(m_Options); ++i)
        AddRow(i);
    List->GetOrAddComponent<Canvas>()->SetSortingOrder(ListOrder);
    List->SetActive(true);
    KeepListOnScreen();
}

void Dropdown::Close()
{
    if (!IsOpen())
        return;
    // Once the blocker is taken out, IsOpen is already false while the objects are destroyed.
    m_Rows.push_back(std::exchange(m_Blocker, nullptr));
    for (const Ref<SceneObject>& object : std::exchange(m_Rows, {}))
        Destroy(object);
    List->SetActive(false);
}

void Dropdown::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable())
        Open();
}

void Dropdown::OnEnable()
{
    Selectable::OnEnable();
    ShowCaption();
}

void Dropdown::OnDisable()
{
    Selectable::OnDisable();
    // The blocker hangs under the root canvas, so it would not vanish with the dropdown.
    Close();
}

void Dropdown::AddRow(int index)
{
    const Ref<Toggle> row = Instantiate(Item, Item->GetTransform()->Parent());
    m_Rows.push_back(row->GetSceneObject());
    m_Rows.back()->SetName(m_Options[index]);
    row->GetComponentInChildren<Text>(Inactive::Include)->SetText(m_Options[index]);
    row->SetIsOn(index == m_Value, Notify::No);
    row->OnValueChanged.Subscribe(this, [this, index] {
        // Closing first lets listeners find the dropdown closed, free to be refilled or opened.
        Close();
        SetValue(index);
    });
    row->SetObjectActive(true);
}

void Dropdown::AddBlocker()
{
    m_Blocker =
        SceneObject::Create<RectTransform>("Blocker", GetRectTransform().GetCanvas()->RootCanvas()->GetTransform());
    m_Blocker->AddComponent<Canvas>()->SetSortingOrder(ListOrder - 1);
    m_Blocker->AddComponent<Image>()->SetColor(Color::Clear);
    m_Blocker->AddComponent<Button>()->OnClick.Subscribe(this, &Dropdown::Close);
}

void Dropdown::KeepListOnScreen()
{
    const Ref<RectTransform> list = RectOf(List);
    // Only the first opening records the place; later ones start from it, so shifts do not add up.
    if (!m_ListPosition)
        m_ListPosition = list->AnchoredPosition();
    list->SetAnchoredPosition(*m_ListPosition);
    Layout::RebuildNow(list);
    // A list 150 units tall that covers 300 pixels and hangs 60 below the screen moves up by 60 *
    // 150 / 300 = 30 units.
    if (const Rect onScreen = list->ScreenRect(); onScreen.y < 0 && onScreen.height > 0)
        list->SetAnchoredPosition(*m_ListPosition - Vec2(0, onScreen.y * list->Height() / onScreen.height));
}

void Dropdown::ShowCaption()
{
    if (Caption)
        Caption->SetText(InRange(m_Options, m_Value) ? m_Options[m_Value] : std::string());
}

} // namespace Engine
