#pragma once

#include "game/Prelude.h"

namespace Engine {
class RectTransform;
class SizeFitter;
class VerticalLayout;
} // namespace Engine

namespace Pelanor {

class SidebarButtonScrollViewCollapseController;

/// Runs a sidebar's layout for a moment after each change, and holds it still while an icon flies in.
class SidebarButtonLayoutRebuilder : public Component {
    ENGINE_TYPE(SidebarButtonLayoutRebuilder, Component)

public:
    void RequestRebuild();
    /// Freezes nest; the last end rebuilds.
    void BeginExternalControl();
    void EndExternalControl();
    /// A frozen layout cannot be switched off.
    void SetLayoutEnabled(bool value);
    void SetLayoutEnabledAndRebuild(bool value);

    /// Scrolls a new button into view.
    void RequestUnlockFocus(Ref<RectTransform> unlockedItem);
    /// Where the button will be, moved into the part of the column that shows.
    Vec3 GetUnlockAnimationTargetPosition(Ref<RectTransform> targetRect);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsFrozen() const { return _externalControlCount > 0; }
    void RefreshVisibility();
    Routine RebuildWindow();
    Vec3 ClampToVisibleBand(Vec3 position) const;

    Ref<VerticalLayout> m_LayoutGroup;
    Ref<SizeFitter> m_ContentSizeFitter;
    OptionalRef<SidebarButtonScrollViewCollapseController> m_ScrollViewCollapseController;
    int m_WaitFrameCountBeforeEnable = 3;
    int m_WaitFrameCountBeforeDisable = 10;
    float m_WaitSecondsBeforeDisable = 0.3f;

    RoutineHandle _window;
    int _externalControlCount = 0;

public:
    Event<> RebuildCompleted;
};

} // namespace Pelanor
