/*
 * Turns the state of the one pointer into hover, press, click, drag and wheel events for interface
 * objects. On each run of the input system the tracker picks the object under the pointer,
 * `Bubble` climbs from there to the nearest object with a willing handler, and `Send` calls the
 * handlers on it. Picking tries the overlay first and then the cameras from last to first. What a
 * press finds stays in the tracker until the release, and `Pointer::Cancel` and
 * `Pointer::SetEnabled` act on that same state.
 */
#include "engine/ui/Pointer.h"

#include "engine/core/Loop.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ImmediateGui.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasContents.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"

namespace Engine {
namespace {

/// In canvas units.
constexpr float DragThreshold = 20;

template<class Handler>
std::vector<Ref<Handler>> HandlersOn(const Ref<SceneObject>& object)
{
    // The list is complete before a handler runs, so one that adds or removes components does not
    // disturb the walk. A null object gives an empty list, so a `Send` to nobody does nothing.
    std::vector<Ref<Handler>> handlers;
    if (object)
        for (const std::unique_ptr<Component>& component : object->Components())
            if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsActiveAndEnabled())
                handlers.push_back(handler);
    return handlers;
}

Ref<SceneObject> Above(const Ref<SceneObject>& object)
{
    const Ref<Transform> parent = object->GetTransform()->Parent();
    return parent ? parent->GetSceneObject() : nullptr;
}

/// The first object from there upwards with a handler that `accepts`.
template<class Handler, class Test>
Ref<SceneObject> Bubble(Ref<SceneObject> object, Test accepts)
{
    // Walks the components in place: every pick runs this, and a test only reads.
    for (; object; object = Above(object))
        for (const std::unique_ptr<Component>& component : object->Components())
            if (auto* handler = dynamic_cast<Handler*>(component.get());
                handler && component->IsActiveAndEnabled() && accepts(Ref<Handler>(handler)))
                return object;
    return nullptr;
}

template<class Handler>
Ref<SceneObject> Bubble(Ref<SceneObject> object)
{
    return Bubble<Handler>(object, [](const Ref<Handler>&) { return true; });
}

// Takes the object and the event by value: callers pass the tracker's own members, and a handler
// that calls `Pointer::Cancel` changes those while the loop still runs.
template<class Handler>
void Send(Ref<SceneObject> object, void (Handler::*method)(const PointerEvent&), PointerEvent event)
{
    for (const Ref<Handler>& handler : HandlersOn<Handler>(object))
        Loop::Guarded(handler.GetObject(), [&] { ((*handler).*method)(event); });
}

bool Hits(const CanvasContents::Item& item, const Ray& ray, Vec2 screenPoint)
{
    const auto within = [&](const RectTransform& rect, const Rect& area) {
        const std::optional<Vec2> local = rect.RayToLocal(ray);
        return local && area.Contains(*local);
    };
    if (!item.graphic->RaycastTarget || !item.effect.blocksRaycasts || !item.canvas->ReceivesInput ||
        !within(*item.rect, item.graphic->RaycastPadding.Shrink(item.rect->GetRect())))
        return false;
    // The point must lie within every mask on the way outwards. The ray is solved again for each,
    // as a mask's area is in its own space.
    for (const CanvasContents::MaskLink* link = item.mask; link; link = link->outer)
        if (!within(*link->rect, link->rect->Attached.mask->Area()))
            return false;
    // Searches for an objection: the test accepts a filter that says no, so finding an object
    // means a miss.
    return !Bubble<IRaycastFilter>(item.rect->GetSceneObject(), [&](const Ref<IRaycastFilter>& filter) {
        return !filter->IsRaycastLocationValid(screenPoint, item.canvas->GetCamera());
    });
}

Ref<SceneObject> PickIn(const CanvasContents& contents, const Ray& ray, Vec2 screenPoint)
{
    // Later layers and items lie on top, so both lists are read from the back and the first hit
    // wins. A root that takes no input rules out its whole layer.
    for (auto layer = contents.Layers().rbegin(); layer != contents.Layers().rend(); ++layer)
        for (auto item = layer->items.rbegin(); layer->root->ReceivesInput && item != layer->items.rend(); ++item)
            if (Hits(*item, ray, screenPoint))
                return item->rect->GetSceneObject();
    return nullptr;
}

Ref<SceneObject> Pick(const Camera* camera, Vec2 screenPoint)
{
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Canvas::OverlayRay(screenPoint);
    // Several features pick every frame, so the storage is kept; a pick inside a pick has its own.
    static CanvasContents kept(nullptr);
    // Set while `kept` is being walked. A raycast filter runs within that walk and may itself call
    // `Pointer::Raycast`; another `Rebuild` would then replace the lists under the loop.
    static bool isPicking = false;
    if (isPicking)
        return PickIn(CanvasContents(camera), ray, screenPoint);
    isPicking = true;
    kept.Rebuild(camera);
    const Ref<SceneObject> picked = PickIn(kept, ray, screenPoint);
    isPicking = false;
    return picked;
}

/// What lies under a screen point. A joystick covers the whole screen, yet buttons that stand in the world must stay
/// within reach: one of them is picked over it, and `joystick` gets the joystick it was picked over.
Ref<SceneObject> RaycastOver(Vec2 screenPoint, Ref<SceneObject>* joystick)
{
    const Ref<SceneObject> hit = Pick(nullptr, screenPoint);
    if (hit && !hit->GetComponent<FloatingJoystick>())
        return hit;
    const std::vector<Ref<Camera>> cameras = Camera::AllEnabled();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        const Ref<SceneObject> behind = (*camera)->TargetTexture ? nullptr : Pick(camera->Get(), screenPoint);
        // With nothing hit on the overlay, whatever is behind counts. Over a joystick it needs a
        // click handler on or above it, or the joystick keeps the touch.
        if (behind && (!hit || behind->GetComponentInParent<IPointerClickHandler>())) {
            if (joystick)
                *joystick = hit;
            return behind;
        }
    }
    return hit;
}

/// Follows the one pointer from its press to its release.
class PointerTracker {
public:
    void Update()
    {
        const Vec2 position = Input::PointerPosition();
        // A new touch can land far from the last one, so the frame of a press has no delta and the
        // jump does not count as movement. The position is followed even while disabled, so
        // enabling brings no jump either.
        m_Event.delta = Input::PointerPressed() ? Vec2(0) : position - m_Event.position;
        m_Event.position = position;
        m_Event.wheel = Input::Wheel();
        const bool moved = m_Event.delta != Vec2(0);
        // Worked out before `Press` sets `m_Down`: a tap that begins and ends within one frame
        // gets its release in the next `Update`.
        const bool released = m_Down && !Input::PointerHeld();
        if (!enabled || !(moved || released || Input::PointerPressed() || m_Event.wheel != Vec2(0)))
            return;

        Ref<SceneObject> joystick;
        m_Event.target = ImmediateGui::CoversPointer() ? nullptr : RaycastOver(position, &joystick);
        Hover(m_Event.target);
        if (Input::PointerPressed())
            Press(joystick);
        else if (m_Down && moved)
            Move();
        // Comes after `Move`, so the last stretch of a drag reaches `OnDrag` before `OnEndDrag`.
        if (released)
            Release(true);
        if (m_Event.wheel != Vec2(0)) {
            const auto accepts = [&](const Ref<IWheelHandler>& handler) { return handler->AcceptsWheel(m_Event); };
            Send(Bubble<IWheelHandler>(m_Event.target, accepts), &IWheelHandler::OnWheel, m_Event);
        }
    }

    // State is cleared before the handlers it concerns are called, so one that calls
    // `Pointer::Cancel` from here causes no second up or end.
    void Release(bool mayClick)
    {
        m_Down = false;
        m_Steers = nullptr;
        const Ref<SceneObject> clicked = std::exchange(m_Clicked, nullptr);
        // Compares the objects that handle clicks, not those that were hit: a press on a button's
        // icon and a release on its label still click. After a drag `clicked` is null, and `Send`
        // then finds no handler.
        mayClick = mayClick && clicked == Bubble<IPointerClickHandler>(m_Event.target);
        Send(std::exchange(m_Pressed, nullptr), &IPointerPressHandler::OnPointerUp, m_Event);
        if (mayClick)
            Send(clicked, &IPointerClickHandler::OnPointerClick, m_Event);
        if (std::exchange(m_Event.dragging, false))
            Send(m_Dragged, &IDragHandler::OnEndDrag, m_Event);
    }

    bool enabled = true;

private:
    void Hover(Ref<SceneObject> target)
    {
        std::vector<Ref<SceneObject>> chain;
        for (; target; target = Above(target))
            chain.push_back(target);
        const std::vector<Ref<SceneObject>> before = std::exchange(m_Hovered, chain);
        // Objects in both chains hear nothing: from an icon to a label in the same button, the
        // icon gets an exit, then the label an enter, and the button neither.
        for (const Ref<SceneObject>& object : before)
            if (std::ranges::count(chain, object) == 0)
                Send(object, &IPointerHoverHandler::OnPointerExit, m_Event);
        for (const Ref<SceneObject>& object : chain)
            if (std::ranges::count(before, object) == 0)
                Send(object, &IPointerHoverHandler::OnPointerEnter, m_Event);
    }

    void Press(Ref<SceneObject> joystick)
    {
        m_Down = true;
        m_Steers = joystick;
        m_Event.pressPosition = m_Event.position;
        m_Event.pressTarget = m_Event.target;
        m_Pressed = Bubble<IPointerPressHandler>(m_Event.target);
        m_Clicked = Bubble<IPointerClickHandler>(m_Event.target);

        const Ref<Selectable> widget = m_Pressed ? m_Pressed->GetComponent<Selectable>() : nullptr;
        Selectable::Select(widget && widget->IsInteractable() ? widget : nullptr);
        // The whole chain hears of it, since `TryBeginDrag` decides later which object gets the
        // drag.
        for (Ref<SceneObject> object = m_Event.target; object; object = Above(object))
            Send(object, &IDragHandler::OnDragPossible, m_Event);
        Send(m_Pressed, &IPointerPressHandler::OnPointerDown, m_Event);
    }

    void Move()
    {
        if (!m_Event.dragging)
            TryBeginDrag();
        if (m_Event.dragging)
            Send(m_Dragged, &IDragHandler::OnDrag, m_Event);
    }

    void TryBeginDrag()
    {
        const auto accepts = [&](const Ref<IDragHandler>& handler) { return handler->AcceptsDrag(m_Event); };
        // Asked again on each move until a drag starts, as the answer may depend on the movement
        // so far. The search begins at the object pressed, wherever the pointer is now.
        m_Dragged = Bubble<IDragHandler>(m_Event.pressTarget, accepts);
        // The smaller scale turns the threshold into pixels: on a screen twice as wide and three
        // times as high as the reference it is 20 * 2 = 40.
        const Vec2 scale = Screen::Size() / Canvas::ReferenceSize;
        const bool far =
            Math::Distance(m_Event.position, m_Event.pressPosition) >= DragThreshold * std::min(scale.x, scale.y);
        if (!m_Dragged && m_Steers && far)
            return Steer();
        if (!m_Dragged || !(far || HandlersOn<IDragHandler>(m_Dragged).front()->DragsAtOnce()))
            return;

        m_Event.dragging = true;
        m_Clicked = nullptr;
        // When another object takes the drag, as a list may from a button inside it, the pressed
        // one gets its up now. If both are the same object, it stays pressed until the release.
        if (m_Pressed != m_Dragged)
            Send(std::exchange(m_Pressed, nullptr), &IPointerPressHandler::OnPointerUp, m_Event);
        Send(m_Dragged, &IDragHandler::OnBeginDrag, m_Event);
    }

    /// A thumb that came down on a button of the world and moves on steers, as it would beside the button: the
    /// button lets go without a click, and the joystick takes the touch from where it came down.
    void Steer()
    {
        m_Clicked = nullptr;
        Send(std::exchange(m_Pressed, m_Steers), &IPointerPressHandler::OnPointerUp, m_Event);
        // Just this copy goes back to the press position; `OnBeginDrag` below carries the present
        // one, so the joystick can tell how far the thumb has moved.
        PointerEvent down = m_Event;
        down.position = m_Event.pressPosition;
        Send(m_Pressed, &IPointerPressHandler::OnPointerDown, down);
        m_Dragged = std::exchange(m_Steers, nullptr);
        m_Event.dragging = true;
        Send(m_Dragged, &IDragHandler::OnBeginDrag, m_Event);
    }

    PointerEvent m_Event;
    bool m_Down = false;
    // `m_Pressed` is still owed an `OnPointerUp`, and `m_Clicked` may still get a click.
    // `m_Dragged` has a drag under way only while `m_Event.dragging` is set.
    Ref<SceneObject> m_Pressed, m_Clicked, m_Dragged;
    /// The joystick under a button of the world that was pressed.
    Ref<SceneObject> m_Steers;
    std::vector<Ref<SceneObject>> m_Hovered;
} s_Tracker;

void SendPointerEvents() { s_Tracker.Update(); }

} // namespace

LOOP_SYSTEM(Input, SendPointerEvents);

Ref<SceneObject> Pointer::Raycast(Vec2 screenPoint) { return RaycastOver(screenPoint, nullptr); }

bool Pointer::IsOverInterface() { return static_cast<bool>(Raycast(Input::PointerPosition())); }

void Pointer::Cancel() { s_Tracker.Release(false); }

void Pointer::SetEnabled(bool enabled)
{
    s_Tracker.enabled = enabled;
    // While off, `Update` returns before it handles a release, so a press under way has to end
    // here.
    if (!enabled)
        Cancel();
}

bool Pointer::IsEnabled() { return s_Tracker.enabled; }

} // namespace Engine
