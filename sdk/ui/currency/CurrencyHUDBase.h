/*
 * Declares three abstract currency counters, for int, int64_t and integers of any size, whose
 * algorithms are function templates that take the counter class as H. Engine lifecycle calls enter
 * through private overrides that pass into those templates or, for Start, straight to a hook; what
 * differs between currencies is left to virtual functions. A change event reaches
 * OnCurrencyChanged, which calls the static RefreshAll with the counter's type as key rather than
 * refreshing the one counter. Each base has its own static registry, so a lookup in one finds no
 * counters of the other two. Within a counter, _value and the pending gains in _obtainInfos are
 * separate state.
 */
#pragma once

#include "sdk/ui/currency/CurrencyEffector.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <list>
#include <map>
#include <optional>

namespace Engine {
// These types appear below only as references or template arguments, so naming them is enough and
// their headers are not pulled in here.
class Camera;
class Text;
class Timeline;
} // namespace Engine

namespace Orvanta::UI {

using BigInteger = boost::multiprecision::cpp_int;

// The three counter bases share their algorithms through these function templates rather than through a common base
// class, so that each base holds its own fields and virtual operations in its own order.
namespace CurrencyHUDShared {
/// The settled amount plus the parts in flight, rounded as one sum with halves to even; exact however large the
/// settled amount is, which a double would not keep.
int64_t RoundShownValue(int64_t settled, double parts);
// H is deduced from the counter, so a base's override passes *this and gets the version compiled
// for its own Amount and ObtainInfo.
template<class H>
void Create(H& hud);
template<class H>
void Enable(H& hud, std::string_view warningPrefix);
template<class H>
void Disable(H& hud);
template<class H>
void Destroy(H& hud);
// H is deduced from hud alone, because a nested type such as H::Amount takes no part in deduction;
// the value argument converts to the counter's amount type.
template<class H>
void OnRefresh(H& hud, const typename H::Amount& value, bool useSkipAnim);
// Neither parameter lets the compiler deduce H, so a caller must name the base, as in
// FanOut<CurrencyHUDBase>(key, value, force).
template<class H>
void FanOut(const Type& key, const typename H::Amount& value, bool force);
// H must be named by the caller here too, and it decides which of the three registries can be
// reached.
template<class H>
Ref<H> Focused(const Type& key);
// Hands out a pointer, not a copy. Callers have to allow for null, as the GetHUDList template
// below does.
template<class H>
const std::vector<Ref<H>>* List(const Type& key);
// Takes the counter as const, which lets the const Calc_TargetValue methods forward to it.
template<class H>
typename H::Amount TargetValue(const H& hud);
template<class H>
void ApplyValue_ForUI(H& hud);
template<class H>
void LandingFeedback(H& hud);
// The iterator names one entry of the counter's own _obtainInfos. A std::list iterator stays valid
// while other entries are added or erased, so several gains can be pending at once; it dies only
// with its own entry.
template<class H>
Routine Obtain(H& hud, typename std::list<typename H::ObtainInfo>::iterator info);
} // namespace CurrencyHUDShared

// Grants the shared templates access to the private and protected members of each base, such as
// _hudDict and _obtainInfos. Each line must match its declaration above in return type and
// parameters, so a signature changed there has to be changed here as well. The last line has no
// semicolon; the place of use supplies it.
#define ORVANTA_CURRENCY_HUD_SHARED                                                                                    \
    template<class H>                                                                                                  \
    friend void CurrencyHUDShared::Create(H&);                                                                         \
    template<class H>                                                                                                  \
    friend void CurrencyHUDShared::Enable(H&, std::string_view);                                                       \
    template<class H>                                                                                                  \
    friend void CurrencyHUDShared::Disable(H&);                                                                        \
    template<class H>                                                                                                  \
    friend void CurrencyHUDShared::Destroy(H&);                                                                        \
    template<class H>                                                                                                  \
    friend void CurrencyHUDShared::OnRefresh(H&, const typename H::Amount&, bool);                                     \
    template<class H>                                                                                                  \
    friend void CurrencyHUDShared::FanOut(const Type&, const typename H::Amount&, bool);                               \
    template<class H>                                                                                                  \
    friend Ref<H> CurrencyHUDShared::Focused(const Type&);                                                             \
    template<class H>                                                                                                  \
    friend const std::vector<Ref<H>>* CurrencyHUDShared::List(const Type&);                                            \
    template<class H>                                                                                                  \
    friend typename H::Amount CurrencyHUDShared::TargetValue(const H&);                                                \
    template<class H>                                                                                                  \
    friend void CurrencyHUDShared::ApplyValue_ForUI(H&);                                                               \
    template<class H>                                                                                                  \
    friend void CurrencyHUDShared::LandingFeedback(H&);                                                                \
    template<class H>                                                                                                  \
    friend Routine CurrencyHUDShared::Obtain(H&, typename std::list<typename H::ObtainInfo>::iterator)

/// A counter of 32-bit amounts.
class CurrencyHUDBase : public Component {
    // Everything up to the public label is private, including the friend declarations, whose
    // effect does not depend on the access section they stand in.
    ENGINE_TYPE(CurrencyHUDBase, Component)
    ORVANTA_CURRENCY_HUD_SHARED;

public:
    using Amount = int;
    // One record per registry key, shared by the counters filed under that key.
    struct HUDInfos {
        int LastRefreshFrame = 0;
        /// In the order the counters were enabled; the last is the focused one.
        std::vector<Ref<CurrencyHUDBase>> List;
    };
    // One pending gain. Target is the whole amount, while Current has a fraction so that progress
    // smaller than one unit is kept: a quarter of the way to 10 is 2.5.
    struct ObtainInfo {
        float Current = 0;
        int Target = 0;
    };

    bool UseAbsorbFx() const { return _useAbsorbFx; }
    void SetUseAbsorbFx(bool use) { _useAbsorbFx = use; }
    // Reads the amount through the virtual GetCurrencyValue_FromUserData. A lone integer argument
    // also lands here, since it converts to bool: Refresh(5) means skip the animation, not show 5.
    void Refresh(bool useSkipAnim)
    {
        CurrencyHUDShared::OnRefresh(*this, GetCurrencyValue_FromUserData(), useSkipAnim);
    }
    // Shows the amount given without asking the user data; both arguments are needed to select
    // this overload.
    void Refresh(int value, bool useSkipAnim) { CurrencyHUDShared::OnRefresh(*this, value, useSkipAnim); }
    // Static, because it addresses counters by type key and needs no instance. The change event
    // comes through here with force false.
    static void RefreshAll(const Type& key, int value, bool force);
    static Ref<CurrencyHUDBase> GetFocusedHUD(const Type& key);
    int Calc_CurrentValue() const;
    int Calc_TargetValue() const { return CurrencyHUDShared::TargetValue(*this); }
    void SetSpreadPoint_FromUI(Vec3 worldPosition);
    void SetAbsorbPoint_FromUI(Vec3 worldPosition);
    void SetFxInfo(Ref<Sprite> icon, Vec2 size);
    void ClearFxInfo();
    static const std::vector<Ref<CurrencyHUDBase>>* GetHUDList(const Type& key);
    // Looks up by T's own static type and casts the result, so T has to be a counter derived from
    // this base. The result is null if the focused counter is not a T.
    template<class T>
    static Ref<T> GetFocusedHUD()
    {
        return dynamic_cast<T*>(GetFocusedHUD(T::StaticType()).Get());
    }
    // Builds a new vector in registry order, empty if there is no list for T. An entry that is not
    // a T becomes null instead of being dropped, so positions match the registry. Being a copy, it
    // does not change when counters are later enabled or disabled.
    template<class T>
    static std::vector<Ref<T>> GetHUDList()
    {
        std::vector<Ref<T>> list;
        if (const auto* all = GetHUDList(T::StaticType()))
            for (const Ref<CurrencyHUDBase>& hud : *all)
                list.push_back(dynamic_cast<T*>(hud.Get()));
        return list;
    }
    int MinFxMaxCountPerObtain() const { return _minFxMaxCountPerObtain; }
    int MaxFxMaxCountPerObtain() const { return _maxFxMaxCountPerObtain; }
    float FxCountPerValue() const { return _fxCountPerValue; }
    // Sets the three effect-count fields together; their defaults are 1, 30 and 0.8.
    void SetFxCountInfo(int min, int max, float countPerValue);
    void SetSpreadPoint_FromWorld(Vec3 worldPos, const Camera& worldCamera, const RectTransform& uiCanvasRect);
    void SetIcon(Ref<Sprite> icon);

    // Virtual so that a concrete counter can choose its own spacing. Animation and haptics have
    // separate intervals and separate last-time fields, so changing one leaves the other alone.
    virtual float Interval_Anim() const { return 0.1f; }
    virtual float Interval_Haptic() const { return 0.1f; }
    // The hooks a concrete counter fills; the names say when they run.
    virtual void _Awake() {}
    // Pure, so a concrete counter must define it even when it has nothing to do; _Awake, _OnEnable
    // and _OnDisable may be left out.
    virtual void _OnDestroy() = 0;
    virtual void _OnEnable() {}
    virtual void _OnDisable() {}
    virtual void _Start() = 0;
    virtual void _OnAbsorbParticle() = 0;
    virtual void PlayIconAnim();
    virtual void PlayHaptic() = 0;
    /// Subscribe `callback` to the currency's change event, and take it off again.
    virtual void RegistEvent(const Callback<int>& callback) = 0;
    // An implementation has to remove the same object and method pair that RegistEvent was given,
    // or the event would keep a callback to this counter.
    virtual void UnregistEvent(const Callback<int>& callback) = 0;
    // Receives a plain amount; turning it into text is the job of ValueToString, which a concrete
    // counter can override separately.
    virtual void _ApplyValue_ForUI(int value) = 0;
    virtual int GetCurrencyValue_FromUserData() const = 0;
    virtual std::string ValueToString(int value) const;

private:
    /// None until the first counter of this base is enabled.
    static inline std::optional<std::map<const Type*, HUDInfos>> _hudDict;

public:
    bool _useAbsorbFx = true;
    int _minFxMaxCountPerObtain = 1;
    int _maxFxMaxCountPerObtain = 30;
    float _fxCountPerValue = 0.8f;
    OptionalRef<CurrencyEffector> _fx;
    OptionalRef<Image> _icon;
    OptionalRef<Timeline> _iconAnim;
    OptionalRef<Text> _valueText;

protected:
    // Holds whole units only; fractions of gains under way live in the ObtainInfo entries.
    int _value = 0;
    float _lastAnimAt = 0, _lastHapticAt = 0;
    OptionalRef<Sprite> _fxIcon;
    Vec2 _fxSize{0};

private:
    // These overrides are how the engine's lifecycle reaches the shared code. A concrete counter
    // should fill the underscore hooks instead: overriding OnCreate or OnDisable itself would
    // bypass the shared step.
    void OnCreate() override { CurrencyHUDShared::Create(*this); }
    void OnEnable() override;
    // The one lifecycle call with no shared step; it goes straight to the hook.
    void Start() override { _Start(); }
    void OnDisable() override { CurrencyHUDShared::Disable(*this); }
    void OnDestroy() override { CurrencyHUDShared::Destroy(*this); }
    // GetType() supplies the key, so one event is handled for the counter's whole type and not
    // just for this instance.
    void OnCurrencyChanged(int value) { RefreshAll(GetType(), value, false); }
    // Builds a new callback on every call, always from this object and the same method. The
    // counter keeps no stored copy of it.
    Callback<int> ChangeCallback() { return Callback<int>(this, &CurrencyHUDBase::OnCurrencyChanged); }
    void OnAbsorbLanded() { CurrencyHUDShared::LandingFeedback(*this); }

    /// Pending gains, in the order they arrived.
    std::list<ObtainInfo> _obtainInfos;
};

/// A counter of 64-bit amounts.
class CurrencyHUDBase_Long : public Component {
    // Same structure as the 32-bit counter with a wider amount. It has no GetHUDList, no templated
    // lookup and no setter for the effect counts, though the count fields themselves are public.
    ENGINE_TYPE(CurrencyHUDBase_Long, Component)
    ORVANTA_CURRENCY_HUD_SHARED;

public:
    using Amount = int64_t;
    struct HUDInfos {
        int LastRefreshFrame = 0;
        /// In the order the counters were enabled; the last is the focused one.
        std::vector<Ref<CurrencyHUDBase_Long>> List;
    };
    // Target has the full 64-bit width, while Current stays a float for fractional progress.
    struct ObtainInfo {
        float Current = 0;
        int64_t Target = 0;
    };

    bool UseAbsorbFx() const { return _useAbsorbFx; }
    void SetUseAbsorbFx(bool use) { _useAbsorbFx = use; }
    // As in the 32-bit counter, a single integer argument is taken as the bool and not as an
    // amount.
    void Refresh(bool useSkipAnim)
    {
        CurrencyHUDShared::OnRefresh(*this, GetCurrencyValue_FromUserData(), useSkipAnim);
    }
    void Refresh(int64_t value, bool useSkipAnim) { CurrencyHUDShared::OnRefresh(*this, value, useSkipAnim); }
    static void RefreshAll(const Type& key, int64_t value, bool force);
    static Ref<CurrencyHUDBase_Long> GetFocusedHUD(const Type& key);
    int64_t Calc_CurrentValue() const;
    int64_t Calc_TargetValue() const { return CurrencyHUDShared::TargetValue(*this); }
    void SetSpreadPoint_FromUI(Vec3 worldPosition);
    void SetAbsorbPoint_FromUI(Vec3 worldPosition);
    void SetFxInfo(Ref<Sprite> icon, Vec2 size);
    void ClearFxInfo();
    void SetSpreadPoint_FromWorld(Vec3 worldPos, const Camera& worldCamera, const RectTransform& uiCanvasRect);
    void SetIcon(Ref<Sprite> icon);

    virtual float Interval_Anim() const { return 0.1f; }
    virtual float Interval_Haptic() const { return 0.1f; }
    // The hooks a concrete counter fills; the names say when they run.
    virtual void _Awake() {}
    virtual void _OnDestroy() = 0;
    virtual void _OnEnable() {}
    virtual void _OnDisable() {}
    virtual void _Start() = 0;
    virtual void _OnAbsorbParticle() = 0;
    virtual void PlayIconAnim();
    virtual void PlayHaptic() = 0;
    /// Subscribe `callback` to the currency's change event, and take it off again.
    virtual void RegistEvent(const Callback<int64_t>& callback) = 0;
    virtual void UnregistEvent(const Callback<int64_t>& callback) = 0;
    virtual void _ApplyValue_ForUI(int64_t value) = 0;
    virtual int64_t GetCurrencyValue_FromUserData() const = 0;
    virtual std::string ValueToString(int64_t value) const;

private:
    /// None until the first counter of this base is enabled.
    static inline std::optional<std::map<const Type*, HUDInfos>> _hudDict;

public:
    bool _useAbsorbFx = true;
    int _minFxMaxCountPerObtain = 1;
    int _maxFxMaxCountPerObtain = 30;
    float _fxCountPerValue = 0.8f;
    OptionalRef<CurrencyEffector> _fx;
    OptionalRef<Image> _icon;
    OptionalRef<Timeline> _iconAnim;
    OptionalRef<Text> _valueText;

protected:
    // Has to stay an integer through any sum: a double holds every whole number only up to
    // 9,007,199,254,740,992 (2 to the 53rd), and int64_t goes about a thousand times higher.
    int64_t _value = 0;
    float _lastAnimAt = 0, _lastHapticAt = 0;
    OptionalRef<Sprite> _fxIcon;
    Vec2 _fxSize{0};

private:
    void OnCreate() override { CurrencyHUDShared::Create(*this); }
    void OnEnable() override;
    void Start() override { _Start(); }
    void OnDisable() override { CurrencyHUDShared::Disable(*this); }
    void OnDestroy() override { CurrencyHUDShared::Destroy(*this); }
    // The parameter must remain int64_t to match ChangeCallback; a narrower one would cut large
    // balances before they were shown.
    void OnCurrencyChanged(int64_t value) { RefreshAll(GetType(), value, false); }
    Callback<int64_t> ChangeCallback() { return Callback<int64_t>(this, &CurrencyHUDBase_Long::OnCurrencyChanged); }
    void OnAbsorbLanded() { CurrencyHUDShared::LandingFeedback(*this); }

    /// Pending gains, in the order they arrived.
    std::list<ObtainInfo> _obtainInfos;
};

/// A counter of integers of any size, counted in fixed point.
class CurrencyHUDBase_BigInt : public Component {
    // Amounts have no upper limit here, so they are passed by const reference to avoid copying
    // long numbers. This base offers neither SetIcon nor SetSpreadPoint_FromWorld, which the other
    // two have.
    ENGINE_TYPE(CurrencyHUDBase_BigInt, Component)
    ORVANTA_CURRENCY_HUD_SHARED;

public:
    using Amount = BigInteger;
    struct HUDInfos {
        int LastRefreshFrame = 0;
        /// In the order the counters were enabled; the last is the focused one.
        std::vector<Ref<CurrencyHUDBase_BigInt>> List;
    };
    // Both members are integers, unlike the float progress of the other bases, because a float
    // could not follow a number of arbitrary length.
    struct ObtainInfo {
        BigInteger Current = 0;
        BigInteger Target = 0;
    };
    // Scale of the fixed-point arithmetic: with 10000 the smallest step is 0.0001, and 2.5 is
    // represented as 25000. A scaled number must be divided by the factor before it is used as an
    // amount.
    static constexpr int BIG_INTEGER_CALC_FACTOR = 10000;

    bool UseAbsorbFx() const { return _useAbsorbFx; }
    void SetUseAbsorbFx(bool use) { _useAbsorbFx = use; }
    void Refresh(bool useSkipAnim)
    {
        CurrencyHUDShared::OnRefresh(*this, GetCurrencyValue_FromUserData(), useSkipAnim);
    }
    void Refresh(const BigInteger& value, bool useSkipAnim) { CurrencyHUDShared::OnRefresh(*this, value, useSkipAnim); }
    static void RefreshAll(const Type& key, const BigInteger& value, bool force);
    static Ref<CurrencyHUDBase_BigInt> GetFocusedHUD(const Type& key);
    // Returns by value, as the result is computed and there is no stored object to refer to.
    BigInteger Calc_CurrentValue() const;
    BigInteger Calc_TargetValue() const { return CurrencyHUDShared::TargetValue(*this); }
    void SetSpreadPoint_FromUI(Vec3 worldPosition);
    void SetAbsorbPoint_FromUI(Vec3 worldPosition);
    void SetFxInfo(Ref<Sprite> icon, Vec2 size);
    void ClearFxInfo();

    virtual float Interval_Anim() const { return 0.1f; }
    virtual float Interval_Haptic() const { return 0.1f; }
    // The hooks a concrete counter fills; the names say when they run.
    virtual void _Awake() {}
    virtual void _OnDestroy() = 0;
    virtual void _OnEnable() {}
    virtual void _OnDisable() {}
    virtual void _Start() = 0;
    virtual void _OnAbsorbParticle() = 0;
    virtual void PlayIconAnim();
    virtual void PlayHaptic() = 0;
    /// Subscribe `callback` to the currency's change event, and take it off again.
    virtual void RegistEvent(const Callback<const BigInteger&>& callback) = 0;
    virtual void UnregistEvent(const Callback<const BigInteger&>& callback) = 0;
    // The reference is good for the duration of the call; an override that needs the amount later
    // must copy it.
    virtual void _ApplyValue_ForUI(const BigInteger& value) = 0;
    virtual BigInteger GetCurrencyValue_FromUserData() const = 0;
    virtual std::string ValueToString(const BigInteger& value) const;

private:
    /// None until the first counter of this base is enabled.
    static inline std::optional<std::map<const Type*, HUDInfos>> _hudDict;

public:
    bool _useAbsorbFx = true;
    int _minFxMaxCountPerObtain = 1;
    int _maxFxMaxCountPerObtain = 30;
    float _fxCountPerValue = 0.8f;
    OptionalRef<CurrencyEffector> _fx;
    OptionalRef<Image> _icon;
    OptionalRef<Timeline> _iconAnim;
    OptionalRef<Text> _valueText;

protected:
    BigInteger _value = 0;
    float _lastAnimAt = 0, _lastHapticAt = 0;
    OptionalRef<Sprite> _fxIcon;
    Vec2 _fxSize{0};

private:
    void OnCreate() override { CurrencyHUDShared::Create(*this); }
    void OnEnable() override;
    void Start() override { _Start(); }
    void OnDisable() override { CurrencyHUDShared::Disable(*this); }
    void OnDestroy() override { CurrencyHUDShared::Destroy(*this); }
    void OnCurrencyChanged(const BigInteger& value) { RefreshAll(GetType(), value, false); }
    // The callback's argument type is const BigInteger&, exactly as RegistEvent and UnregistEvent
    // declare it; Callback<BigInteger> would be a different type.
    Callback<const BigInteger&> ChangeCallback()
    {
        return Callback<const BigInteger&>(this, &CurrencyHUDBase_BigInt::OnCurrencyChanged);
    }
    void OnAbsorbLanded() { CurrencyHUDShared::LandingFeedback(*this); }

    /// Pending gains, in the order they arrived.
    std::list<ObtainInfo> _obtainInfos;
};

#undef ORVANTA_CURRENCY_HUD_SHARED

} // namespace Orvanta::UI
