#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Insets.h"

#include <array>
#include <optional>

namespace Engine {

class Canvas;
class CanvasGroup;
class Fitter;
class Graphic;
class LayoutGroup;
class RectMask;

ENGINE_ENUM(Axis, Horizontal, Vertical);

/// Where a rectangle hangs in its parent. `FillTop` stretches along the top edge, `FillWidth` across the middle.
ENGINE_ENUM(Anchor, Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Fill, FillWidth,
            FillHeight, FillTop, FillBottom, FillLeft, FillRight);

/// The point that an anchor names, from (0, 0) at the bottom left to (1, 1).
Vec2 PointOf(Anchor anchor);

/// The transform of an interface object: a rectangle placed by anchors in its parent's. Y is up. Every change shows at
/// once in the rectangles below it.
class RectTransform final : public Transform {
    ENGINE_TYPE(RectTransform, Transform)

public:
    Vec2 AnchorMin() const { return m_Placement.anchorMin; }
    Vec2 AnchorMax() const { return m_Placement.anchorMax; }
    Vec2 Pivot() const { return m_Placement.pivot; }
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, AnchorMax()); }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(AnchorMin(), anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    /// Sets the pivot too; on an axis that stretches, the sides meet the parent's.
    void SetAnchor(Anchor anchor);
    void SetPivot(Vec2 pivot);

    /// Of the pivot, from the anchors.
    Vec2 AnchoredPosition() const { return m_Placement.position; }
    void SetAnchoredPosition(Vec2 position);
    /// The size less the distance between the anchors.
    Vec2 SizeDelta() const { return m_Placement.sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    /// The lower left corner from the lower anchor, and the upper right one from the upper.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetLocalPosition(Vec3 position) override;

    /// In its own space, where the pivot is the origin.
    const Rect& GetRect() const { return m_Rect; }
    Vec2 Size() const { return m_Rect.Size(); }
    float Width() const { return m_Rect.width; }
    float Height() const { return m_Rect.height; }
    /// These keep the anchors.
    void SetSize(Vec2 size);
    void SetSize(Axis axis, float size);
    /// The size that content gave it; negative where it gave none.
    Vec2 AuthoredSize() const { return m_Placement.authoredSize; }

    /// Bottom left, top left, top right, bottom right. On an overlay canvas world units are screen pixels.
    std::array<Vec3, 4> WorldCorners() const;
    Vec3 WorldCenter() const;

    /// The nearest canvas on or above it, enabled or not.
    Ref<Canvas> GetCanvas() const;
    /// A canvas came or went somewhere, so that every rectangle looks for its own again.
    static void NoteCanvasChange() { ++s_CanvasChanges; }
    // These go through the camera of its canvas, if that has one.
    Vec2 LocalToScreen(Vec2 local) const;
    /// None when the point misses the rectangle's plane.
    std::optional<Vec2> ScreenToLocal(Vec2 screen) const;
    std::optional<Vec3> ScreenToWorld(Vec2 screen) const;
    std::optional<Vec2> RayToLocal(const Ray& ray) const;
    Vec2 ScreenCenter() const { return LocalToScreen(m_Rect.Center()); }
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vec2 screen) const;

    /// Its enabled components of these kinds, so that drawing and picking need no search. A disabled canvas stays.
    struct Parts {
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        Graphic* graphic = nullptr;
        RectMask* mask = nullptr;
        LayoutGroup* layout = nullptr;
        Fitter* fitter = nullptr;
    };
    Parts Attached;
    /// Whether it waits in the layouts' queue, which keeps the queue free of copies without searching it.
    bool AwaitsLayout = false;

    void OnCreate() override;
    void OnFieldsLoaded() override;
    void OnParentChanged() override;

private:
    struct Placement {
        Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, position{0}, sizeDelta{100}, authoredSize{-1};
        /// Tells a clone from an object that content has only just described.
        bool settled = false;

        void ReadFrom(const Node& node, LoadContext& context);
    };

    void ReadShorthand();
    void Settle();
    Rect ParentRect() const;
    Vec2 AnchorPoint(const Rect& parent) const;
    void Place();

    Placement m_Placement;
    Rect m_Rect{-50, -50, 100, 100};
    // The canvas found last: labels measure themselves in every frame, and the search reads every component above.
    // It holds while no canvas has come or gone since and nothing above has changed its parent.
    static inline std::uint64_t s_CanvasChanges = 1;
    mutable Canvas* m_Canvas = nullptr;
    mutable std::uint64_t m_CanvasStamp = 0;

    // As content wrote them; loading turns them into the placement.
    std::optional<Anchor> m_Anchor;
    std::optional<Vec2> m_AnchorMin, m_AnchorMax, m_Pivot, m_At, m_Size;
    std::optional<float> m_Width, m_Height;
    Insets m_Margin;
};

/// The rectangle of an object or of a component's object; empty when it has none.
inline Ref<RectTransform> RectOf(const HierarchyObject* object)
{
    // Labels ask this of each of their rows in every frame, and the class is final, so its type answers without a
    // cast that searches.
    Transform* transform = object ? object->GetTransform().Get() : nullptr;
    return transform && &transform->GetType() == &RectTransform::StaticType() ? static_cast<RectTransform*>(transform)
                                                                              : nullptr;
}

template<class T>
    requires std::is_base_of_v<HierarchyObject, T>
inline Ref<RectTransform> RectOf(const Ref<T>& object)
{
    return RectOf(object.Get());
}

inline Ref<RectTransform> RectOf(const RefBase& object)
{
    return RectOf(dynamic_cast<const HierarchyObject*>(object.GetObject()));
}

} // namespace Engine
