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

namespace Utilities {

/// Lays its group out again a frame after it is asked, when the children have settled.
class LayoutGroupRebuilder : public Component {
    ENGINE_TYPE(LayoutGroupRebuilder, Component)

public:
    void RebuildLayout();

private:
    void Start() override;

    OptionalRef<LayoutGroup> _layoutGroup;
};

} // namespace Utilities

using Utilities::LayoutGroupRebuilder;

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

/// Lists the graphics that masks can cut now, to see what a mask costs.
class MaskableUIFInder : public Component {
    ENGINE_TYPE(MaskableUIFInder, Component)

public:
    void ScanActiveOnly();

    std::vector<Ref<Graphic>> activeMaskableElements;
};

namespace Utilities {

/// Marks the object that a click on any of its children stands for in an editor.
class SelectionBaseComponent : public Component {
    ENGINE_TYPE(SelectionBaseComponent, Component)
};

} // namespace Utilities

using Utilities::SelectionBaseComponent;

} // namespace Pelanor

// Outside the game's namespace, beside the engine's own filters.
/// Lets touches through an elliptic hole in its graphic, the one the interface material cuts.
class UICutoutRaycastFilter : public Engine::Component, public Engine::IRaycastFilter {
    ENGINE_TYPE(UICutoutRaycastFilter, Engine::Component)

public:
    /// False lets the touch through to what lies below.
    bool IsRaycastLocationValid(Engine::Vec2 screenPoint, Engine::Ref<Engine::Camera> camera) override;
    /// Takes the hole from the material.
    void Sync();

    bool m_ShowGizmo = false;
    bool m_UseMaterialValues = true;
    float m_Radius = 0.5f;
    float m_Falloff = 0.1f;
    Engine::Vec2 m_Offset{0, 0};
    Engine::Vec2 m_Stretch{1, 1};

private:
    void OnCreate() override;
    void OnEnable() override { Sync(); }

    Engine::OptionalRef<Engine::Graphic> _graphic;
    Engine::OptionalRef<Engine::RectTransform> _rect;
};

/// Marks an object whose graphic's raycast padding is tuned by hand.
class RaycastPaddingHelper : public Engine::Component {
    ENGINE_TYPE(RaycastPaddingHelper, Engine::Component)
};

namespace Pelanor {
using ::RaycastPaddingHelper;
using ::UICutoutRaycastFilter;
} // namespace Pelanor
