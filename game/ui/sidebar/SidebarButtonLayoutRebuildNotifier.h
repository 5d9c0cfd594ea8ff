#pragma once

#include "game/Prelude.h"

namespace Engine {
class RectTransform;
}

namespace Dravenhold {
class UIElement;
}

namespace Pelanor {

class SidebarButtonLayoutRebuilder;

/// Marks a sidebar button, and tells the sidebar when it comes or goes.
class SidebarButtonLayoutRebuildNotifier : public Component {
    ENGINE_TYPE(SidebarButtonLayoutRebuildNotifier, Component)

public:
    /// The child of `column` that is or holds `item`.
    static Ref<RectTransform> RowOf(Ref<Transform> column, Ref<Transform> item);
    static bool IsButton(Ref<Transform> row);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override { OnSwitched(); }
    void OnDisable() override { OnSwitched(); }

    void OnSwitched();
    void OnBeforeShow();
    void RequestRebuild();

    Ref<SidebarButtonLayoutRebuilder> m_SidebarLayoutRebuilder;
    Ref<Dravenhold::UIElement> m_UIElement;
};

} // namespace Pelanor
