#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Camera;
class SceneObject;

/// Positions are in screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    /// Notches; positive y is away from the user.
    Vec2 wheel;
    /// The object under the pointer now, and the one that was under it at the press.
    Ref<SceneObject> target;
    Ref<SceneObject> pressTarget;
    bool dragging = false;
};

// An event goes to the enabled handlers on the nearest object, at or above the graphic that was hit, that has any.

/// The release goes to whoever got the press, wherever the pointer is by then.
struct IPointerPressHandler {
    virtual ~IPointerPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
};

/// A press and a release on the same handler, with no drag in between.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent&) = 0;
};

struct IDragHandler {
    virtual ~IDragHandler() = default;
    /// Whether the drag starts with the first pixel, and not after a finger's width.
    virtual bool DragsAtOnce() const { return false; }
    /// Declining passes the drag on upwards, as a row of cards does with a vertical one.
    virtual bool AcceptsDrag(const PointerEvent&) const { return true; }
    /// The pointer went down on it or on anything below it.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

struct IWheelHandler {
    virtual ~IWheelHandler() = default;
    virtual bool AcceptsWheel(const PointerEvent&) const { return true; }
    virtual void OnWheel(const PointerEvent&) = 0;
};

/// Unlike the others these go to every object above the graphic.
struct IPointerHoverHandler {
    virtual ~IPointerHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

/// Lets the pointer through parts of its object and of those below it.
struct IRaycastFilter {
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 screenPoint, Ref<Camera> camera) = 0;
};

/// Turns input into the events above, before each frame's `Update`.
namespace Pointer {

/// The object of the topmost graphic that takes the pointer there.
Ref<SceneObject> Raycast(Vec2 screenPoint);
bool IsOverInterface();
/// Ends the press under way, without a click.
void Cancel();
/// While off, nothing gets pointer events.
void SetEnabled(bool enabled);
bool IsEnabled();

} // namespace Pointer
} // namespace Engine
