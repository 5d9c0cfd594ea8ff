#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Notify.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Text;
class Toggle;

/// Shows one of several texts, and on a tap a list of them all, over everything else.
class Dropdown final : public Selectable, public IPointerClickHandler {
    ENGINE_TYPE(Dropdown, Selectable)

public:
    const std::vector<std::string>& Options() const { return m_Options; }
    void SetOptions(std::vector<std::string> options);
    /// An index into the options.
    int Value() const { return m_Value; }
    void SetValue(int value, Notify notify = Notify::Yes);

    bool IsOpen() const { return static_cast<bool>(m_Blocker); }
    void Open();
    void Close();

    Ref<Text> Caption;
    /// Active while it is open.
    Ref<SceneObject> List;
    /// Inside the list; it is cloned for each option, under the option's name, and the first text in it filled in.
    Ref<Toggle> Item;
    Event<int> OnValueChanged;

    void OnPointerClick(const PointerEvent& event) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddRow(int index);
    void AddBlocker();
    void KeepListOnScreen();
    void ShowCaption();

    std::vector<std::string> m_Options;
    int m_Value = 0;
    Ref<SceneObject> m_Blocker;
    std::vector<Ref<SceneObject>> m_Rows;
    std::optional<Vec2> m_ListPosition;
};

} // namespace Engine
