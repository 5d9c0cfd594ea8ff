#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Pointer.h"
#include "game/data/areas/AreaId.h"
#include "game/dungeons/DungeonManager.h"

namespace Engine {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
} // namespace Engine

namespace Pelanor {

namespace Dungeon::UI {

/// Where the areas lie on a chapter's map.
class DungeonHubMap : public Component {
    ENGINE_TYPE(DungeonHubMap, Component)

public:
    struct AreaAnchor {
        int AreaNumber = 0;
        OptionalRef<RectTransform> Anchor;
        FIELDS(AreaNumber, Anchor)
    };

    Ref<RectTransform> GetAnchor(int areaNumber) const;
    void Validate(Problems& problems) const override;

private:
    std::vector<AreaAnchor> m_AreaAnchors;
};

/// Lets a finger drag the map, which glides on and always covers its viewport.
class DungeonHubMapPan : public Component, public IDragHandler, public IWheelHandler {
    ENGINE_TYPE(DungeonHubMapPan, Component)

public:
    void ResetToHome(Vec2 position);
    void ResetToInitialPosition() { ResetToHome(m_InitialPosition); }
    void FocusMarker(Ref<RectTransform> marker, bool animate);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

private:
    void OnCreate() override { ResolveDefaults(); }
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override { Stop(); }

    /// Both default to the map's own rectangle.
    void ResolveDefaults();
    void Stop();
    /// Eases the content back inside its bounds when something left it outside.
    void SpringBack();
    Vec2 InViewport(Vec3 world) const;
    /// The anchored positions of the content that keep the viewport covered, as a centre and half-extents.
    struct PositionBounds {
        Vec2 center{0}, extents{0};
    };
    PositionBounds GetPositionBounds();
    Vec2 Clamped(Vec2 position);
    /// Gives the move that was made.
    Vec2 SetPosition(Vec2 position);

    OptionalRef<RectTransform> m_Viewport, m_Content;
    Vec2 m_InitialPosition{280, 120}, m_FocusOffset{0, 250};
    /// What is left of the speed after 1/60 s.
    float m_InertiaDamping = 0.9965f;
    float m_SpringDuration = 0.38f;

    Vec2 _velocity{0}, _dragStartPointer{0}, _dragStartPosition{0};
    bool _dragging = false;
    std::array<Vec3, 4> _contentCorners{};
    Tween _move;
};

/// A dungeon's pin on the map.
class DungeonHubMarker : public Component {
    ENGINE_TYPE(DungeonHubMarker, Component)

public:
    Pelanor::AreaId AreaId() const { return m_Area; }
    Ref<DungeonLevel> Dungeon() const { return _dungeon; }
    DungeonHubState State() const { return _state; }
    bool IsSelected() const { return _isSelected; }

    void Setup(Ref<DungeonLevel> dungeon, DungeonHubState state);
    void SetSelected(bool selected, bool animate);
    void PlayEntry(float delay, float speed);
    void PlayExit(float delay, float speed);
    /// Ends every animation, and puts the marker back to rest when asked.
    void StopAnimations(bool resetLook);

private:
    Ref<Button> m_Button;
    Ref<Text> m_AreaText;
    /// Found under "VisualState" when left unset.
    OptionalRef<SceneObject> m_NotSelectedState, m_SelectedState;
    Pelanor::AreaId m_Area;
    Ref<DungeonLevel> _dungeon;
    DungeonHubState _state = DungeonHubState::Locked;

public:
    Event<Ref<DungeonHubMarker>> Clicked;

private:
    struct Step {
        Vec3 scale;
        float seconds;
    };

    void OnCreate() override;
    void OnDestroy() override;
    void OnDisable() override { StopAnimations(true); }
    void OnClicked();
    Ref<RectTransform> VisualRoot() const;
    void Bounce(std::initializer_list<Step> steps);
    void Float();
    /// Puts the visual root back where it rests.
    void StopFloat();
    /// Caches the marker's resting pose and its visual root's resting scale, the first time each is asked for. The
    /// visual root's resting position waits for the first float.
    void CacheRests();
    void WriteAreaLabel();

    Tween _interactionSequence, _floatTween;
    std::optional<Vec2> _selectedHome;
    bool _isSelected = false;
    mutable Ref<RectTransform> _visualRoot;
    std::optional<Vec3> _visualHomeScale, _rootHomeScale;
    std::optional<Vec2> _rootHomePosition;
    Ref<CanvasGroup> _canvasGroup;
    float _homeAlpha = 1;
};

} // namespace Dungeon::UI
using Dungeon::UI::DungeonHubMap;
using Dungeon::UI::DungeonHubMapPan;
using Dungeon::UI::DungeonHubMarker;

} // namespace Pelanor
