/*
 * Plays a burst of pooled icons that then fly to a target. `Play` starts `PlayRoutine`, which has
 * `Calc_PlayInfos` pick free icons and `Place` set them up, runs one `Burst` per icon, waits for
 * the slowest, and then runs one `FlyIn` per icon. The used flag ties these together: `Place` sets
 * it, and `CurrencyParticle::Init` clears it on landing or on `HideAllParticle`. `Init` has to run
 * before `Play`, since it makes the helper rect that turns world positions into anchored ones.
 */
#include "sdk/ui/currency/CurrencyEffector.h"

#include "engine/content/Register.h"
#include "engine/core/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "sdk/util/CoroutineUtil.h"
#include "sdk/util/MathUtil.h"

namespace Orvanta::UI {

REGISTER(CurrencyParticle, _rectTransform, _icon, _group);
REGISTER(CurrencyEffector, _autoInitOnStart, _particleCount, _autoGenerate, _autoGenerateCount, _autoGenerateMaxCount,
         _particleOrigin, _particleList, _spread_MinDistance, _spread_MaxDistance, _spread_MinTimeLength,
         _spread_MaxTimeLength, _spread_StartScale, _spread_EndScale, _spread_FinishWaitTime, _spread_MoveCurve,
         _spread_ScaleCurve, _spread_CenterPoint, _absorb_MinTimeLength, _absorb_MaxTimeLength, _absorb_EndScale,
         _absorb_MoveCurve, _absorb_ScaleCurve, _absorb_CenterPoint, _onAbsorbPartial, Init, HideAllParticle);

// --- CurrencyParticle ---

void CurrencyParticle::Init()
{
    SetAnchoredPosition({100000, 0});
    SetLocalScale(Vec3(1));
    SetAlpha(0);
    // Clearing the flag returns the icon to the pool and also tells a `Burst` or `FlyIn` still
    // holding it to stop.
    _isUsed = false;
}

Vec2 CurrencyParticle::AnchoredPosition() const
{
    return _rectTransform ? _rectTransform->AnchoredPosition() : Vec2(0);
}
void CurrencyParticle::SetAnchoredPosition(Vec2 position)
{
    if (_rectTransform)
        _rectTransform->SetAnchoredPosition(position);
}
Vec2 CurrencyParticle::SizeDelta() const { return _rectTransform ? _rectTransform->SizeDelta() : Vec2(0); }
void CurrencyParticle::SetSizeDelta(Vec2 size)
{
    if (_rectTransform)
        _rectTransform->SetSizeDelta(size);
}
Vec3 CurrencyParticle::LocalScale() const { return _rectTransform ? _rectTransform->LocalScale() : Vec3(0); }
void CurrencyParticle::SetLocalScale(Vec3 scale)
{
    if (_rectTransform)
        _rectTransform->SetLocalScale(scale);
}
Ref<Sprite> CurrencyParticle::IconSprite() const { return _icon ? _icon->GetSprite() : nullptr; }
void CurrencyParticle::SetIconSprite(Ref<Sprite> sprite)
{
    if (_icon)
        _icon->SetSprite(sprite);
}
float CurrencyParticle::Alpha() const { return _group ? Math::Clamp01(_group->Alpha()) : 0; }
void CurrencyParticle::SetAlpha(float alpha)
{
    if (_group)
        _group->SetAlpha(alpha);
}

// --- CurrencyEffector ---

void CurrencyEffector::Start()
{
    if (_autoInitOnStart)
        Init();
}

void CurrencyEffector::OnDisable()
{
    // From here until the next enable, `Play` starts nothing and answers its callbacks at once.
    _isActivated = false;
    HideAllParticle();
}

void CurrencyEffector::Init()
{
    // An inactive child used only for measuring. With anchors and pivot in the middle, its
    // anchored position is the offset from the centre of this rect, which
    // `Calc_WorldToAnchoredPos` reads.
    const Ref<SceneObject> support = SceneObject::Create<RectTransform>("CalcSupport", GetTransform());
    _calcSupportRTF = RectOf(support.Get());
    _calcSupportRTF->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    _calcSupportRTF->SetPivot(Vec2(0.5f));
    _calcSupportRTF->SetLocalRotation({1, 0, 0, 0});
    _calcSupportRTF->SetLocalScale(1);
    support->SetActive(false);

    // The helper is made before this return, so an effector that has only ready-made icons and no
    // template can still convert positions.
    if (!_particleOrigin)
        return;
    // Empty slots go first so that the count below is of real icons. With 20 listed and
    // `_particleCount` at 100, 80 are cloned.
    std::erase_if(_particleList, [](const Ref<CurrencyParticle>& icon) { return !icon; });
    _particleList.reserve(_particleCount);
    // Each `Grow` adds one icon here. Without the template check above it would add none, and this
    // loop would not end.
    while (Count(_particleList) < _particleCount)
        Grow();
}

Ref<CurrencyParticle> CurrencyEffector::Grow()
{
    // Growth without a template would clone nothing.
    if (!_particleOrigin)
        return nullptr;
    const Ref<CurrencyParticle> icon = Instantiate(Ref<CurrencyParticle>(_particleOrigin.Get()), GetTransform());
    // A template kept inactive in the screen still gives icons that show.
    icon->SetObjectActive(true);
    icon->Init();
    _particleList.push_back(icon);
    return icon;
}

int CurrencyEffector::UsedCount() const
{
    return static_cast<int>(std::ranges::count_if(_particleList, [](auto& icon) { return icon && icon->IsUsed(); }));
}

void CurrencyEffector::Play(int count, OnPlayAbsorb onPlayAbsorb, Ref<Transform> spreadPoint)
{
    // A null sprite means that the icons keep the sprite and size they already have; see `Place`.
    Play(nullptr, Vec2(0), count, onPlayAbsorb, {}, spreadPoint);
}

void CurrencyEffector::Play(int count, OnPlayAbsorb onPlayAbsorb, Action onFinishAbsorb, Ref<Transform> spreadPoint)
{
    Play(nullptr, Vec2(0), count, onPlayAbsorb, onFinishAbsorb, spreadPoint);
}

void CurrencyEffector::Play(Ref<Sprite> iconSprite, Vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
                            Ref<Transform> spreadPoint)
{
    Play(iconSprite, iconSize, count, onPlayAbsorb, {}, spreadPoint);
}

void CurrencyEffector::Play(Ref<Sprite> iconSprite, Vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
                            Action onFinishAbsorb, Ref<Transform> spreadPoint)
{
    // The callbacks still run, with zero times, so that a caller waiting for the fly-in, as the
    // currency counters do, is not left waiting.
    if (!_isActivated || count <= 0) {
        if (onPlayAbsorb)
            onPlayAbsorb(0, 0);
        if (onFinishAbsorb)
            onFinishAbsorb();
        return;
    }
    // Moved before the routine starts, because `PlayRoutine` reads the spread point for its
    // layout. A null `spreadPoint` leaves it where it was.
    if (spreadPoint)
        SetSpreadPoint_FromUI(spreadPoint->Position());
    StartRoutine(PlayRoutine(iconSprite, iconSize, count, onPlayAbsorb, onFinishAbsorb));
}

Routine CurrencyEffector::PlayRoutine(Ref<Sprite> iconSprite, Vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
                                      Action onFinishAbsorb)
{
    if (!_rtf)
        _rtf = RectOf(this);
    // Brings the rect to zero size: a delta of 40 on anchors spanning 100 gives a size of 140, and
    // 40 - 140 = -100 cancels the span. The children's anchors then all fall on one point, so a
    // position measured with the centred helper also holds for icons with other anchors.
    if (_rtf)
        _rtf->SetSizeDelta(_rtf->SizeDelta() - _rtf->Size());
    const Vec2 centre = Calc_WorldToAnchoredPos(_spread_CenterPoint);
    const Vec2 absorb = Calc_WorldToAnchoredPos(_absorb_CenterPoint);
    const double start = Time::Exact(TimeMode::Scaled);
    const Layout layout = Calc_PlayInfos(iconSprite, iconSize, count, centre, absorb);
    for (const SpreadInfo& info : layout.infos)
        StartRoutine(Burst(info));
    // No icon was free and none could be added. This has to return before the wait below, because
    // `longestSpread` still holds its lowest-float start value.
    if (layout.infos.empty()) {
        if (onPlayAbsorb)
            onPlayAbsorb(0, 0);
        if (onFinishAbsorb)
            onFinishAbsorb();
        co_return;
    }

    // Counted from the time taken before the layout, on the scaled clock, so a pause of game time
    // also holds the icons.
    const double burstEnd = start + layout.longestSpread;
    co_await Until([burstEnd] { return Time::Exact(TimeMode::Scaled) >= burstEnd; });
    if (_spread_FinishWaitTime > 0)
        co_await CoroutineUtil::WaitForSeconds(_spread_FinishWaitTime);

    float shortest = std::numeric_limits<float>::max(), longest = std::numeric_limits<float>::lowest();
    for (const SpreadInfo& info : layout.infos) {
        // The flight time depends on how far the icon's burst end lies from the absorb point,
        // relative to the nearest and farthest icon of this play.
        const float duration = MathUtil::Lerp_Percent_Between_A_and_B(layout.nearest, layout.farthest, info.AbsorbDist,
                                                                      _absorb_MinTimeLength, _absorb_MaxTimeLength);
        shortest = std::min(shortest, duration);
        longest = std::max(longest, duration);
        StartRoutine(FlyIn(info.Partial, duration, info.AbosrbEndPoint));
    }
    // The flights have already been started, so the times passed count from now. The currency
    // counters use them to begin with the first landing and end with the last.
    if (onPlayAbsorb)
        onPlayAbsorb(shortest, longest);
    // Waits for the configured maximum, not for `longest`, so the finish callback's timing does
    // not depend on the layout.
    if (_absorb_MaxTimeLength > 0)
        co_await CoroutineUtil::WaitForSeconds(_absorb_MaxTimeLength);
    if (onFinishAbsorb)
        onFinishAbsorb();
}

// Takes free icons from the pool first and clones more only for what is left. When the pool is at
// its maximum the rest of `count` is dropped, so the layout can hold fewer icons than were asked
// for.
CurrencyEffector::Layout CurrencyEffector::Calc_PlayInfos(Ref<Sprite> iconSprite, Vec2 iconSize, int count, Vec2 centre,
                                                          Vec2 absorb)
{
    Layout layout;
    // Degrees by range, radians in use: the burst has always started at a random turn.
    float angle = Random::Range(0.0f, 360.0f);
    int remaining = count;
    const int size = Count(_particleList);
    int index = _lastUsedPartialIndex;
    // One lap at most, starting after the slot used last, so that reuse moves round the pool. With
    // 5 slots and a last index of 3 the order is 4, 0, 1, 2, 3. Slots in use cost budget but place
    // nothing.
    for (int budget = size; budget > 0 && remaining > 0; --budget) {
        index = index + 1 >= size ? 0 : index + 1;
        const Ref<CurrencyParticle>& icon = _particleList[index];
        if (icon && !icon->IsUsed()) {
            Place(layout, icon, angle, centre, absorb, iconSprite, iconSize);
            --remaining;
        }
    }
    if (size > 0)
        _lastUsedPartialIndex = index;

    if (remaining > 0 && _autoGenerate && _particleOrigin && size < _autoGenerateMaxCount) {
        // Rounds the shortfall up to whole batches: 70 missing with batches of 50 gives (70 + 49)
        // / 50 * 50 = 100. The next step caps it, so a pool of 250 with a maximum of 300 grows by
        // 50 only. A batch size of zero or less grows nothing and avoids the division.
        int grow = _autoGenerateCount <= 0
                       ? 0
                       : (remaining + _autoGenerateCount - 1) / _autoGenerateCount * _autoGenerateCount;
        grow = std::min(grow, _autoGenerateMaxCount - size);
        const int first = Count(_particleList);
        for (int i = 0; i < grow; ++i)
            Grow();
        // Goes through all the new icons even when enough are placed, which leaves the last index
        // at the end of the pool, so the next lap starts at slot 0.
        for (int i = first; i < Count(_particleList); ++i) {
            _lastUsedPartialIndex = i;
            if (remaining > 0 && _particleList[i] && !_particleList[i]->IsUsed()) {
                Place(layout, _particleList[i], angle, centre, absorb, iconSprite, iconSize);
                --remaining;
            }
        }
    }
    return layout;
}

void CurrencyEffector::Place(Layout& layout, const Ref<CurrencyParticle>& icon, float& angle, Vec2 centre, Vec2 absorb,
                             Ref<Sprite> iconSprite, Vec2 iconSize)
{
    // Each icon turns 18 to 40.5 degrees on from the one before, so a full circle takes about 9 to
    // 20 icons. `angle` is a reference and carries over to the next call.
    angle += Random::Range(0.31415927f, 0.70685834f);
    const float distance = Random::Range(_spread_MinDistance, _spread_MaxDistance);
    const Vec2 end = centre + distance * Vec2(std::cos(angle), std::sin(angle));
    const float duration = MathUtil::Lerp_Percent_Between_A_and_B(_spread_MinDistance, _spread_MaxDistance, distance,
                                                                  _spread_MinTimeLength, _spread_MaxTimeLength);
    layout.longestSpread = std::max(layout.longestSpread, duration);
    const float absorbDistance = Math::Length(end - absorb);
    layout.nearest = std::min(layout.nearest, absorbDistance);
    layout.farthest = std::max(layout.farthest, absorbDistance);
    // Sprite and size change together or not at all. Without a sprite a pooled icon keeps the look
    // of the last play that set one.
    if (iconSprite) {
        icon->SetIconSprite(iconSprite);
        icon->SetSizeDelta(iconSize);
    }
    icon->SetAnchoredPosition(centre);
    icon->SetLocalScale(Vec3(0));
    icon->SetAlpha(0);
    // Marked at once so that neither this layout nor an overlapping play takes the icon again.
    icon->SetUsed(true);
    // The absorb point is stored with each icon, so moving it later does not redirect icons that
    // are already out.
    layout.infos.push_back({icon, end, duration, absorbDistance, absorb});
}

// Moves one icon from the centre to its burst end. With a length of zero the loop is skipped: the
// icon shows at the centre, and `FlyIn` starts from there.
Routine CurrencyEffector::Burst(SpreadInfo info)
{
    const Ref<CurrencyParticle> icon = info.Partial;
    const Vec2 start = icon->AnchoredPosition();
    icon->SetLocalScale(Vec3(_spread_StartScale));
    icon->SetAlpha(1);
    float elapsed = 0;
    while (elapsed < info.SpraedTimeLength) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // The icon may have been destroyed or freed during the wait, so this is tested again after
        // every frame.
        if (!icon || !icon->IsUsed())
            co_return;
        const float t = elapsed / info.SpraedTimeLength;
        // `t` can pass 1 on the last frame. The curve's result is clamped, so the icon does not go
        // beyond its end point, and a curve that overshoots is cut off.
        icon->SetAnchoredPosition(start + (info.SpreadEndPoint - start) * Math::Clamp01(_spread_MoveCurve.Evaluate(t)));
        icon->SetLocalScale(Vec3(_spread_StartScale + (_spread_EndScale - _spread_StartScale) *
                                                          Math::Clamp01(_spread_ScaleCurve.Evaluate(t))));
    }
}

// Starts from wherever the burst left the icon and scales from `_spread_EndScale`, so the two
// phases join without a jump. A duration of zero lands at once.
Routine CurrencyEffector::FlyIn(Ref<CurrencyParticle> icon, float duration, Vec2 end)
{
    const Vec2 start = icon->AnchoredPosition();
    float elapsed = 0;
    while (elapsed < duration) {
        co_await NextFrame();
        elapsed += Time::Delta();
        if (!icon || !icon->IsUsed())
            co_return;
        const float t = elapsed / duration;
        icon->SetAnchoredPosition(start + (end - start) * Math::Clamp01(_absorb_MoveCurve.Evaluate(t)));
        icon->SetLocalScale(Vec3(_spread_EndScale + (_absorb_EndScale - _spread_EndScale) *
                                                        Math::Clamp01(_absorb_ScaleCurve.Evaluate(t))));
    }
    // The icon is freed before the event is raised, so a listener already sees it as unused. A
    // flight cut short above raises nothing.
    icon->Init();
    _onAbsorbPartial.Raise();
}

void CurrencyEffector::HideAllParticle()
{
    // Stops `PlayRoutine` along with the icon routines, so callbacks it has not made yet are not
    // made.
    StopAllRoutines();
    for (int i = 0; i < Count(_particleList); ++i) {
        if (!_particleList[i]) {
            Log::Warning("[CurrencyEffector - HideAllParticle] {}'s ParticleList[{}] is null !", Name(), i);
            continue;
        }
        _particleList[i]->Init();
    }
}

// Gives the centre of `target` as an anchored position under this object. A missing helper or
// target gives the centre of this rect, and the play goes on from there.
Vec2 CurrencyEffector::Calc_WorldToAnchoredPos(const Ref<RectTransform>& target) const
{
    if (!_calcSupportRTF) {
        Log::Warning("[CurrencyEffector - Calc_WorldToAnchoredPos] _calcSupportRTF is null!");
        return {0, 0};
    }
    if (!target) {
        Log::Warning("[CurrencyEffector - Calc_WorldToAnchoredPos] target is null!");
        return {0, 0};
    }
    _calcSupportRTF->SetPosition(target->Position());
    const Vec2 size = target->Size(), pivot = target->Pivot();
    // `Position` is where the target's pivot lies, so this shifts to its middle: a width of 100
    // with pivot x 0 adds 50, with pivot x 1 it subtracts 50.
    _calcSupportRTF->SetAnchoredPosition(_calcSupportRTF->AnchoredPosition() +
                                         Vec2(size.x * (0.5f - pivot.x), size.y * (0.5f - pivot.y)));
    return _calcSupportRTF->AnchoredPosition();
}

void CurrencyEffector::SetSpreadPoint_FromUI(Vec3 worldPosition)
{
    if (!_spread_CenterPoint)
        return;
    _spread_CenterPoint->SetPosition(worldPosition);
    const Vec3 local = _spread_CenterPoint->LocalPosition();
    // The world position may lie at another depth; a local z of 0 keeps the point in its parent's
    // plane.
    _spread_CenterPoint->SetLocalPosition({local.x, local.y, 0});
}

void CurrencyEffector::SetAbsorbPoint_FromUI(Vec3 worldPosition)
{
    if (!_absorb_CenterPoint)
        return;
    _absorb_CenterPoint->SetPosition(worldPosition);
    const Vec3 local = _absorb_CenterPoint->LocalPosition();
    _absorb_CenterPoint->SetLocalPosition({local.x, local.y, 0});
}

} // namespace Orvanta::UI
