/*
 * Runs the dungeon hub's map: finding the anchor for an area, panning the map inside its viewport,
 * and animating the area markers. Drag, wheel, inertia and focus all move the content through a
 * clamped position, and LateUpdate clamps once more, so the map stays within the bounds whichever
 * of them moved it. A marker scales and drops its root on entry and exit, while selection bounces
 * and floats its visual root. Markers keep the rest values they first read, so OnCreate reads them
 * before any animation starts.
 */
#include "game/dungeons/screens/DungeonHubMap.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/audio/AudioManager.h"

namespace Pelanor::Dungeon::UI {

REGISTER(DungeonHubMap, m_AreaAnchors);
REGISTER(DungeonHubMapPan, m_Viewport, m_Content, m_InitialPosition, m_FocusOffset, m_InertiaDamping, m_SpringDuration);
REGISTER(DungeonHubMarker, m_Button, m_AreaText, m_NotSelectedState, m_SelectedState, m_Area);

// Returns null for an area that is not listed. If a number occurs twice the first entry wins,
// which is why Validate reports duplicates.
Ref<RectTransform> DungeonHubMap::GetAnchor(int areaNumber) const
{
    const auto found = std::ranges::find(m_AreaAnchors, areaNumber, &AreaAnchor::AreaNumber);
    return found == m_AreaAnchors.end() ? nullptr : found->Anchor;
}

void DungeonHubMap::Validate(Problems& problems) const
{
    std::vector<int> seen;
    for (const AreaAnchor& entry : m_AreaAnchors) {
        if (!entry.Anchor)
            problems.Error("Area {} has no anchor.", entry.AreaNumber);
        if (Contains(seen, entry.AreaNumber))
            problems.Error("Area {} is listed twice.", entry.AreaNumber);
        seen.push_back(entry.AreaNumber);
    }
}

// Converts a world point to the viewport's local space and drops the depth, so that positions on
// the map can be compared in two dimensions.
Vec2 DungeonHubMapPan::InViewport(Vec3 world) const { return Vec2(m_Viewport->InverseTransformPoint(world)); }

// Gives the range of anchored positions that keep the viewport covered, as a centre and
// half-sizes. It depends on the content's current corners, so it is worked out afresh for each
// clamp rather than stored.
DungeonHubMapPan::PositionBounds DungeonHubMapPan::GetPositionBounds()
{
    if (!m_Viewport || !m_Content)
        return {};
    // The extremes of all four corners, so that a turned map is still bounded by its whole outline.
    const std::array<Vec3, 4> world = m_Content->WorldCorners();
    for (size_t i = 0; i < world.size(); ++i)
        _contentCorners[i] = m_Viewport->InverseTransformPoint(world[i]);
    Vec2 min(_contentCorners[0]), max(_contentCorners[0]);
    for (const Vec3& corner : _contentCorners) {
        min = glm::min(min, Vec2(corner));
        max = glm::max(max, Vec2(corner));
    }
    const Rect r = m_Viewport->GetRect();
    const Vec2 p = m_Content->AnchoredPosition();
    // With a viewport from -500 to 500 and content from -800 to 800 at position 0, low is 500 -
    // 800 = -300 and high is -500 + 800 = 300.
    Vec2 low = r.Max() + p - max, high = r.Min() + p - min;
    // Content narrower than the viewport turns the range inside out: from -400 to 400 in the same
    // viewport, low is 100 and high is -100. Both then become the one position that centres the
    // content on that axis.
    for (int axis : {0, 1})
        if (low[axis] > high[axis])
            low[axis] = high[axis] = r.Min()[axis] + r.Size()[axis] / 2 + p[axis] - (max[axis] + min[axis]) / 2;
    return {(low + high) / 2.0f, (high - low) / 2.0f};
}

Vec2 DungeonHubMapPan::Clamped(Vec2 position)
{
    const PositionBounds bounds = GetPositionBounds();
    for (int axis : {0, 1}) {
        const float low = bounds.center[axis] - bounds.extents[axis], high = bounds.center[axis] + bounds.extents[axis];
        position[axis] = std::max(std::min(position[axis], high), low);
    }
    return position;
}

// Returns how far the content really moved, which is less than asked at an edge. OnDrag turns this
// into a velocity and Update uses it to notice the edge.
Vec2 DungeonHubMapPan::SetPosition(Vec2 position)
{
    const Vec2 before = m_Content->AnchoredPosition();
    m_Content->SetAnchoredPosition(Clamped(position));
    return m_Content->AnchoredPosition() - before;
}

// Fields left unset fall back to this object's own rectangle. Stop calls this, so whatever begins
// with Stop can rely on both being filled.
void DungeonHubMapPan::ResolveDefaults()
{
    if (!m_Viewport)
        m_Viewport = RectOf(this);
    if (!m_Content)
        m_Content = RectOf(this);
}

void DungeonHubMapPan::Stop()
{
    ResolveDefaults();
    _dragging = false;
    _velocity = Vec2(0);
    // Only the pan's own move: the hub's transitions scale the map too, and a drag must not leave it half-grown.
    _move.Kill();
}

void DungeonHubMapPan::ResetToHome(Vec2 position)
{
    Stop();
    if (m_Content)
        SetPosition(position);
}

// The limit is compared with a squared distance, so a gap of less than 0.1 units starts no tween.
void DungeonHubMapPan::SpringBack()
{
    if (!m_Content)
        return;
    const Vec2 now = m_Content->AnchoredPosition(), inside = Clamped(now);
    if (glm::dot(inside - now, inside - now) < 0.01f)
        return;
    _move.Kill();
    _move = Tween::AnchoredMove(m_Content, inside, m_SpringDuration).SetEase(Ease::OutCubic).Unscaled();
}

// Moves the map so that the marker lands in the viewport's centre, shifted by m_FocusOffset, or as
// near as the bounds allow. Both paths clamp: the tween's target explicitly, the direct move
// inside SetPosition.
void DungeonHubMapPan::FocusMarker(Ref<RectTransform> marker, bool animate)
{
    Stop();
    if (!m_Content || !m_Viewport || !marker)
        return;
    // Where it will be once a transition has brought the map back to its size.
    const Vec2 pivot = InViewport(m_Content->Position());
    // Undoes the content's scale around its pivot: with the pivot at 0 and the map at half size, a
    // marker seen at 50 will stand at 100. The lower limit avoids dividing by zero while a
    // transition has the map scaled down to nothing.
    const Vec2 at = pivot + (InViewport(marker->WorldCenter()) - pivot) / std::max(m_Content->LocalScale().x, 0.01f);
    const Vec2 target = m_Content->AnchoredPosition() + m_FocusOffset + InViewport(m_Viewport->WorldCenter()) - at;
    if (animate)
        _move = Tween::AnchoredMove(m_Content, Clamped(target), m_SpringDuration).SetEase(Ease::OutCubic).Unscaled();
    else
        SetPosition(target);
}

// Stop comes first because it clears the dragging flag, and because it fills in the viewport used
// below.
void DungeonHubMapPan::OnBeginDrag(const PointerEvent& event)
{
    Stop();
    if (!m_Content)
        return;
    _dragging = true;
    _dragStartPointer = m_Viewport->ScreenToLocal(event.position).value_or(Vec2(0));
    _dragStartPosition = m_Content->AnchoredPosition();
}

// The position is measured from the start of the drag rather than added up event by event, so the
// map follows the pointer again after being held at an edge. Velocity comes from the real movement
// and is therefore zero on an axis that is blocked.
void DungeonHubMapPan::OnDrag(const PointerEvent& event)
{
    if (const std::optional<Vec2> pointer = m_Viewport->ScreenToLocal(event.position); pointer && _dragging)
        _velocity =
            SetPosition(_dragStartPosition + *pointer - _dragStartPointer) / std::max(Time::UnscaledDelta(), 0.001f);
}

void DungeonHubMapPan::OnEndDrag(const PointerEvent&)
{
    _dragging = false;
    const float speed = glm::length(_velocity);
    // Caps the speed but keeps the direction: (4200, 5600) has length 7000 and becomes (2100,
    // 2800).
    if (speed > 3500)
        _velocity *= 3500 / speed;
    const Vec2 now = m_Content->AnchoredPosition();
    // Inside the bounds and fast enough, the velocity is kept and Update carries the glide on.
    // Otherwise the map stops here.
    if (Math::Approximately(Clamped(now), now) && speed >= 5)
        return;
    _velocity = Vec2(0);
    SpringBack();
}

void DungeonHubMapPan::OnWheel(const PointerEvent& event)
{
    if (!m_Content)
        return;
    SetPosition(m_Content->AnchoredPosition() + event.wheel * 35.f);
    SpringBack();
}

void DungeonHubMapPan::Update()
{
    if (_dragging || !m_Content || glm::dot(_velocity, _velocity) < 0.0001f)
        return;
    const float seconds = Time::UnscaledDelta();
    // The damping is a factor per sixtieth of a second. At 0.9, a frame of 1/30 s multiplies by
    // 0.9 squared, 0.81, the same as two frames of 1/60 s, so the glide does not depend on the
    // frame rate.
    _velocity *= std::pow(m_InertiaDamping, seconds * 60);
    const Vec2 asked = _velocity * seconds;
    const Vec2 moved = SetPosition(m_Content->AnchoredPosition() + asked);
    // A side of the bounds stops that axis only.
    for (int axis : {0, 1})
        if (!Math::Approximately(moved[axis], asked[axis]))
            _velocity[axis] = 0;
    if (glm::dot(_velocity, _velocity) < 0.0001f) {
        _velocity = Vec2(0);
        SpringBack();
    }
}

// Clamps whatever position the content has now, since tweens write it directly and a change of the
// map's scale moves the bounds themselves.
void DungeonHubMapPan::LateUpdate()
{
    if (m_Content)
        SetPosition(m_Content->AnchoredPosition());
}

void DungeonHubMarker::OnCreate()
{
    if (const Ref<Transform> looks = GetTransform()->Find("VisualState")) {
        // Only looks that were not assigned are searched for by name, so an assigned object takes
        // precedence.
        for (auto [look, name] : {std::pair(&m_NotSelectedState, "NotSelected"), {&m_SelectedState, "Selected"}})
            if (!*look)
                if (const Ref<Transform> found = looks->Find(name))
                    *look = found->GetSceneObject();
    }
    if (m_AreaText->Key())
        m_AreaText->SetText(m_AreaText->Key(), m_Area.AreaNumber);
    // Read here, before an entry or bounce can alter the marker, because the first values read are
    // the ones kept.
    CacheRests();
    _canvasGroup = GetSceneObject()->GetOrAddComponent<CanvasGroup>();
    _homeAlpha = _canvasGroup->Alpha();
    m_Button->OnClick.Subscribe(this, &DungeonHubMarker::OnClicked);
}

void DungeonHubMarker::OnDestroy()
{
    m_Button->OnClick.Unsubscribe(this, &DungeonHubMarker::OnClicked);
    _interactionSequence.Kill();
    _floatTween.Kill();
}

void DungeonHubMarker::OnClicked()
{
    AudioManager::ButtonClick();
    Clicked.Raise(this);
}

// Uses the parent of the selected look, or the marker's own rectangle if there is none. The answer
// is kept, so later changes to the hierarchy are not noticed.
Ref<RectTransform> DungeonHubMarker::VisualRoot() const
{
    if (_visualRoot)
        return _visualRoot;
    const Ref<Transform> parent = m_SelectedState ? m_SelectedState->GetTransform()->Parent() : nullptr;
    const Ref<RectTransform> rect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    _visualRoot = rect ? rect : RectOf(this);
    return _visualRoot;
}

// Deselecting without animation also returns the marker to its rest look, so a marker can be set
// up again in the middle of an animation.
void DungeonHubMarker::Setup(Ref<DungeonLevel> dungeon, DungeonHubState state)
{
    _dungeon = dungeon;
    _state = state;
    WriteAreaLabel();
    SetSelected(false, false);
}

void DungeonHubMarker::WriteAreaLabel()
{
    // A plain write would drop the label's key, and with it the player's language.
    if (m_AreaText->Key())
        m_AreaText->SetText(m_AreaText->Key(), m_Area.AreaNumber);
    else
        m_AreaText->SetText(Format::Composite("Area {0}", m_Area.AreaNumber));
}

// Swaps the two looks and picks the motion: a short dip when a selected marker is released, a
// small squash when it is selected again, and a larger four-step bounce of 0.52 s when it is newly
// selected. Without animation, releasing resets the marker and selecting only starts the float.
void DungeonHubMarker::SetSelected(bool selected, bool animate)
{
    const bool wasSelected = std::exchange(_isSelected, selected);
    if (m_NotSelectedState)
        m_NotSelectedState->SetActive(!selected);
    if (m_SelectedState)
        m_SelectedState->SetActive(selected);
    if (!selected) {
        StopFloat();
        if (wasSelected && animate)
            Bounce({{{0.88f, 0.88f, 0.88f}, 0.12f}, {{1, 1, 1}, 0.18f}});
        else
            StopAnimations(true);
        return;
    }
    // Float checks _isSelected, so the flag has to be set before this call.
    Float();
    if (animate && wasSelected)
        Bounce({{{1.12f, 0.92f, 1}, 0.112f}, {{1, 1, 1}, 0.208f}});
    else if (animate)
        Bounce(
            {{{1.24f, 1.16f, 1}, 0.156f}, {{0.94f, 1.02f, 1}, 0.13f}, {{1.04f, 1.04f, 1}, 0.12f}, {{1, 1, 1}, 0.114f}});
}

// The float's home exists only once the marker has floated; before that there is nothing to undo.
void DungeonHubMarker::StopFloat()
{
    _floatTween.Kill();
    if (_selectedHome)
        VisualRoot()->SetAnchoredPosition(*_selectedHome);
}

// value_or keeps a value that is already there, so calling this again in the middle of an
// animation does no harm. Only the first call has to find the marker at rest.
void DungeonHubMarker::CacheRests()
{
    const Ref<RectTransform> root = RectOf(this);
    const Ref<RectTransform> visual = VisualRoot();
    _rootHomeScale = _rootHomeScale.value_or(root->LocalScale());
    _rootHomePosition = _rootHomePosition.value_or(root->AnchoredPosition());
    _visualHomeScale = _visualHomeScale.value_or(visual->LocalScale());
}

// Plays the steps one after another, each as a multiple of the rest scale. The last step should be
// {1, 1, 1}, as in the callers here, or the visual stays deformed.
void DungeonHubMarker::Bounce(std::initializer_list<Step> steps)
{
    _interactionSequence.Kill();
    CacheRests();
    Sequence bounce = Sequence::Create(this).Unscaled();
    for (const Step& step : steps)
        bounce.Append(Tween::Scale(VisualRoot(), *_visualHomeScale * step.scale, step.seconds).SetEase(Ease::OutCubic));
    _interactionSequence = bounce;
}

void DungeonHubMarker::Float()
{
    if (!_isSelected)
        return;
    CacheRests();
    _selectedHome = _selectedHome.value_or(VisualRoot()->AnchoredPosition());
    _floatTween.Kill();
    // Starts again from the home, so restarting in mid-float does not shift the marker. It then
    // rises 9 units in 0.9 s and sinks back, over and over.
    VisualRoot()->SetAnchoredPosition(*_selectedHome);
    _floatTween = Tween::AnchoredMoveY(VisualRoot(), _selectedHome->y + 9, 0.9f)
                      .SetEase(Ease::InOutSine)
                      .SetLoops(-1, LoopType::Yoyo)
                      .Unscaled();
}

// Drops the marker in from 110 units above, growing from nothing: 10 below home, 4 above, then
// home, 0.52 s in all at normal speed. The canvas group must exist, so OnCreate has to have run.
void DungeonHubMarker::PlayEntry(float delay, float speed)
{
    // Besides stopping the old motion, this makes sure the rest values are filled, which the lines
    // below read without a check. The look is not reset because a starting pose is set right away.
    StopAnimations(false);
    const Ref<RectTransform> root = RectOf(this);
    const float home = _rootHomePosition->y;
    const Vec3 rest = *_rootHomeScale;
    root->SetLocalScale(Vec3(0));
    root->SetAnchoredPosition(*_rootHomePosition + Vec2(0, 110));
    _canvasGroup->SetAlpha(0);
    // The delay is part of the sequence, so the speed applies to it too: 0.4 s at speed 2 lasts
    // 0.2 s.
    Sequence entry = Sequence::Create(this).Unscaled().SetTimeScale(speed).AppendInterval(delay);
    bool first = true;
    for (const auto& [step, y] : {std::pair<Step, float>{{{1.08f, 0.92f, 1}, 0.312f}, -10},
                                  {{{0.98f, 1.03f, 1}, 0.114f}, 4},
                                  {{{1, 1, 1}, 0.094f}, 0}}) {
        entry.Append(Tween::Scale(root, rest * step.scale, step.seconds).SetEase(Ease::OutCubic))
            .Join(Tween::AnchoredMoveY(root, home + y, step.seconds).SetEase(Ease::OutCubic));
        // The marker fades in with its first step only.
        if (std::exchange(first, false))
            entry.Join(Tween::Fade(_canvasGroup, _homeAlpha, step.seconds).SetEase(Ease::OutCubic));
    }
    // The float waits until the marker has landed, and starts only if the marker is selected.
    _interactionSequence = entry.AppendCallback(this, [this] {
        _interactionSequence = Tween();
        Float();
    });
}

// Starts from the rest look, swells to 1.1 and then shrinks to nothing while fading. The marker
// stays hidden afterwards, until PlayEntry or a resetting StopAnimations brings it back.
void DungeonHubMarker::PlayExit(float delay, float speed)
{
    StopAnimations(true);
    _interactionSequence =
        Sequence::Create(this)
            .Unscaled()
            .SetTimeScale(speed)
            .AppendInterval(delay)
            .Append(Tween::Scale(GetTransform(), *_rootHomeScale * 1.1f, 0.078f).SetEase(Ease::InCubic))
            .Append(Tween::Scale(GetTransform(), 0, 0.182f).SetEase(Ease::InBack))
            .Join(Tween::Fade(_canvasGroup, 0, 0.182f).SetEase(Ease::InCubic));
}

void DungeonHubMarker::StopAnimations(bool resetLook)
{
    _interactionSequence.Kill();
    CacheRests();
    StopFloat();
    if (!resetLook)
        return;
    const Ref<RectTransform> root = RectOf(this);
    root->SetLocalScale(*_rootHomeScale);
    root->SetAnchoredPosition(*_rootHomePosition);
    // The group and its home alpha are read in OnCreate, so an earlier call leaves the alpha
    // alone.
    if (_canvasGroup)
        _canvasGroup->SetAlpha(_homeAlpha);
    VisualRoot()->SetLocalScale(*_visualHomeScale);
}

} // namespace Pelanor::Dungeon::UI
