/*
 * Declares the data a host hands to the cheat panel and the views that show it. A CheatItem wraps
 * a context, whose class carries the texts and callbacks for one kind of control, and the matching
 * item view takes it in Init. CheatView holds the group list and the item list and shows one at a
 * time. Init uses the controls that are not optional without a check, so they must be set before
 * it is called.
 */
#pragma once

#include "sdk/util/BehaviourBase.h"

#include <any>

namespace Engine {
// Declared only, so code that works with a control must include the engine's own header for it.
class Button;
class CanvasGroup;
class Dropdown;
class ScrollView;
class Slider;
class Text;
class TextInput;
} // namespace Engine

/// A data-driven cheat panel: a host hands it groups, and creates an item view per cheat of the group chosen.
namespace Orvanta::Util::Cheat {

// The kind must agree with the context's class: it selects the template, whose view refuses
// another context. A new kind also needs a case in TemplateOf, or no view is created for it.
ENGINE_ENUM(E_CheatType, Button = 0, CheckBox = 1, InputField = 2, Slider = 3, Label = 4, Dropdown = 5);

// The name also becomes the header while the group is open. An empty description hides the group's
// info button.
struct CheatGroupInfo {
    std::string GroupName;
    std::string Description;
};

// Item views receive this type and cast it down to the kind they expect.
class ICheatContext {
public:
    virtual ~ICheatContext() = default;
    virtual const std::string& Name() const = 0;
    virtual const std::string& Description() const = 0;
};

/// The name and description every context has.
class CheatContextBase : public ICheatContext {
public:
    CheatContextBase(std::string name, std::string description)
        : m_Name(std::move(name)), m_Description(std::move(description))
    {}
    const std::string& Name() const override { return m_Name; }
    const std::string& Description() const override { return m_Description; }

private:
    std::string m_Name, m_Description;
};

// Members are set once, at construction: to the panel they are read only.
struct CheatButtonContext : CheatContextBase {
    CheatButtonContext(std::string name, std::string description, std::function<void()> onClick = {})
        : CheatContextBase(std::move(name), std::move(description)), OnClick(std::move(onClick))
    {}
    // Optional; without it a click does nothing.
    const std::function<void()> OnClick;
};

struct CheatCheckboxContext : CheatContextBase {
    CheatCheckboxContext(std::string name, std::string description, std::function<void(bool)> onToggle)
        : CheatContextBase(std::move(name), std::move(description)), OnToggle(std::move(onToggle))
    {}
    // Required, or the item is refused. It gets the state after the click.
    const std::function<void(bool)> OnToggle;
};

struct CheatInputFieldContext : CheatContextBase {
    CheatInputFieldContext(std::string name, std::string description, std::function<void(const std::string&)> onClick,
                           std::function<std::string()> onChangePlaceholder = {})
        : CheatContextBase(std::move(name), std::move(description)), OnClick(std::move(onClick)),
          OnChangePlaceholder(std::move(onChangePlaceholder))
    {}
    // Optional; gets the typed text, which may be empty.
    const std::function<void(const std::string&)> OnClick;
    // Optional; called up to five times a second while the item updates, so it should return
    // quickly.
    const std::function<std::string()> OnChangePlaceholder;
};

struct CheatSliderContext : CheatContextBase {
    CheatSliderContext(std::string name, std::string description, std::function<void(float)> onClick)
        : CheatContextBase(std::move(name), std::move(description)), OnClick(std::move(onClick))
    {}
    // Required; gets the slider's value at the moment of the click.
    const std::function<void(float)> OnClick;
};

struct CheatLabelContext : CheatContextBase {
    CheatLabelContext(std::string name, std::string description, std::function<std::string()> onUpdate)
        : CheatContextBase(std::move(name), std::move(description)), OnUpdate(std::move(onUpdate))
    {}
    // Required; called once during Init and then up to five times a second, so it should be cheap.
    const std::function<std::string()> OnUpdate;
};

// Its group name comes before its name and description, so it keeps those itself rather than in the shared base.
struct CheatDropdownContext : ICheatContext {
    // Three strings come first, so swapping them by mistake still compiles.
    CheatDropdownContext(std::string groupName, std::string name, std::string description, std::any onCheatExecute,
                         std::vector<std::string> options, int defaultIndex)
        : GroupName(std::move(groupName)), m_Name(std::move(name)), m_Description(std::move(description)),
          OnCheatExecute(std::move(onCheatExecute)), StringOptions(std::move(options)), DefaultIndex(defaultIndex)
    {}
    const std::string GroupName;
    const std::string& Name() const override { return m_Name; }
    const std::string& Description() const override { return m_Description; }

private:
    std::string m_Name, m_Description;

public:
    /// Used only when it holds a `std::function<void(int)>`.
    const std::any OnCheatExecute;
    const E_CheatType CheatType = E_CheatType::Dropdown;
    const std::vector<std::string> StringOptions;
    // Used when the status gives no valid index; if it is out of range itself, the first option is
    // taken.
    const int DefaultIndex = 0;
};

struct CheatItem {
    // With null here, CreateCheatItemView returns no view.
    std::shared_ptr<ICheatContext> CheatContext;
};

/// The parts every item template has.
class CheatItemView : public BehaviourBase {
    ENGINE_TYPE(CheatItemView, BehaviourBase)

public:
    /// False, with an error logged, for a context of another kind or without its required callback.
    virtual bool Init(const std::shared_ptr<ICheatContext>& context, const std::string& status) = 0;

    Ref<Text> _textName;
    OptionalRef<SceneObject> _objDescription;
    OptionalRef<Text> _textDescription;
    // A template may lack these; without the execute button, nothing triggers the item's action.
    OptionalRef<Button> _btnDescription, _buttonInfo, _buttonExecute;

protected:
    // To be called once a context has been accepted, as it writes to the texts at once.
    void InitCommon(const ICheatContext& context);
    void ToggleDescription();
    void OnExecute(std::function<void()> action);
};

class CheatItemButton : public CheatItemView {
    ENGINE_TYPE(CheatItemButton, CheatItemView)

public:
    bool Init(const std::shared_ptr<ICheatContext>& context);
    /// The panel creates every kind through one call; this kind has no state to take.
    bool Init(const std::shared_ptr<ICheatContext>& context, const std::string&) override { return Init(context); }
};

class CheatItemCheckBox : public CheatItemView {
    ENGINE_TYPE(CheatItemCheckBox, CheatItemView)

public:
    bool Init(const std::shared_ptr<ICheatContext>& context, const std::string& status) override;

    // Its active state is the checked state; no separate flag is kept.
    Ref<SceneObject> _iconCheck;

    bool IsChecked() const;
};

class CheatItemInputField : public CheatItemView {
    ENGINE_TYPE(CheatItemInputField, CheatItemView)

public:
    bool Init(const std::shared_ptr<ICheatContext>& context, const std::string& status) override;

    Ref<TextInput> _inputField;
    // Shows the status at first, then the last text sent or whatever the host's callback returns.
    Ref<Text> _placeholder;

private:
    void Update() override;

    std::function<std::string()> _onUpdate;
    // In unscaled seconds; zero lets the first Update refresh at once.
    float _nextLabelUpdateTime = 0;

public:
    // In seconds: the least time between two refreshes, however high the frame rate.
    static constexpr float UPDATE_INTERVAL = 0.2f;
};

class CheatItemSlider : public CheatItemView {
    ENGINE_TYPE(CheatItemSlider, CheatItemView)

public:
    bool Init(const std::shared_ptr<ICheatContext>& context, const std::string& status) override;

    // Init sets only its value, so the range is the one the template has.
    Ref<Slider> _slider;
};

class CheatItemLabel : public CheatItemView {
    ENGINE_TYPE(CheatItemLabel, CheatItemView)

public:
    bool Init(const std::shared_ptr<ICheatContext>& context);
    /// The panel creates every kind through one call; this kind has no state to take.
    bool Init(const std::shared_ptr<ICheatContext>& context, const std::string&) override { return Init(context); }

    Ref<Text> _label;

private:
    void Update() override;

    // Empty until an Init succeeds, which keeps Update idle before that.
    std::function<std::string()> _onUpdate;
    float _nextLabelUpdateTime = 0;

public:
    static constexpr float UPDATE_INTERVAL = 0.2f;
};

class CheatItemDropdown : public CheatItemView {
    ENGINE_TYPE(CheatItemDropdown, CheatItemView)

public:
    bool Init(const std::shared_ptr<ICheatContext>& context, const std::string& status) override;
    // Reads the context, so Init must have accepted one first; the same holds for SetInitialIndex.
    void SetupDropdownOptions();
    void SetInitialIndex(const std::string& status);
    void OnDropdownValueChanged(int index);
    void OnExecuteClicked();

    Ref<Dropdown> _dropdown;

    // The chosen index as decimal text, not the option's own text; empty when there are no
    // options.
    const std::optional<std::string>& CurrentSelectedValue() const { return _currentSelectedValue; }

private:
    // Shared, so the options and the callback stay available after the host lets go of its own
    // pointer.
    std::shared_ptr<CheatDropdownContext> _context;
    std::optional<std::string> _currentSelectedValue;
};

class CheatGroupButton : public BehaviourBase {
    ENGINE_TYPE(CheatGroupButton, BehaviourBase)

public:
    // Adds handlers without clearing earlier ones, so a second call needs Release first.
    void Init(const CheatGroupInfo& info, std::function<void()> onClick);
    void Release();

    Ref<Text> _textName;
    Ref<Button> _groupBtn;
    Ref<Button> _btnInfo;
    Ref<SceneObject> _objDescription;
    Ref<Text> _textDescription;
    OptionalRef<Button> _btnDescription;
};

/// The panel: the group list with a close button, or one group's items with a back button.
class CheatView : public BehaviourBase {
    ENGINE_TYPE(CheatView, BehaviourBase)

public:
    /// The callback gets the group's index; its answer is ignored, and so is the selection index.
    void Init(std::vector<CheatGroupInfo> groups, std::function<int(int)> onClickGroupButton, int selectionIndex,
              std::string title);
    // Opens on the group list, whichever list was shown before.
    void Show();
    void Hide();
    void SetCanvasAlpha(float alpha);
    float GetCanvasAlpha() const;
    void SetHeaderTitle(const std::string& title);
    void BackToGroupList();
    /// None when its template is missing.
    Ref<CheatItemView> CreateCheatItemView(const CheatItem& item, const std::string& status, E_CheatType type);
    // An item placed elsewhere is not removed by RemoveCheatItemViews.
    Ref<Transform> CheatItemViewParent() const;
    void ShowGroupMode();
    // Creates no items; it switches the lists and buttons and sets the header.
    void ShowItemMode(const std::string& groupName);
    void ResetGroupScrollPosition();
    void ResetItemScrollPosition();
    void RemoveCheatItemViews();

    // Its alpha hides the panel, and its two flags stop input along with it.
    Ref<CanvasGroup> _panelGroup;
    Ref<ScrollView> _scrollRectGroup, _scrollRectItem;
    Ref<Button> _btnClose, _btnBack;
    Ref<Text> _textHeader;

    bool IsInGroupMode() const { return _isInGroupMode; }
    // Empty before Init, and shorter than the list of groups if the button template could not be
    // loaded.
    const std::vector<Ref<CheatGroupButton>>& GroupButtons() const { return _groupButtons; }

private:
    void OnDestroy() override;

    std::vector<Ref<CheatGroupButton>> _groupButtons;
    // Decides whether a new title reaches the header at once.
    bool _isInGroupMode = true;
    std::string _currentGroupName;
    std::function<int(int)> _onClickGroupButton;
    // What Show restores; Init and Hide set the group's alpha to 0 without touching this.
    float _lastAlpha = 1;
    std::string _headerTitle;
};

} // namespace Orvanta::Util::Cheat
