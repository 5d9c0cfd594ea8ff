#pragma once

#include "sdk/ui/currency/CurrencyEffector.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <list>
#include <map>
#include <optional>

namespace Engine {
class Camera;
class Text;
class Timeline;
} // namespace Engine

namespace Orvanta::UI {

using BigInteger = boost::multiprecision::cpp_int;

/// What the three counter bases share: the registry of enabled counters of each concrete class, the pending gains,
/// their count-up and the fly-in. Amounts are kept exactly; each base says how wide they are and how a gain is split.
class CurrencyHUDCommon : public Component {
    ENGINE_TYPE(CurrencyHUDCommon, Component)

public:
    struct HUDInfos {
        int LastRefreshFrame = 0;
        std::vector<Ref<CurrencyHUDCommon>> List;
    };
    using Registry = std::map<const Type*, HUDInfos>;
    /// None until the first counter of the base is enabled.
    using OptionalRegistry = std::optional<Registry>;

    bool UseAbsorbFx() const { return _useAbsorbFx; }
    void SetUseAbsorbFx(bool use) { _useAbsorbFx = use; }
    void SetSpreadPoint_FromUI(Vec3 worldPosition);
    void SetAbsorbPoint_FromUI(Vec3 worldPosition);
    void SetFxInfo(Ref<Sprite> icon, Vec2 size);
    void ClearFxInfo();
    /// The amount settled plus every pending gain, and what shows now.
    BigInteger TargetValue() const;
    BigInteger CurrentValue() const;
    int PendingCount() const { return Count(_obtainInfos); }

    virtual float Interval_Anim() const { return 0.1f; }
    virtual float Interval_Haptic() const { return 0.1f; }

    bool _useAbsorbFx = true;
    int _minFxMaxCountPerObtain = 1;
    int _maxFxMaxCountPerObtain = 30;
    float _fxCountPerValue = 0.8f;
    OptionalRef<CurrencyEffector> _fx;
    OptionalRef<Image> _icon;
    OptionalRef<Timeline> _iconAnim;
    OptionalRef<Text> _valueText;

protected:
    struct ObtainInfo {
        /// The shown part, in float for the fixed-width bases and exactly for the unbounded one.
        double Current = 0;
        BigInteger CurrentExact = 0;
        BigInteger Target = 0;
    };

    // The hooks a concrete counter fills; the names say when they run.
    virtual void _Awake() {}
    virtual void _OnDestroy() = 0;
    virtual void _OnEnable() {}
    virtual void _OnDisable() {}
    virtual void _Start() = 0;
    virtual void _OnAbsorbParticle() = 0;
    virtual void PlayIconAnim();
    virtual void PlayHaptic() = 0;
    virtual std::string ValueToString(const BigInteger& value) const;

    // What each base decides.
    virtual OptionalRegistry& Hud() const = 0;
    /// Hands the base's typed change callback to `RegistEvent` or `UnregistEvent`.
    virtual void SubscribeChange(bool subscribe) = 0;
    virtual std::string_view WarningPrefix() const = 0;
    virtual BigInteger UserAmount() const = 0;
    virtual void ApplyShown(const BigInteger& value) = 0;
    virtual BigInteger IconCount(const BigInteger& gain) const;
    virtual void SetShownPart(ObtainInfo& info, float progress) const;
    virtual bool Exact() const { return false; }

    /// Applies an amount: skipping drops pending gains; a gain waits for its icons; a loss shows at once.
    void OnRefresh(const BigInteger& value, bool useSkipAnim);
    static void FanOut(OptionalRegistry& registry, const Type& key, const BigInteger& value, bool force);
    /// The counter of that class enabled last, or none.
    static Ref<CurrencyHUDCommon> Focused(const OptionalRegistry& registry, const Type& key);
    void ApplyValue_ForUI();
    void LandingFeedback();

    BigInteger _value = 0;
    float _lastAnimAt = 0, _lastHapticAt = 0;
    OptionalRef<Sprite> _fxIcon;
    Vec2 _fxSize{0};

private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override { _Start(); }
    void OnDisable() override;
    void OnDestroy() override;
    Routine Obtain(std::list<ObtainInfo>::iterator info);

    std::list<ObtainInfo> _obtainInfos;
};

/// A counter of 32-bit amounts.
class CurrencyHUDBase : public CurrencyHUDCommon {
    ENGINE_TYPE(CurrencyHUDBase, CurrencyHUDCommon)

public:
    void Refresh(bool useSkipAnim) { OnRefresh(UserAmount(), useSkipAnim); }
    void Refresh(int value, bool useSkipAnim) { OnRefresh(value, useSkipAnim); }
    static void RefreshAll(const Type& key, int value, bool force) { FanOut(_hudDict, key, value, force); }
    static Ref<CurrencyHUDBase> GetFocusedHUD(const Type& key);
    template<class T>
    static Ref<T> GetFocusedHUD()
    {
        return dynamic_cast<T*>(GetFocusedHUD(T::StaticType()).Get());
    }
    static const std::vector<Ref<CurrencyHUDCommon>>* GetHUDList(const Type& key);
    template<class T>
    static std::vector<Ref<T>> GetHUDList()
    {
        std::vector<Ref<T>> list;
        if (const auto* all = GetHUDList(T::StaticType()))
            for (const Ref<CurrencyHUDCommon>& hud : *all)
                list.push_back(dynamic_cast<T*>(hud.Get()));
        return list;
    }
    int Value() const { return static_cast<int>(_value); }
    int Calc_CurrentValue() const { return static_cast<int>(CurrentValue()); }
    int Calc_TargetValue() const { return static_cast<int>(TargetValue()); }
    int MinFxMaxCountPerObtain() const { return _minFxMaxCountPerObtain; }
    int MaxFxMaxCountPerObtain() const { return _maxFxMaxCountPerObtain; }
    float FxCountPerValue() const { return _fxCountPerValue; }
    void SetFxCountInfo(int min, int max, float countPerValue);
    void SetSpreadPoint_FromWorld(Vec3 worldPos, const Camera& worldCamera, const RectTransform& uiCanvasRect);
    void SetIcon(Ref<Sprite> icon);

protected:
    /// Subscribe `callback` to the currency's change event, and take it off again.
    virtual void RegistEvent(const Callback<int>& callback) = 0;
    virtual void UnregistEvent(const Callback<int>& callback) = 0;
    virtual int GetCurrencyValue_FromUserData() const = 0;
    virtual void _ApplyValue_ForUI(int value) = 0;
    void OnCurrencyChanged(int value) { RefreshAll(GetType(), value, false); }
    void SubscribeChange(bool subscribe) override
    {
        const Callback<int> callback(this, &CurrencyHUDBase::OnCurrencyChanged);
        subscribe ? RegistEvent(callback) : UnregistEvent(callback);
    }

    OptionalRegistry& Hud() const override { return _hudDict; }
    std::string_view WarningPrefix() const override { return "[CurrencyHUDBase - OnEnable] "; }
    BigInteger UserAmount() const override { return GetCurrencyValue_FromUserData(); }
    void ApplyShown(const BigInteger& value) override { _ApplyValue_ForUI(static_cast<int>(value)); }

private:
    static inline OptionalRegistry _hudDict;
};

/// A counter of 64-bit amounts.
class CurrencyHUDBase_Long : public CurrencyHUDCommon {
    ENGINE_TYPE(CurrencyHUDBase_Long, CurrencyHUDCommon)

public:
    void Refresh(bool useSkipAnim) { OnRefresh(UserAmount(), useSkipAnim); }
    void Refresh(int64_t value, bool useSkipAnim) { OnRefresh(value, useSkipAnim); }
    static void RefreshAll(const Type& key, int64_t value, bool force) { FanOut(_hudDict, key, value, force); }
    static Ref<CurrencyHUDCommon> GetFocusedHUD(const Type& key) { return Focused(_hudDict, key); }
    int64_t Calc_CurrentValue() const { return static_cast<int64_t>(CurrentValue()); }
    int64_t Calc_TargetValue() const { return static_cast<int64_t>(TargetValue()); }
    void SetSpreadPoint_FromWorld(Vec3 worldPos, const Camera& worldCamera, const RectTransform& uiCanvasRect);
    void SetIcon(Ref<Sprite> icon);

protected:
    virtual void RegistEvent(const Callback<int64_t>& callback) = 0;
    virtual void UnregistEvent(const Callback<int64_t>& callback) = 0;
    virtual int64_t GetCurrencyValue_FromUserData() const = 0;
    virtual void _ApplyValue_ForUI(int64_t value) = 0;
    void OnCurrencyChanged(int64_t value) { RefreshAll(GetType(), value, false); }
    void SubscribeChange(bool subscribe) override
    {
        const Callback<int64_t> callback(this, &CurrencyHUDBase_Long::OnCurrencyChanged);
        subscribe ? RegistEvent(callback) : UnregistEvent(callback);
    }

    OptionalRegistry& Hud() const override { return _hudDict; }
    std::string_view WarningPrefix() const override { return "[CurrencyHUDBase_Long - OnEnable] "; }
    BigInteger UserAmount() const override { return GetCurrencyValue_FromUserData(); }
    void ApplyShown(const BigInteger& value) override { _ApplyValue_ForUI(static_cast<int64_t>(value)); }

private:
    static inline OptionalRegistry _hudDict;
};

/// A counter of integers of any size, counted in fixed point.
class CurrencyHUDBase_BigInt : public CurrencyHUDCommon {
    ENGINE_TYPE(CurrencyHUDBase_BigInt, CurrencyHUDCommon)

public:
    static constexpr int BIG_INTEGER_CALC_FACTOR = 10000;

    void Refresh(bool useSkipAnim) { OnRefresh(UserAmount(), useSkipAnim); }
    void Refresh(const BigInteger& value, bool useSkipAnim) { OnRefresh(value, useSkipAnim); }
    static void RefreshAll(const Type& key, const BigInteger& value, bool force)
    {
        FanOut(_hudDict, key, value, force);
    }
    static Ref<CurrencyHUDCommon> GetFocusedHUD(const Type& key) { return Focused(_hudDict, key); }
    BigInteger Calc_CurrentValue() const { return CurrentValue(); }
    BigInteger Calc_TargetValue() const { return TargetValue(); }

protected:
    virtual void RegistEvent(const Callback<const BigInteger&>& callback) = 0;
    virtual void UnregistEvent(const Callback<const BigInteger&>& callback) = 0;
    virtual BigInteger GetCurrencyValue_FromUserData() const = 0;
    virtual void _ApplyValue_ForUI(const BigInteger& value) = 0;
    void OnCurrencyChanged(const BigInteger& value) { RefreshAll(GetType(), value, false); }
    void SubscribeChange(bool subscribe) override
    {
        const Callback<const BigInteger&> callback(this, &CurrencyHUDBase_BigInt::OnCurrencyChanged);
        subscribe ? RegistEvent(callback) : UnregistEvent(callback);
    }

    OptionalRegistry& Hud() const override { return _hudDict; }
    std::string_view WarningPrefix() const override { return "[CurrencyHUDBase_BigInt - OnEnable] "; }
    BigInteger UserAmount() const override { return GetCurrencyValue_FromUserData(); }
    void ApplyShown(const BigInteger& value) override { _ApplyValue_ForUI(value); }
    BigInteger IconCount(const BigInteger& gain) const override;
    void SetShownPart(ObtainInfo& info, float progress) const override;
    bool Exact() const override { return true; }

private:
    static inline OptionalRegistry _hudDict;
};

} // namespace Orvanta::UI
