#pragma once

#include "engine/ui/Pointer.h"
#include "game/Prelude.h"

namespace Engine {
class Graphic;
class LayoutGroup;
class RectTransform;
class Text;
} // namespace Engine

namespace Pelanor {

/// Lays its group out again a frame after it is asked, when the children have settled.
class LayoutGroupRebuilder : public Component {
    ENGINE_TYPE(LayoutGroupRebuilder, Component)

public:
    void RebuildLayout();

private:
    void Start() override;

    OptionalRef<LayoutGroup> _layoutGroup;
};

namespace UI::LayoutRebuildHelper {

/// Switches a group that is normally off on for a few frames, so that it places its children once.
Routine RebuildLayoutRoutine(Ref<LayoutGroup> layoutGroup);
/// Ends early if the group goes.
void ForceRebuildLayout(Ref<LayoutGroup> layoutGroup);

} // namespace UI::LayoutRebuildHelper

/// Makes a label as wide as its text, up to a limit. After a change it watches a few frames and then rests.
class AutoWidthText : public Component {
    ENGINE_TYPE(AutoWidthText, Component)

public:
    void Refresh();
    void Cache();
    bool HasChanged() const;

    float m_MaxWidth = 175;
    int m_RuntimeSettleFrames = 10;

private:
    void OnCreate() override;
    void OnEnable() override;
    void LateUpdate() override;
    void TakeReferences();

    OptionalRef<Text> m_Text;
    OptionalRef<RectTransform> m_RectTransform;

    std::string _lastText;
    float _lastFontSize = 0, _lastFontSizeMax = 0, _lastMaxWidth = 0;
    int _runtimeFramesRemaining = 0;
};

/// Lets touches through an elliptic hole in its graphic, the one the interface material cuts.
class UICutoutRaycastFilter : public Component, public IRaycastFilter {
    ENGINE_TYPE(UICutoutRaycastFilter, Component)

public:
    /// False lets the touch through to what lies below.
    bool IsRaycastLocationValid(Vec2 screenPoint, Ref<Camera> camera) override;
    /// Takes the hole from the material.
    void Sync();

    bool m_ShowGizmo = false;
    bool m_UseMaterialValues = true;
    float m_Radius = 0.5f;
    float m_Falloff = 0.1f;
    Vec2 m_Offset{0, 0};
    Vec2 m_Stretch{1, 1};

private:
    void OnCreate() override;
    void OnEnable() override { Sync(); }

    OptionalRef<Graphic> _graphic;
    OptionalRef<RectTransform> _rect;
};

/// Lists the graphics that masks can cut now, to see what a mask costs.
class MaskableUIFInder : public Component {
    ENGINE_TYPE(MaskableUIFInder, Component)

public:
    void ScanActiveOnly();

    std::vector<Ref<Graphic>> activeMaskableElements;
};

/// Marks an object whose graphic's raycast padding is tuned by hand.
class RaycastPaddingHelper : public Component {
    ENGINE_TYPE(RaycastPaddingHelper, Component)
};

/// Marks the object that a click on any of its children stands for in an editor.
class SelectionBaseComponent : public Component {
    ENGINE_TYPE(SelectionBaseComponent, Component)
};

} // namespace Pelanor
