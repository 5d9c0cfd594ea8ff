/*
 * Runs a cheat panel that shows either the list of groups or the items of one group. The host
 * calls Init with the groups and then Show, and fills a chosen group through CreateCheatItemView,
 * which picks a template by kind and hands it the context. Each item view checks that context,
 * fills in its texts and wires its controls to the host's callbacks. Going back or hiding removes
 * the item views, so they have to be created again for the next visit.
 */
#include "sdk/cheat/CheatView.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "sdk/util/ObjectUtil.h"

namespace Orvanta::Util::Cheat {

REGISTER(CheatItemView, _textName, _objDescription, _textDescription, _btnDescription, _buttonInfo, _buttonExecute);
REGISTER(CheatItemButton);
REGISTER(CheatItemCheckBox, _iconCheck);
REGISTER(CheatItemInputField, _inputField, _placeholder);
REGISTER(CheatItemSlider, _slider);
REGISTER(CheatItemLabel, _label);
REGISTER(CheatItemDropdown, _dropdown);
REGISTER(CheatGroupButton, _textName, _groupBtn, _btnInfo, _objDescription, _textDescription, _btnDescription);
REGISTER(CheatView, _panelGroup, _scrollRectGroup, _scrollRectItem, _btnClose, _btnBack, _textHeader);

namespace {

/// The host's data is checked here: a wrong kind or a missing callback is its fault, and only that item is skipped.
template<class Context>
std::shared_ptr<Context> As(const std::shared_ptr<ICheatContext>& context, std::string_view view)
{
    // The result shares ownership, so a handler that captures it keeps the context alive. A null
    // context fails just like a wrong kind.
    auto typed = std::dynamic_pointer_cast<Context>(context);
    if (!typed)
        Log::Error("{}: Invalid context type", view);
    return typed;
}

bool Require(bool present, std::string_view view, const ICheatContext& context)
{
    if (!present)
        Log::Error("{}: \"{}\" has no callback", view, context.Name());
    return present;
}

std::string TemplateOf(E_CheatType type)
{
    switch (type) {
    case E_CheatType::Button: return "CheatItemButton";
    case E_CheatType::CheckBox: return "CheatItemCheckBox";
    case E_CheatType::InputField: return "CheatItemInputField";
    case E_CheatType::Slider: return "CheatItemSlider";
    case E_CheatType::Label: return "CheatItemLabel";
    case E_CheatType::Dropdown: return "CheatItemDropdown";
    }
    // Reached only by a value outside the enum; the empty name makes CreateCheatItemView return
    // null.
    return {};
}

} // namespace

void CheatItemView::InitCommon(const ICheatContext& context)
{
    _textName->SetText(context.Name());
    if (_textDescription)
        _textDescription->SetText(context.Description());
    if (_objDescription)
        _objDescription->SetActive(false);
    // Both buttons, where the template has them, flip the same description, so either one opens or
    // closes it.
    for (const OptionalRef<Button>& toggle : {_btnDescription, _buttonInfo})
        if (toggle)
            toggle->OnClick.Subscribe(this, &CheatItemView::ToggleDescription);
}

void CheatItemView::ToggleDescription()
{
    if (_objDescription)
        _objDescription->SetActive(!_objDescription->IsActiveSelf());
}

// Makes the action the button's sole handler by dropping earlier ones, so a repeated Init does not
// run it twice per click. A template without the button is left as it is.
void CheatItemView::OnExecute(std::function<void()> action)
{
    if (!_buttonExecute)
        return;
    _buttonExecute->OnClick.Clear();
    _buttonExecute->OnClick.Subscribe(this, [action] { action(); });
}

bool CheatItemButton::Init(const std::shared_ptr<ICheatContext>& context)
{
    const auto button = As<CheatButtonContext>(context, "CheatItemButton");
    if (!button)
        return false;
    InitCommon(*button);
    if (_buttonExecute)
        _buttonExecute->OnClick.Subscribe(this, [button] {
            // The callback is optional for this kind, so an item without one still gets its texts
            // and counts as initialized.
            if (button->OnClick)
                button->OnClick();
        });
    return true;
}

bool CheatItemCheckBox::Init(const std::shared_ptr<ICheatContext>& context, const std::string& status)
{
    const auto box = As<CheatCheckboxContext>(context, "CheatItemCheckBox");
    // Tested before any text is set, so a refused item stays as its template made it.
    if (!box || !Require(static_cast<bool>(box->OnToggle), "CheatItemCheckBox", *box))
        return false;
    InitCommon(*box);
    // A status of " True " counts as checked; "1" or an empty one does not.
    _iconCheck->SetActive(Strings::ToLower(Strings::Trim(status)) == "true");
    OnExecute([this, box] {
        // Flipped first, so the host is told the new state and not the old one.
        _iconCheck->SetActive(!_iconCheck->IsActiveSelf());
        box->OnToggle(IsChecked());
    });
    return true;
}

bool CheatItemCheckBox::IsChecked() const { return _iconCheck->IsActiveSelf(); }

bool CheatItemInputField::Init(const std::shared_ptr<ICheatContext>& context, const std::string& status)
{
    const auto field = As<CheatInputFieldContext>(context, "CheatItemInputField");
    if (!field)
        return false;
    InitCommon(*field);
    _placeholder->SetText(status);
    _onUpdate = field->OnChangePlaceholder;
    _nextLabelUpdateTime = 0;
    OnExecute([this, field] {
        // Taken before the field is emptied: the host gets this text, and it then stays visible as
        // the placeholder.
        const std::string typed = _inputField->GetText();
        if (field->OnClick)
            field->OnClick(typed);
        _placeholder->SetText(typed);
        _inputField->SetText("");
    });
    return true;
}

void CheatItemInputField::Update()
{
    // Unscaled time keeps the text fresh while game time is paused or slowed. After a refresh at
    // 10.0, the next comes on the first frame from 10.2 on.
    if (!_onUpdate || Time::UnscaledNow() < _nextLabelUpdateTime)
        return;
    _nextLabelUpdateTime = Time::UnscaledNow() + UPDATE_INTERVAL;
    _placeholder->SetText(_onUpdate());
}

bool CheatItemSlider::Init(const std::shared_ptr<ICheatContext>& context, const std::string& status)
{
    const auto slider = As<CheatSliderContext>(context, "CheatItemSlider");
    if (!slider || !Require(static_cast<bool>(slider->OnClick), "CheatItemSlider", *slider))
        return false;
    InitCommon(*slider);
    // A status that is no number counts as 0.
    _slider->SetValue(Numbers::Parse<float>(Strings::Trim(status)).value_or(0), Notify::No);
    // The host hears of the value on a click of the execute button, not while the slider moves.
    if (_buttonExecute)
        _buttonExecute->OnClick.Subscribe(this, [this, slider] { slider->OnClick(_slider->Value()); });
    return true;
}

bool CheatItemLabel::Init(const std::shared_ptr<ICheatContext>& context)
{
    const auto label = As<CheatLabelContext>(context, "CheatItemLabel");
    if (!label || !Require(static_cast<bool>(label->OnUpdate), "CheatItemLabel", *label))
        return false;
    InitCommon(*label);
    _onUpdate = label->OnUpdate;
    // Shown at once, so the label does not wait for its first Update; the next call to the host
    // comes an interval later.
    _label->SetText(_onUpdate());
    _nextLabelUpdateTime = Time::UnscaledNow() + UPDATE_INTERVAL;
    return true;
}

void CheatItemLabel::Update()
{
    if (!_onUpdate || Time::UnscaledNow() < _nextLabelUpdateTime)
        return;
    _nextLabelUpdateTime = Time::UnscaledNow() + UPDATE_INTERVAL;
    _label->SetText(_onUpdate());
}

bool CheatItemDropdown::Init(const std::shared_ptr<ICheatContext>& context, const std::string& status)
{
    _context = As<CheatDropdownContext>(context, "CheatItemDropdown");
    if (!_context)
        return false;
    InitCommon(*_context);
    // The options go in before the index that refers to them, and the change handler is added
    // last.
    SetupDropdownOptions();
    SetInitialIndex(status);
    _dropdown->OnValueChanged.Subscribe(this, &CheatItemDropdown::OnDropdownValueChanged);
    OnExecute([this] { OnExecuteClicked(); });
    return true;
}

void CheatItemDropdown::SetupDropdownOptions() { _dropdown->SetOptions(_context->StringOptions); }

// A valid status wins over the default index, and the first option is the last resort. With three
// options and a default of 1, status "2" selects 2 and "5" selects 1; with a default of 9, "5"
// selects 0. Without options nothing is selected, and executing does nothing.
void CheatItemDropdown::SetInitialIndex(const std::string& status)
{
    const int count = Count(_context->StringOptions);
    int index = _context->DefaultIndex;
    if (const std::optional<int> asked = Numbers::Parse<int>(Strings::Trim(status));
        asked && *asked >= 0 && *asked < count)
        index = *asked;
    if (index >= 0 && index < count) {
        _dropdown->SetValue(index, Notify::No);
        _currentSelectedValue = std::to_string(index);
    } else if (count > 0) {
        _dropdown->SetValue(0, Notify::No);
        _currentSelectedValue = "0";
    } else {
        _currentSelectedValue.reset();
    }
}

void CheatItemDropdown::OnDropdownValueChanged(int index)
{
    // An index outside the options leaves the earlier selection in place.
    if (index >= 0 && index < Count(_context->StringOptions))
        _currentSelectedValue = std::to_string(index);
}

void CheatItemDropdown::OnExecuteClicked()
{
    if (!_currentSelectedValue)
        return;
    const std::optional<int> index = Numbers::Parse<int>(*_currentSelectedValue);
    // Given a pointer, any_cast returns null instead of throwing when the type differs. The match
    // is exact: a bare lambda stored in the any does not count as a std::function.
    const auto* execute = std::any_cast<std::function<void(int)>>(&_context->OnCheatExecute);
    if (index && execute && *execute)
        (*execute)(*index);
}

void CheatGroupButton::Init(const CheatGroupInfo& info, std::function<void()> onClick)
{
    _textName->SetText(info.GroupName);
    _groupBtn->OnClick.Subscribe(this, [onClick] {
        if (onClick)
            onClick();
    });
    const bool described = !info.Description.empty();
    _btnInfo->SetObjectActive(described);
    _objDescription->SetActive(false);
    if (!described)
        return;
    _textDescription->SetText(info.Description);
    _btnInfo->OnClick.Subscribe(this, [this] { _objDescription->SetActive(!_objDescription->IsActiveSelf()); });
    // The info button toggles the description, while this optional one only closes it.
    if (_btnDescription)
        _btnDescription->OnClick.Subscribe(this, [this] { _objDescription->SetActive(false); });
}

// Drops the handlers, which hold a pointer to this object or, through onClick, to the panel.
void CheatGroupButton::Release()
{
    _groupBtn->OnClick.Clear();
    _btnInfo->OnClick.Clear();
    if (_btnDescription)
        _btnDescription->OnClick.Clear();
}

void CheatView::Init(std::vector<CheatGroupInfo> groups, std::function<int(int)> onClickGroupButton, int,
                     std::string title)
{
    if (!onClickGroupButton)
        Log::Error("CheatView: no group callback; groups will only open their lists.");
    _onClickGroupButton = std::move(onClickGroupButton);
    _headerTitle = std::move(title);
    // Cleared first, so that a second Init does not leave the handlers subscribed twice.
    _btnClose->OnClick.Clear();
    _btnBack->OnClick.Clear();
    _btnClose->OnClick.Subscribe(this, &CheatView::Hide);
    _btnBack->OnClick.Subscribe(this, &CheatView::BackToGroupList);

    // Buttons of an earlier list would open their groups by old indexes.
    for (const Ref<CheatGroupButton>& button : std::exchange(_groupButtons, {}))
        if (button)
            Destroy(button->GetSceneObject());
    for (int index = 0; index < Count(groups); ++index) {
        const Ref<CheatGroupButton> button =
            ObjectUtil::LoadAndInstantiate<CheatGroupButton>("CheatGroupButton", _scrollRectGroup->Content);
        if (!button) {
            Log::Error("CheatView: the template \"CheatGroupButton\" is missing.");
            // Further groups would ask for the same template, so one error is enough.
            break;
        }
        const std::string name = groups[index].GroupName;
        button->GetSceneObject()->SetName(name);
        // Index and name are captured by value, because the list of groups is gone once Init
        // returns.
        button->Init(groups[index], [this, index, name] {
            if (_onClickGroupButton)
                _onClickGroupButton(index);
            // Runs after the host's callback, and also when there is none, so the item list opens
            // either way.
            ShowItemMode(name);
        });
        _groupButtons.push_back(button);
    }
    _panelGroup->SetAlpha(0);
    _panelGroup->Interactable = false;
    _panelGroup->BlocksRaycasts = false;
    ShowGroupMode();
}

void CheatView::Show()
{
    // Activated first, because the scroll reset skips a view that is not active.
    GetSceneObject()->SetActive(true);
    _panelGroup->SetAlpha(_lastAlpha);
    _panelGroup->Interactable = true;
    _panelGroup->BlocksRaycasts = true;
    ShowGroupMode();
    ResetGroupScrollPosition();
}

void CheatView::Hide()
{
    _panelGroup->SetAlpha(0);
    _panelGroup->Interactable = false;
    _panelGroup->BlocksRaycasts = false;
    RemoveCheatItemViews();
    GetSceneObject()->SetActive(false);
}

void CheatView::SetCanvasAlpha(float alpha)
{
    if (!_panelGroup)
        return;
    _lastAlpha = Math::Clamp01(alpha);
    _panelGroup->SetAlpha(_lastAlpha);
}

float CheatView::GetCanvasAlpha() const { return _panelGroup ? _panelGroup->Alpha() : 1; }

void CheatView::SetHeaderTitle(const std::string& title)
{
    if (title.empty())
        return;
    _headerTitle = title;
    // In item mode the header shows the group's name, so the new title waits for ShowGroupMode.
    if (_isInGroupMode)
        _textHeader->SetText(_headerTitle);
}

void CheatView::BackToGroupList()
{
    RemoveCheatItemViews();
    ShowGroupMode();
}

Ref<CheatItemView> CheatView::CreateCheatItemView(const CheatItem& item, const std::string& status, E_CheatType type)
{
    const std::string name = TemplateOf(type);
    if (name.empty() || !item.CheatContext)
        return nullptr;
    // Fetched as the base type; the virtual Init below then does what the kind needs.
    const Ref<CheatItemView> view = ObjectUtil::LoadAndInstantiate<CheatItemView>(name, CheatItemViewParent());
    if (!view) {
        Log::Error("CheatView: the template \"{}\" is missing.", name);
        return nullptr;
    }
    // A view whose context does not fit stays, showing nothing of it.
    if (view->Init(item.CheatContext, status))
        view->GetSceneObject()->SetName(item.CheatContext->Name());
    return view;
}

Ref<Transform> CheatView::CheatItemViewParent() const { return _scrollRectItem->Content; }

void CheatView::ShowGroupMode()
{
    _isInGroupMode = true;
    _scrollRectGroup->SetObjectActive(true);
    _scrollRectItem->SetObjectActive(false);
    _btnClose->SetObjectActive(true);
    _btnBack->SetObjectActive(false);
    _textHeader->SetText(_headerTitle);
    // Has to follow the activation above, as the reset does nothing on an inactive list.
    ResetGroupScrollPosition();
}

void CheatView::ShowItemMode(const std::string& groupName)
{
    _currentGroupName = groupName;
    _isInGroupMode = false;
    _scrollRectGroup->SetObjectActive(false);
    _scrollRectItem->SetObjectActive(true);
    _btnClose->SetObjectActive(false);
    _btnBack->SetObjectActive(true);
    _textHeader->SetText(groupName);
    ResetItemScrollPosition();
}

void CheatView::ResetGroupScrollPosition()
{
    if (_scrollRectGroup->IsActiveAndEnabled())
        _scrollRectGroup->SetNormalizedPosition({0, 1});
}

void CheatView::ResetItemScrollPosition()
{
    if (_scrollRectItem->IsActiveAndEnabled())
        _scrollRectItem->SetNormalizedPosition({0, 1});
}

// Works on the children of the item list, so whatever else was placed there is removed as well.
void CheatView::RemoveCheatItemViews()
{
    for (const Ref<Transform>& child : CheatItemViewParent()->Children()) {
        child->GetSceneObject()->SetActive(false);
        Destroy(child->GetSceneObject());
    }
}

void CheatView::OnDestroy()
{
    // A button may have been destroyed before the panel, hence the check.
    for (const Ref<CheatGroupButton>& button : _groupButtons)
        if (button)
            button->Release();
    _btnClose->OnClick.Clear();
    _btnBack->OnClick.Clear();
}

} // namespace Orvanta::Util::Cheat
