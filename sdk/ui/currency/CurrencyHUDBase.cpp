#include "sdk/ui/currency/CurrencyHUDBase.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/Image.h"

namespace Orvanta::UI {

REGISTER(CurrencyHUDCommon, _useAbsorbFx, _minFxMaxCountPerObtain, _maxFxMaxCountPerObtain, _fxCountPerValue, _fx,
         _icon, _iconAnim, _valueText);
REGISTER(CurrencyHUDBase);
REGISTER(CurrencyHUDBase_Long);
REGISTER(CurrencyHUDBase_BigInt);

namespace {

constexpr float MinCountSeconds = 0.25f;

BigInteger FromDouble(double value) { return BigInteger(Numbers::Round(value)); }

} // namespace

// --- Life ---

void CurrencyHUDCommon::OnCreate()
{
    if (_fx) {
        _fx->Init();
        _fx->OnAbsorbParticle().Subscribe(this, &CurrencyHUDCommon::LandingFeedback);
    }
    _Awake();
}

void CurrencyHUDCommon::OnEnable()
{
    OptionalRegistry& registry = Hud();
    if (!registry)
        registry.emplace();
    // Each class gets its entry here: a class whose entry waited for its first fan-out would never be listed, and so
    // never fanned out to.
    registry->try_emplace(&GetType());
    const auto found = registry->find(&GetType());
    if (found == registry->end())
        return Log::Warning("{}{}이 비정상적인 상태입니다.", WarningPrefix(), Name());
    found->second.List.push_back(this);
    SubscribeChange(true);
    OnRefresh(UserAmount(), true);
    _OnEnable();
}

void CurrencyHUDCommon::OnDisable()
{
    _OnDisable();
    if (OptionalRegistry& registry = Hud())
        if (const auto found = registry->find(&GetType()); found != registry->end())
            std::erase(found->second.List, Ref<CurrencyHUDCommon>(this));
    SubscribeChange(false);
}

void CurrencyHUDCommon::OnDestroy()
{
    if (_fx)
        _fx->OnAbsorbParticle().UnsubscribeAll(this);
    _obtainInfos.clear();
    _OnDestroy();
}

// --- Values ---

BigInteger CurrencyHUDCommon::TargetValue() const
{
    BigInteger total = _value;
    for (const ObtainInfo& info : _obtainInfos)
        total += info.Target;
    return total;
}

BigInteger CurrencyHUDCommon::CurrentValue() const
{
    if (Exact()) {
        BigInteger total = _value;
        for (const ObtainInfo& info : _obtainInfos)
            total += info.CurrentExact;
        return total;
    }
    // The settled amount stays exact; only the parts in flight are rounded, halves to even.
    double parts = 0;
    for (const ObtainInfo& info : _obtainInfos)
        parts += info.Current;
    return _value + FromDouble(parts);
}

BigInteger CurrencyHUDCommon::IconCount(const BigInteger& gain) const
{
    return FromDouble(static_cast<double>(_fxCountPerValue * static_cast<float>(gain)));
}

void CurrencyHUDCommon::SetShownPart(ObtainInfo& info, float progress) const
{
    info.Current = static_cast<double>(progress * static_cast<float>(info.Target));
}

BigInteger CurrencyHUDBase_BigInt::IconCount(const BigInteger& gain) const
{
    const BigInteger factor(static_cast<int64_t>(_fxCountPerValue * BIG_INTEGER_CALC_FACTOR));
    return gain * factor / BIG_INTEGER_CALC_FACTOR;
}

void CurrencyHUDBase_BigInt::SetShownPart(ObtainInfo& info, float progress) const
{
    const BigInteger factor(static_cast<int64_t>(progress * BIG_INTEGER_CALC_FACTOR));
    info.CurrentExact = info.Target * factor / BIG_INTEGER_CALC_FACTOR;
}

std::string CurrencyHUDCommon::ValueToString(const BigInteger& value) const { return value.str(); }

void CurrencyHUDCommon::ApplyValue_ForUI()
{
    BigInteger shown = CurrentValue();
    if (shown < 0)
        shown = 0;
    if (_valueText)
        _valueText->SetText(ValueToString(shown));
    ApplyShown(shown);
}

// --- Refreshing ---

void CurrencyHUDCommon::FanOut(OptionalRegistry& registry, const Type& key, const BigInteger& value, bool force)
{
    if (!registry)
        return;
    HUDInfos& infos = (*registry)[&key];
    if (!force && Time::FrameCount() == infos.LastRefreshFrame)
        return;
    infos.LastRefreshFrame = Time::FrameCount();
    // Only the counter enabled last animates; the others jump.
    const std::vector<Ref<CurrencyHUDCommon>> list = infos.List;
    bool first = true;
    for (auto hud = list.rbegin(); hud != list.rend(); ++hud)
        if (*hud) {
            (*hud)->OnRefresh(value, !first);
            first = false;
        }
}

void CurrencyHUDCommon::OnRefresh(const BigInteger& value, bool useSkipAnim)
{
    if (useSkipAnim) {
        StopAllRoutines();
        if (_fx)
            _fx->HideAllParticle();
        _obtainInfos.clear();
        _value = value;
        return ApplyValue_ForUI();
    }
    const BigInteger diff = value - TargetValue();
    if (diff > 0 && GetSceneObject()->IsActiveSelf()) {
        _obtainInfos.push_back({.Target = diff});
        StartRoutine(Obtain(std::prev(_obtainInfos.end())));
        return;
    }
    _value += diff;
    ApplyValue_ForUI();
}

Routine CurrencyHUDCommon::Obtain(std::list<ObtainInfo>::iterator info)
{
    struct Wait {
        bool waiting = false;
        float delay = 0;
        float duration = MinCountSeconds;
    };
    const auto wait = std::make_shared<Wait>();
    if (_useAbsorbFx && _fx) {
        wait->waiting = true;
        Ref<Sprite> sprite = _fxIcon;
        Vec2 size = _fxSize;
        if (!_fxIcon) {
            sprite = _icon ? _icon->GetSprite() : nullptr;
            size = _icon ? RectOf(_icon)->Size() : Vec2(0);
        }
        BigInteger count = IconCount(info->Target);
        if (count < _minFxMaxCountPerObtain)
            count = _minFxMaxCountPerObtain;
        if (count > _maxFxMaxCountPerObtain || count > std::numeric_limits<int>::max())
            count = _maxFxMaxCountPerObtain;
        _fx->Play(sprite, size, static_cast<int>(count),
                  OnPlayAbsorb(this,
                               [wait](float shortest, float longest) {
                                   wait->waiting = false;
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
        ApplyValue_ForUI();
        if (_useAbsorbFx && !_fx)
            LandingFeedback();
    }
    _value += info->Target;
    _obtainInfos.erase(info);
    ApplyValue_ForUI();
}

void CurrencyHUDCommon::LandingFeedback()
{
    const float now = Time::Now();
    if (now - _lastAnimAt > Interval_Anim()) {
        PlayIconAnim();
        _lastAnimAt = now;
    }
    if (now - _lastHapticAt > Interval_Haptic()) {
        PlayHaptic();
        _lastHapticAt = now;
    }
    _OnAbsorbParticle();
}

void CurrencyHUDCommon::PlayIconAnim()
{
    if (!_iconAnim)
        return;
    _iconAnim->Rewind();
    _iconAnim->Play();
}

// --- Points and icons ---

void CurrencyHUDCommon::SetSpreadPoint_FromUI(Vec3 worldPosition)
{
    if (_fx)
        _fx->SetSpreadPoint_FromUI(worldPosition);
}

void CurrencyHUDCommon::SetAbsorbPoint_FromUI(Vec3 worldPosition)
{
    if (_fx)
        _fx->SetAbsorbPoint_FromUI(worldPosition);
}

void CurrencyHUDCommon::SetFxInfo(Ref<Sprite> icon, Vec2 size)
{
    _fxIcon = icon;
    _fxSize = size;
}

void CurrencyHUDCommon::ClearFxInfo()
{
    _fxIcon = nullptr;
    _fxSize = Vec2(0);
}

namespace {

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
    _minFxMaxCountPerObtain = min;
    _maxFxMaxCountPerObtain = max;
    _fxCountPerValue = countPerValue;
}

Ref<CurrencyHUDCommon> CurrencyHUDCommon::Focused(const OptionalRegistry& registry, const Type& key)
{
    if (!registry)
        return nullptr;
    const auto found = registry->find(&key);
    return found == registry->end() || found->second.List.empty() ? nullptr : found->second.List.back();
}

Ref<CurrencyHUDBase> CurrencyHUDBase::GetFocusedHUD(const Type& key)
{
    return dynamic_cast<CurrencyHUDBase*>(Focused(_hudDict, key).Get());
}

const std::vector<Ref<CurrencyHUDCommon>>* CurrencyHUDBase::GetHUDList(const Type& key)
{
    if (!_hudDict)
        return nullptr;
    const auto found = _hudDict->find(&key);
    return found == _hudDict->end() || found->second.List.empty() ? nullptr : &found->second.List;
}

} // namespace Orvanta::UI
