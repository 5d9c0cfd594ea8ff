/*
 * Currency counters in three number widths, with their logic shared as templates over the counter
 * class. `RefreshAll` goes through `FanOut` to `OnRefresh`, which either jumps to the value or
 * starts an `Obtain` routine that plays the icon effect and counts the gain up. `_value` holds
 * only what has settled; each running gain sits in `_obtainInfos`, and the number on show is
 * `_value` plus the parts counted so far. Each counter base has its own registry, keyed by
 * concrete type, which `Enable` and `Disable` keep to the enabled counters.
 */
#include "sdk/ui/currency/CurrencyHUDBase.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/Image.h"

namespace Orvanta::UI {

REGISTER(CurrencyHUDBase, _useAbsorbFx, _minFxMaxCountPerObtain, _maxFxMaxCountPerObtain, _fxCountPerValue, _fx, _icon,
         _iconAnim, _valueText);
REGISTER(CurrencyHUDBase_Long, _useAbsorbFx, _minFxMaxCountPerObtain, _maxFxMaxCountPerObtain, _fxCountPerValue, _fx,
         _icon, _iconAnim, _valueText);
REGISTER(CurrencyHUDBase_BigInt, _useAbsorbFx, _minFxMaxCountPerObtain, _maxFxMaxCountPerObtain, _fxCountPerValue, _fx,
         _icon, _iconAnim, _valueText);

namespace {

// The shortest time a gain counts up, also when the icons all land together.
constexpr float MinCountSeconds = 0.25f;

// Icons per gain, before the bounds: rounded half to even for the fixed-width counters, truncated in fixed point for
// the unbounded one.
BigInteger IconCount(float perValue, int64_t gain)
{
    // At 0.5 icons per unit, a gain of 5 gives 2.5 and so 2 icons.
    return BigInteger(Numbers::Round(static_cast<double>(perValue * static_cast<float>(gain))));
}

BigInteger IconCount(float perValue, const BigInteger& gain)
{
    // Multiplying before dividing keeps the fraction that whole numbers would lose. A rate too
    // small for the fixed point becomes 0, and the lower bound in `Obtain` then decides.
    const BigInteger factor(static_cast<int64_t>(perValue * CurrencyHUDBase_BigInt::BIG_INTEGER_CALC_FACTOR));
    return gain * factor / CurrencyHUDBase_BigInt::BIG_INTEGER_CALC_FACTOR;
}

// The shown part of a gain at a progress.
template<class Info>
void SetShownPart(Info& info, float progress)
{
    // The float product may be inexact for large gains. That touches only the number on show,
    // since `Obtain` settles with the exact `Target`.
    info.Current = progress * static_cast<float>(info.Target);
}

void SetShownPart(CurrencyHUDBase_BigInt::ObtainInfo& info, float progress)
{
    const BigInteger factor(static_cast<int64_t>(progress * CurrencyHUDBase_BigInt::BIG_INTEGER_CALC_FACTOR));
    info.Current = info.Target * factor / CurrencyHUDBase_BigInt::BIG_INTEGER_CALC_FACTOR;
}

// The settled amount plus the parts in flight, rounded as a whole with halves to even; the settled amount stays exact.
template<class Infos>
int64_t ShownValue(int64_t value, const Infos& infos)
{
    // With 10 settled and two gains at 0.5 each, the sum is 11; rounding each part alone would
    // lose them both.
    double parts = 0;
    for (const auto& info : infos)
        parts += info.Current;
    return CurrencyHUDShared::RoundShownValue(value, parts);
}

void PlayTimeline(const OptionalRef<Timeline>& timeline)
{
    if (!timeline)
        return;
    // Back to the start first, so that a new hit restarts an animation that is still running.
    timeline->Rewind();
    timeline->Play();
}

// Maps a world point through the screen onto the canvas. On a screen 1080 wide and a canvas 720
// wide, pixel 810 becomes 540 - 360 = 180 units right of the centre, times the scale. The canvas
// position is taken as its centre, and its x scale serves both axes.
Vec3 CanvasPointOf(Vec3 worldPos, const Camera& camera, const RectTransform& canvas)
{
    const Vec3 screen = camera.WorldToScreenPoint(worldPos);
    const Vec2 size = Screen::Size(), rect = canvas.Size();
    const Vec3 centre = canvas.Position();
    const float scale = canvas.LocalScale().x;
    return {centre.x + (screen.x / size.x * rect.x - rect.x * 0.5f) * scale,
            centre.y + (screen.y / size.y * rect.y - rect.y * 0.5f) * scale, centre.z};
}

} // namespace

namespace CurrencyHUDShared {

int64_t RoundShownValue(int64_t settled, double parts)
{
    // Only the parts are split as a double; the settled amount stays an integer, because a double
    // cannot hold every large int64. A half goes to the even sum: 3 + 0.5 gives 4, and 4 + 0.5
    // also gives 4.
    const double whole = std::floor(parts);
    const double rest = parts - whole;
    int64_t sum = settled + static_cast<int64_t>(whole);
    if (rest > 0.5 || (rest == 0.5 && sum % 2 != 0))
        ++sum;
    return sum;
}

template<class H>
void Create(H& hud)
{
    if (hud._fx) {
        // `Init` builds the effector's pool and measuring helper, so it has to come before the
        // first `Play`.
        hud._fx->Init();
        hud._fx->OnAbsorbParticle().Subscribe(&hud, &H::OnAbsorbLanded);
    }
    hud._Awake();
}

template<class H>
void Enable(H& hud, std::string_view warningPrefix)
{
    auto& registry = H::_hudDict;
    if (!registry)
        registry.emplace();
    // Each class gets its entry here: a class whose entry waited for its first fan-out would never be listed, and so
    // never fanned out to.
    registry->try_emplace(&hud.GetType());
    const auto found = registry->find(&hud.GetType());
    if (found == registry->end())
        return Log::Warning("{}{}이 비정상적인 상태입니다.", warningPrefix, hud.Name());
    found->second.List.push_back(&hud);
    hud.RegistEvent(hud.ChangeCallback());
    // Jumps to the stored amount, so a counter that opens does not count up from an old value. It
    // also drops gains left over from before it was disabled.
    OnRefresh(hud, hud.GetCurrencyValue_FromUserData(), true);
    hud._OnEnable();
}

template<class H>
void Disable(H& hud)
{
    // The hook runs while the counter is still listed and subscribed, the reverse of `Enable`,
    // where it runs last.
    hud._OnDisable();
    if (auto& registry = H::_hudDict)
        if (const auto found = registry->find(&hud.GetType()); found != registry->end())
            std::erase(found->second.List, Ref<H>(&hud));
    hud.UnregistEvent(hud.ChangeCallback());
}

template<class H>
void Destroy(H& hud)
{
    if (hud._fx)
        hud._fx->OnAbsorbParticle().UnsubscribeAll(&hud);
    hud._obtainInfos.clear();
    hud._OnDestroy();
}

// The amount the counter will reach once all running gains have settled. `OnRefresh` compares new
// values with this, not with the number on show.
template<class H>
typename H::Amount TargetValue(const H& hud)
{
    typename H::Amount total = hud._value;
    for (const auto& info : hud._obtainInfos)
        total += info.Target;
    return total;
}

template<class H>
void ApplyValue_ForUI(H& hud)
{
    typename H::Amount shown = hud.Calc_CurrentValue();
    // `_value` can be below zero for a while, when a loss arrives during a gain. With 10 settled,
    // 50 counting and a new value of 5, it drops to -45 and ends at 5. Only the shown number is
    // held at 0.
    if (shown < 0)
        shown = 0;
    if (hud._valueText)
        hud._valueText->SetText(hud.ValueToString(shown));
    hud._ApplyValue_ForUI(shown);
}

template<class H>
void FanOut(const Type& key, const typename H::Amount& value, bool force)
{
    auto& registry = H::_hudDict;
    if (!registry)
        return;
    typename H::HUDInfos& infos = (*registry)[&key];
    // Without `force`, a second call for the same key in one frame is ignored, even if its value
    // differs.
    if (!force && Time::FrameCount() == infos.LastRefreshFrame)
        return;
    infos.LastRefreshFrame = Time::FrameCount();
    // Only the counter enabled last animates; the others jump.
    const std::vector<Ref<H>> list = infos.List;
    // The loop runs over a copy, because a refresh hook that enables or disables a counter would
    // change the registered list. Dead references are skipped without using up the one animation.
    bool first = true;
    for (auto hud = list.rbegin(); hud != list.rend(); ++hud)
        if (*hud) {
            OnRefresh(**hud, value, !first);
            first = false;
        }
}

template<class H>
Ref<H> Focused(const Type& key)
{
    const auto& registry = H::_hudDict;
    if (!registry)
        return nullptr;
    const auto found = registry->find(&key);
    // `Enable` appends, so the last entry is the counter enabled most recently.
    return found == registry->end() || found->second.List.empty() ? nullptr : found->second.List.back();
}

template<class H>
const std::vector<Ref<H>>* List(const Type& key)
{
    const auto& registry = H::_hudDict;
    if (!registry)
        return nullptr;
    const auto found = registry->find(&key);
    // The pointer leads into the registry itself, so it shows later changes and should not be
    // kept. An empty list is reported as null.
    return found == registry->end() || found->second.List.empty() ? nullptr : &found->second.List;
}

template<class H>
void OnRefresh(H& hud, const typename H::Amount& value, bool useSkipAnim)
{
    if (useSkipAnim) {
        // The routines stop before the list is cleared, because each `Obtain` holds an iterator
        // into it.
        hud.StopAllRoutines();
        if (hud._fx)
            hud._fx->HideAllParticle();
        hud._obtainInfos.clear();
        hud._value = value;
        return ApplyValue_ForUI(hud);
    }
    // With 100 settled and 50 counting, a new value of 180 gives a second gain of 30, and a
    // repeated 150 gives 0 and starts nothing.
    const typename H::Amount diff = value - TargetValue(hud);
    if (diff > 0 && hud.GetSceneObject()->IsActiveSelf()) {
        hud._obtainInfos.push_back({.Current = 0, .Target = diff});
        // `_obtainInfos` is a std::list, so this iterator stays valid while other gains are added
        // and erased.
        hud.StartRoutine(Obtain(hud, std::prev(hud._obtainInfos.end())));
        return;
    }
    // A loss is taken off at once while running gains go on. A gain also lands here, without
    // animation, when the object is switched off.
    hud._value += diff;
    ApplyValue_ForUI(hud);
}

template<class H>
Routine Obtain(H& hud, typename std::list<typename H::ObtainInfo>::iterator info)
{
    struct Wait {
        bool waiting = false;
        float delay = 0;
        float duration = MinCountSeconds;
    };
    // Shared with the callback below, which can then still be called after this routine has been
    // stopped.
    const auto wait = std::make_shared<Wait>();
    if (hud._useAbsorbFx && hud._fx) {
        // Set before `Play`, which may call back before it returns; set afterwards, it would undo
        // that answer and the wait would not end.
        wait->waiting = true;
        Ref<Sprite> sprite = hud._fxIcon;
        Vec2 size = hud._fxSize;
        // A sprite given through `SetFxInfo` wins; otherwise the flying icons copy the counter's
        // own icon and its size.
        if (!hud._fxIcon) {
            sprite = hud._icon ? hud._icon->GetSprite() : nullptr;
            size = hud._icon ? RectOf(hud._icon)->Size() : Vec2(0);
        }
        BigInteger count = IconCount(hud._fxCountPerValue, info->Target);
        // Bounded while still a `BigInteger`, so the cast to int below cannot overflow on a huge
        // gain. With bounds 5 and 20, a count of 100 becomes 20 and a count of 0 becomes 5.
        if (count < hud._minFxMaxCountPerObtain)
            count = hud._minFxMaxCountPerObtain;
        if (count > hud._maxFxMaxCountPerObtain || count > std::numeric_limits<int>::max())
            count = hud._maxFxMaxCountPerObtain;
        hud._fx->Play(sprite, size, static_cast<int>(count),
                      OnPlayAbsorb(&hud,
                                   [wait](float shortest, float longest) {
                                       wait->waiting = false;
                                       // The count starts with the first landing and ends with the
                                       // last: flights of 0.3 to 0.7 seconds give a delay of 0.3
                                       // and a duration of 0.4. Equal flights give 0, so the
                                       // minimum duration stays.
                                       wait->delay = shortest;
                                       wait->duration = std::max(wait->duration, longest - shortest);
                                   }),
                      nullptr);
        co_await Until([wait] { return !wait->waiting; });
        if (wait->delay > 0)
            co_await Seconds(wait->delay);
    }

    float elapsed = 0;
    while (elapsed < wait->duration) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // The last frame's progress passes 1; held there, so that no value beyond the gain is ever shown.
        SetShownPart(*info, Math::Clamp01(elapsed / wait->duration));
        ApplyValue_ForUI(hud);
        // With the effect wanted but no effector present, no icon will land, so the counting
        // frames give the feedback instead.
        if (hud._useAbsorbFx && !hud._fx)
            LandingFeedback(hud);
    }
    // Settling and erasing happen without a wait between them, so `TargetValue` is the same before
    // and after, and no refresh can count the gain twice.
    hud._value += info->Target;
    hud._obtainInfos.erase(info);
    ApplyValue_ForUI(hud);
}

// Animation and haptics each have their own minimum interval, so a dense run of calls does not
// restart them every time. The `_OnAbsorbParticle` hook is not limited and runs on every call.
template<class H>
void LandingFeedback(H& hud)
{
    const float now = Time::Now();
    if (now - hud._lastAnimAt > hud.Interval_Anim()) {
        hud.PlayIconAnim();
        hud._lastAnimAt = now;
    }
    if (now - hud._lastHapticAt > hud.Interval_Haptic()) {
        hud.PlayHaptic();
        hud._lastHapticAt = now;
    }
    hud._OnAbsorbParticle();
}

} // namespace CurrencyHUDShared

// What each base says for itself.

void CurrencyHUDBase::RefreshAll(const Type& key, int value, bool force)
{
    CurrencyHUDShared::FanOut<CurrencyHUDBase>(key, value, force);
}
void CurrencyHUDBase_Long::RefreshAll(const Type& key, int64_t value, bool force)
{
    CurrencyHUDShared::FanOut<CurrencyHUDBase_Long>(key, value, force);
}
void CurrencyHUDBase_BigInt::RefreshAll(const Type& key, const BigInteger& value, bool force)
{
    CurrencyHUDShared::FanOut<CurrencyHUDBase_BigInt>(key, value, force);
}

Ref<CurrencyHUDBase> CurrencyHUDBase::GetFocusedHUD(const Type& key)
{
    return CurrencyHUDShared::Focused<CurrencyHUDBase>(key);
}
Ref<CurrencyHUDBase_Long> CurrencyHUDBase_Long::GetFocusedHUD(const Type& key)
{
    return CurrencyHUDShared::Focused<CurrencyHUDBase_Long>(key);
}
Ref<CurrencyHUDBase_BigInt> CurrencyHUDBase_BigInt::GetFocusedHUD(const Type& key)
{
    return CurrencyHUDShared::Focused<CurrencyHUDBase_BigInt>(key);
}

const std::vector<Ref<CurrencyHUDBase>>* CurrencyHUDBase::GetHUDList(const Type& key)
{
    return CurrencyHUDShared::List<CurrencyHUDBase>(key);
}

void CurrencyHUDBase::OnEnable() { CurrencyHUDShared::Enable(*this, "[CurrencyHUDBase - OnEnable] "); }
void CurrencyHUDBase_Long::OnEnable() { CurrencyHUDShared::Enable(*this, "[CurrencyHUDBase_Long - OnEnable] "); }
void CurrencyHUDBase_BigInt::OnEnable() { CurrencyHUDShared::Enable(*this, "[CurrencyHUDBase_BigInt - OnEnable] "); }

// The sum is made in 64 bits and narrowed only at the end.
int CurrencyHUDBase::Calc_CurrentValue() const { return static_cast<int>(ShownValue(_value, _obtainInfos)); }

int64_t CurrencyHUDBase_Long::Calc_CurrentValue() const { return ShownValue(_value, _obtainInfos); }

BigInteger CurrencyHUDBase_BigInt::Calc_CurrentValue() const
{
    // The parts here are already whole numbers, cut off by `SetShownPart`, so no rounding is
    // needed.
    BigInteger total = _value;
    for (const ObtainInfo& info : _obtainInfos)
        total += info.Current;
    return total;
}

std::string CurrencyHUDBase::ValueToString(int value) const { return std::to_string(value); }
std::string CurrencyHUDBase_Long::ValueToString(int64_t value) const { return std::to_string(value); }
std::string CurrencyHUDBase_BigInt::ValueToString(const BigInteger& value) const { return value.str(); }

void CurrencyHUDBase::PlayIconAnim() { PlayTimeline(_iconAnim); }
void CurrencyHUDBase_Long::PlayIconAnim() { PlayTimeline(_iconAnim); }
void CurrencyHUDBase_BigInt::PlayIconAnim() { PlayTimeline(_iconAnim); }

// Gives each counter class the same four methods. Points are ignored without an effector. The
// sprite and size are only stored; the next gain reads them, and after `ClearFxInfo` it falls back
// to the counter's own icon.
#define ORVANTA_CURRENCY_HUD_POINTS(H)                                                                                 \
    void H::SetSpreadPoint_FromUI(Vec3 worldPosition)                                                                  \
    {                                                                                                                  \
        if (_fx)                                                                                                       \
            _fx->SetSpreadPoint_FromUI(worldPosition);                                                                 \
    }                                                                                                                  \
    void H::SetAbsorbPoint_FromUI(Vec3 worldPosition)                                                                  \
    {                                                                                                                  \
        if (_fx)                                                                                                       \
            _fx->SetAbsorbPoint_FromUI(worldPosition);                                                                 \
    }                                                                                                                  \
    void H::SetFxInfo(Ref<Sprite> icon, Vec2 size)                                                                     \
    {                                                                                                                  \
        _fxIcon = icon;                                                                                                \
        _fxSize = size;                                                                                                \
    }                                                                                                                  \
    void H::ClearFxInfo()                                                                                              \
    {                                                                                                                  \
        _fxIcon = nullptr;                                                                                             \
        _fxSize = Vec2(0);                                                                                             \
    }
ORVANTA_CURRENCY_HUD_POINTS(CurrencyHUDBase)
ORVANTA_CURRENCY_HUD_POINTS(CurrencyHUDBase_Long)
ORVANTA_CURRENCY_HUD_POINTS(CurrencyHUDBase_BigInt)
#undef ORVANTA_CURRENCY_HUD_POINTS

void CurrencyHUDBase::SetSpreadPoint_FromWorld(Vec3 worldPos, const Camera& worldCamera,
                                               const RectTransform& uiCanvasRect)
{
    SetSpreadPoint_FromUI(CanvasPointOf(worldPos, worldCamera, uiCanvasRect));
}

void CurrencyHUDBase_Long::SetSpreadPoint_FromWorld(Vec3 worldPos, const Camera& worldCamera,
                                                    const RectTransform& uiCanvasRect)
{
    SetSpreadPoint_FromUI(CanvasPointOf(worldPos, worldCamera, uiCanvasRect));
}

void CurrencyHUDBase::SetIcon(Ref<Sprite> icon)
{
    if (_icon)
        _icon->SetSprite(icon);
}

void CurrencyHUDBase_Long::SetIcon(Ref<Sprite> icon)
{
    if (_icon)
        _icon->SetSprite(icon);
}

void CurrencyHUDBase::SetFxCountInfo(int min, int max, float countPerValue)
{
    // Used from the next gain on; effects already playing keep their count. The bounds are not
    // compared here, and if `min` is above `max`, `Obtain` ends up with `max`.
    _minFxMaxCountPerObtain = min;
    _maxFxMaxCountPerObtain = max;
    _fxCountPerValue = countPerValue;
}

} // namespace Orvanta::UI
