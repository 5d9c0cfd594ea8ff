/*
 * Finds interface objects by path and works them with injected pointer input. Matches turns a path
 * into objects, VisibleArea and Shows judge what can be seen, and ReachFor raycasts for a point
 * where a press would land on the wanted object. Taps and drags take that point and go on through
 * the position-based methods of Driver. Points are looked up afresh because any frame may move or
 * cover an object; only the joystick's origin is kept between calls, for as long as the stick is
 * held.
 */
#include "tests/support/Driver.h"

#include "engine/core/Strings.h"
#include "engine/platform/Screen.h"
#include "engine/text/Markup.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Climbs from each object towards the root, using up the path's names from last to first;
// ancestors with other names are skipped. "Hub/Enter" therefore matches an Enter at any depth
// below a Hub, and the object stays only if every name was used.
std::vector<Ref<RectTransform>> Matches(std::string_view path)
{
    const std::vector<std::string> names = Strings::Split(path, '/');
    std::vector<Ref<RectTransform>> matches = FindComponents<RectTransform>();
    std::erase_if(matches, [&](const Ref<RectTransform>& rect) {
        // Without this test everything below the named object would match too, since its ancestors
        // contain the whole path.
        if (rect->Name() != names.back())
            return true;
        auto wanted = names.rbegin();
        for (Ref<Transform> step = rect; step && wanted != names.rend(); step = step->Parent())
            if (step->Name() == *wanted)
                ++wanted;
        return wanted != names.rend();
    });
    return matches;
}

/// What the screen's edges and the masks leave of it.
Rect VisibleArea(const RectTransform& rect)
{
    Rect area = rect.ScreenRect().Intersection(Rect::FromMinMax({}, Screen::Size()));
    for (const Ref<RectMask>& mask : rect.GetComponentsInParent<RectMask>()) {
        // An object whose own canvas sorts by itself is not cut by the masks above it.
        if (mask->IsEnabled() && !(rect.Attached.canvas && rect.Attached.canvas->HasOwnSortingOrder()))
            area = area.Intersection(mask->GetRectTransform().ScreenRect());
    }
    return area;
}

// Group and graphic opacity multiply: a graphic at 0.1 in a group at 0.05 comes to 0.005 and
// counts as faded out. One disabled canvas above it is enough to hide it.
bool Shows(const Ref<Graphic>& graphic)
{
    const std::vector<Ref<Canvas>> canvases = graphic->GetComponentsInParent<Canvas>();
    const Rect area = VisibleArea(graphic->GetRectTransform());
    return graphic->IsActiveAndEnabled() && !canvases.empty() &&
           std::ranges::all_of(canvases, [](const Ref<Canvas>& canvas) { return canvas->IsEnabled(); }) &&
           CanvasGroup::EffectOn(*graphic->GetTransform()).alpha * graphic->Alpha() > 0.01f && area.width > 0 &&
           area.height > 0;
}

/// Where to press it, or else why that cannot be done.
struct Reach {
    // Set only when a press would arrive; the obstacle has a meaning only while this is empty.
    std::optional<Vec2> point;
    std::string obstacle;
};

Reach ReachFor(const Ref<RectTransform>& rect)
{
    const Ref<Selectable> widget = rect->GetComponentInParent<Selectable>();
    if (widget && !(widget->IsEnabled() && widget->IsInteractable()))
        return {{}, "it is disabled"};
    const Rect area = VisibleArea(*rect);
    if (area.width <= 0 || area.height <= 0 || CanvasGroup::EffectOn(*rect).alpha <= 0.01f)
        return {{}, "it is out of sight"};

    // A backdrop's middle lies under its popup, so its edges are tried too.
    std::string obstacle;
    for (const Vec2& spot :
         {Vec2(0.5f), Vec2(0.5f, 0.1f), Vec2(0.5f, 0.9f), Vec2(0.1f, 0.5f), Vec2(0.9f, 0.5f), Vec2(0.02f)}) {
        // Spots are fractions of the visible part, not of the whole object: for an area of 200 by
        // 100 at (300, 400) the first try is (400, 450) and the last (304, 402).
        const Vec2 point = area.Min() + area.Size() * spot;
        const Ref<SceneObject> hit = Pointer::Raycast(point);
        const Ref<Selectable> taker = hit ? hit->GetComponentInParent<Selectable>() : nullptr;
        const bool inside = hit && hit->GetTransform()->IsChildOf(rect);
        // An object that is no widget itself counts as reached when the hit lies within it and no
        // disabled widget would take the press.
        const bool throughPart = inside && !rect->GetComponent<Selectable>() && (!taker || taker->IsInteractable());
        // The test for a widget keeps two nulls, no widget and no taker, from passing as a match.
        if ((widget && taker == widget) || throughPart)
            return {point, {}};
        // The first spot is the middle, so its obstacle is the one reported.
        if (obstacle.empty())
            obstacle = hit ? fmt::format("'{}' is in the way", hit->Path()) : "nothing there takes the pointer";
    }
    return {{}, obstacle};
}

Reach ReachFor(std::string_view path)
{
    if (!Pointer::IsEnabled())
        return {{}, "the pointer is switched off"};
    Reach reach{{}, "no active object has that path"};
    // The first reachable match wins; if none is, the obstacle of the last one tried remains.
    for (const Ref<RectTransform>& rect : Matches(path))
        if (reach = ReachFor(rect); reach.point)
            break;
    return reach;
}

} // namespace

bool Driver::Sees(std::string_view path) const
{
    return std::ranges::any_of(Matches(path), [](const Ref<RectTransform>& rect) {
        return std::ranges::any_of(rect->GetComponentsInChildren<Graphic>(), Shows);
    });
}

std::string Driver::Reads(std::string_view path) const
{
    for (const Ref<RectTransform>& rect : Matches(path)) {
        for (const Ref<Text>& label : rect->GetComponentsInChildren<Text>()) {
            if (!Shows(label))
                continue;
            std::string text;
            for (const Markup::Character& character : label->Parsed().characters)
                if (character.code != Markup::SpriteCode)
                    Strings::AppendUtf8(text, character.code);
            return Strings::Trim(text);
        }
    }
    ADD_FAILURE() << "No text shows at '" << path << "'";
    return {};
}

bool Driver::CanTap(std::string_view path) const { return ReachFor(path).point.has_value(); }

void Driver::Tap(std::string_view path, double patience)
{
    if (!StepUntil([&] { return CanTap(path); }, patience))
        FAIL() << "Cannot tap '" << path << "': " << ReachFor(path).obstacle;
    // No frame has run since the condition held, so the second lookup finds a point again.
    TapAt(*ReachFor(path).point);
}

std::string Driver::Obstacle(std::string_view path) const
{
    const Reach reach = ReachFor(path);
    return reach.point ? "" : reach.obstacle;
}

bool Driver::CanTap(const Ref<RectTransform>& rect) const
{
    return rect && Pointer::IsEnabled() && ReachFor(rect).point.has_value();
}

void Driver::Tap(const Ref<RectTransform>& rect, double patience)
{
    if (!rect)
        FAIL() << "There is nothing to tap";
    if (!StepUntil([&] { return CanTap(rect); }, patience))
        FAIL() << "Cannot tap '" << rect->Path() << "': " << ReachFor(rect).obstacle;
    TapAt(*ReachFor(rect).point);
}

void Driver::Drag(std::string_view path, Vec2 offset, double seconds)
{
    const Reach reach = ReachFor(path);
    if (!reach.point)
        FAIL() << "Cannot drag '" << path << "': " << reach.obstacle;
    // The offset is in canvas units and the pointer works in pixels: at a scale of 2, an offset of
    // 100 becomes 200 pixels. A reachable point has had a hit, so the raycast finds an object.
    const float scale = RectOf(Pointer::Raycast(*reach.point))->GetCanvas()->ScaleFactor();
    Drag(*reach.point, *reach.point + offset * scale, seconds);
}

void Driver::ScrollTo(std::string_view path)
{
    const std::vector<Ref<RectTransform>> matches = Matches(path);
    if (matches.empty())
        FAIL() << "No active object has the path '" << path << "'";
    const Ref<RectTransform> target = matches.front();
    const std::vector<Ref<ScrollView>> views = target->GetComponentsInParent<ScrollView>();
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        // One or zero for each axis, so that distance along an axis the view does not scroll is
        // ignored.
        const Vec2 axes((*view)->Horizontal, (*view)->Vertical);
        // The limit ends the search when swiping no longer brings the target closer; the check at
        // the end then reports it.
        for (int swipes = 0; swipes < 100; ++swipes) {
            const Rect window = VisibleArea(*(*view)->Viewport());
            const Vec2 way = (window.Center() - target->ScreenCenter()) * axes;
            if (window.Contains(window.Center() - way))
                break;
            PressAt(window.Center());
            // At most 45% of the window from its centre, so the finger stays inside. In a window
            // 400 high, a target 500 away takes two swipes of 180 if the content follows the
            // finger: 320 is still outside, 140 is within the 200 to the edge.
            const Vec2 swipe = glm::clamp(way, window.Size() * -0.45f, window.Size() * 0.45f);
            for (int frame = 1; frame <= 10; ++frame)
                MoveTo(window.Center() + swipe * (frame / 10.0f));
            // Resting the finger leaves no glide.
            Advance(0.4);
            Release();
        }
    }
    EXPECT_TRUE(Sees(path)) << "Scrolling does not bring '" << path << "' into view";
}

void Driver::Steer(Vec2 direction, double seconds)
{
    if (!HoldStick(direction))
        FAIL() << "No touch reaches the joystick";
    Advance(seconds);
    Release();
}

bool Driver::HoldStick(Vec2 direction)
{
    const Ref<FloatingJoystick> joystick = FindComponent<FloatingJoystick>();
    if (!joystick || !joystick->IsHeld()) {
        // A finger already down elsewhere must be lifted before it can press the joystick.
        if (Input::PointerHeld())
            Release();
        const std::optional<Vec2> spot = joystick ? joystick->FreeSpot() : std::nullopt;
        if (!spot) {
            // A frame runs even on failure, so a caller that keeps trying still moves time on.
            Step();
            return false;
        }
        m_StickOrigin = *spot;
        PressAt(m_StickOrigin);
    }
    // Directions longer than 1 mean full tilt: (3, 4) becomes (0.6, 0.8), which at a radius of 50
    // pixels is (30, 40) from the origin.
    MoveTo(m_StickOrigin + (joystick ? Math::ClampLength(direction, 1) * joystick->ScreenRadius() : Vec2(0)));
    return true;
}
