/*
 * Holds independent helpers for interface layout and touches: they lay groups out again, fit a
 * label's width to its text, list maskable graphics and open a touch hole in a graphic. The label
 * fitter works as a loop, in which a refresh sizes the box and caches what it was sized for, and
 * late updates compare the label with that cache. After enough unchanged frames it disables
 * itself, and enabling it starts a new watch.
 */
#include "game/ui/layout/LayoutHelpers.h"

#include "engine/content/Register.h"
#include "engine/render/Material.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"

namespace Pelanor {

REGISTER(LayoutGroupRebuilder);
REGISTER(AutoWidthText, m_MaxWidth, m_RuntimeSettleFrames, m_Text, m_RectTransform);
REGISTER(MaskableUIFInder, ScanActiveOnly);
REGISTER(SelectionBaseComponent);

void LayoutGroupRebuilder::Start()
{
    _layoutGroup = GetComponent<LayoutGroup>();
    RebuildLayout();
}

void LayoutGroupRebuilder::RebuildLayout()
{
    // A request made while the object is inactive is dropped, not kept for later.
    if (!GetSceneObject()->IsActiveInHierarchy())
        return;
    StartRoutine([this]() -> Routine {
        co_await NextFrame();
        if (_layoutGroup)
            _layoutGroup->MarkDirty();
    });
}

namespace UI::LayoutRebuildHelper {

Routine RebuildLayoutRoutine(Ref<LayoutGroup> layoutGroup)
{
    co_await Frames(3);
    layoutGroup->SetEnabled(true);
    layoutGroup->MarkDirty();
    // Gives the enabled group three frames to act on the dirty mark before it is switched off
    // again.
    co_await Frames(3);
    layoutGroup->SetEnabled(false);
}

void ForceRebuildLayout(Ref<LayoutGroup> layoutGroup)
{
    Routines::Start(layoutGroup->GetSceneObject(), RebuildLayoutRoutine(layoutGroup));
}

} // namespace UI::LayoutRebuildHelper

void AutoWidthText::TakeReferences()
{
    if (!m_Text)
        m_Text = GetComponent<Text>();
    if (!m_RectTransform)
        m_RectTransform = RectOf(this);
}

void AutoWidthText::OnCreate()
{
    TakeReferences();
    Refresh();
}

void AutoWidthText::OnEnable()
{
    TakeReferences();
    Refresh();
    _runtimeFramesRemaining = std::max(m_RuntimeSettleFrames, 0);
}

void AutoWidthText::Refresh()
{
    if (!m_Text)
        return;
    // A negative limit is written back as 0, so the cache and later comparisons see the corrected
    // value.
    m_MaxWidth = std::max(m_MaxWidth, 0.0f);
    // Measured at the largest size that auto-sizing may pick, so the box never makes the text shrink.
    const bool autoSize = m_Text->AutoSize();
    const float fontSize = m_Text->FontSize();
    m_Text->SetAutoSize(false);
    // With a limit of 175, a text that prefers 120 gets a box of 120 and one that prefers 300 gets
    // 175.
    m_RectTransform->SetSize(Axis::Horizontal, std::min(m_Text->PreferredWidth(), m_MaxWidth));
    m_Text->SetAutoSize(autoSize);
    // The size read before auto-sizing was switched off is put back, so measuring leaves no trace
    // on the label.
    m_Text->SetFontSize(fontSize);
    Layout::MarkForRebuild(m_RectTransform);
    if (const Ref<RectTransform> parent = m_RectTransform->Parent().As<RectTransform>())
        Layout::MarkForRebuild(parent);
    // Must come last: the cache has to hold the restored font size and the corrected limit, or the
    // next late update could take this refresh's own work for a change.
    Cache();
}

void AutoWidthText::Cache()
{
    _lastText = m_Text->GetText();
    _lastFontSize = _lastFontSizeMax = m_Text->FontSize();
    _lastMaxWidth = m_MaxWidth;
}

bool AutoWidthText::HasChanged() const
{
    const auto differs = [](float a, float b) {
        // The tolerance is a millionth of the larger value, about 0.000036 at size 36. The tiny
        // floor matters when both values are 0: without it the test would be 0 >= 0 and two equal
        // limits of 0 would count as a change in each frame.
        return std::abs(a - b) >=
               std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
    };
    return m_Text->GetText() != _lastText || differs(m_Text->FontSize(), _lastFontSize) ||
           differs(m_Text->FontSize(), _lastFontSizeMax) || differs(m_MaxWidth, _lastMaxWidth);
}

void AutoWidthText::LateUpdate()
{
    TakeReferences();
    if (!m_Text)
        return;
    if (HasChanged()) {
        Refresh();
        _runtimeFramesRemaining = std::max(m_RuntimeSettleFrames, 0);
    }
    // With 10 settle frames, ten unchanged late updates count down to 0 and the eleventh disables
    // the component. From then on a new text goes unnoticed until the component is enabled again
    // or refreshed by a caller.
    if (_runtimeFramesRemaining < 1)
        return SetEnabled(false);
    _runtimeFramesRemaining--;
}

void MaskableUIFInder::ScanActiveOnly()
{
    activeMaskableElements.clear();
    for (const Ref<Graphic>& graphic : FindComponents<Graphic>()) {
        if (!graphic->Maskable || !graphic->GetSceneObject()->IsActiveInHierarchy())
            continue;
        const Ref<Canvas> canvas = graphic->GetComponentInParent<Canvas>();
        // A graphic with no canvas above it is listed too; only a disabled canvas rules it out.
        if (!canvas || canvas->IsEnabled())
            activeMaskableElements.push_back(graphic);
    }
    Log::Info("Found {} active/enabled maskable elements.", Count(activeMaskableElements));
}

} // namespace Pelanor

using namespace Engine;

REGISTER(UICutoutRaycastFilter, m_ShowGizmo, m_UseMaterialValues, m_Radius, m_Falloff, m_Offset, m_Stretch);
REGISTER(RaycastPaddingHelper);

void UICutoutRaycastFilter::OnCreate()
{
    _graphic = GetComponent<Graphic>();
    _rect = RectOf(this);
    Sync();
}

void UICutoutRaycastFilter::Sync()
{
    if (!m_UseMaterialValues || !_graphic || !_graphic->GetMaterial())
        return;
    const ShaderValues& values = _graphic->GetMaterial()->Properties;
    if (values.Has("_Radius"))
        m_Radius = values.GetFloat("_Radius");
    if (values.Has("_Falloff"))
        m_Falloff = values.GetFloat("_Falloff");
    // A pair is taken only when the material has both halves; otherwise the component's own vector
    // stays whole.
    if (values.Has("_StretchX") && values.Has("_StretchY"))
        m_Stretch = {values.GetFloat("_StretchX"), values.GetFloat("_StretchY")};
    if (values.Has("_OffsetX") && values.Has("_OffsetY"))
        m_Offset = {values.GetFloat("_OffsetX"), values.GetFloat("_OffsetY")};
}

bool UICutoutRaycastFilter::IsRaycastLocationValid(Vec2 screenPoint, Ref<Camera>)
{
    if (!_graphic || !_graphic->RaycastTarget)
        return true;
    const std::optional<Vec2> local = _rect->ScreenToLocal(screenPoint);
    const Rect area = _rect->GetRect();
    // Without a usable position or area there is no hole to test, so the graphic takes the touch.
    if (!local || area.width <= 0 || area.height <= 0)
        return true;
    // The hole moves with the material, as a spotlight does.
    Sync();
    // Measures from the centre in fractions of the size, so u runs from -0.5 to 0.5 inside the
    // graphic. In a 200 by 100 area, a point 150 across and 50 up gives (0.25, 0). With stretch 1,
    // no offset and radius 0.5 its length of 0.25 lies in the hole and the touch passes through; a
    // corner, at about 0.71, is kept.
    const Vec2 u = (*local - area.Min()) / area.Size() - Vec2(0.5f);
    return Math::Length(u * m_Stretch - m_Offset) > m_Radius;
}
