#pragma once

#include "engine/core/Curve.h"
#include "sdk/Prelude.h"

namespace Orvanta {
namespace Util::SimpleTF {

/// Marks its object as an anchor that a transformer can move things to.
class SimpleTransformInfo : public Component {
    ENGINE_TYPE(SimpleTransformInfo, Component)

public:
    std::string Key;
};

/// Moves, turns and scales any target between named anchors, along named curves, in game time. A change that cannot
/// start is logged, and calls back at once. Where keys repeat, the last one holds.
class SimpleTransformer2 : public Component {
    ENGINE_TYPE(SimpleTransformer2, Component)

public:
    /// World position and rotation, local scale; combine them with `|`.
    enum EOption { Position = 1, Rotation = 2, Scale = 4 };
    enum class EUpdateOption { PerFrame = 0, PerFixedStep = 1 };
    using Key = const std::string&;

    struct CurveInfo {
        std::string Key;
        Engine::Curve Curve;
        FIELDS(Key, Curve)
    };

    /// What the routines that advance per fixed step wait for.
    static inline Wait WFFU = FixedStep();

    /// Files the anchors and curves by key, once; later changes to the lists are not seen.
    void InitSet();

    using Component::GetTransform;
    // Empty, or zero, for an unknown key.
    Ref<Transform> GetTransform(Key key);
    Vec3 GetPosition(Key key);
    Vec3 GetRotation(Key key);
    Vec3 GetScale(Key key);
    const Curve* GetCurve(Key key);

    void ChangeImmediate(Ref<Transform> target, int option, Key endKey);
    /// Follows the end anchor if that moves.
    RoutineHandle Change(Ref<Transform> target, int option, float duration, Key endKey, Key curveKey, Action done,
                         bool isClamped);
    RoutineHandle Change(Ref<Transform> target, int option, float duration, Key beginKey, Key endKey, Key curveKey,
                         Action done, bool isClamped);

    RoutineHandle ChangePositionBezier(Ref<Transform> target, EUpdateOption updateOption, float duration, Key middleKey,
                                       Key endKey, Key curveKey, Action done);
    /// Scatters the middle and the end within boxes of those sizes.
    RoutineHandle ChangeRangePositionBezier(Ref<Transform> target, EUpdateOption updateOption, float duration,
                                            Key middleKey, Vec3 middleRange, Key endKey, Vec3 endRange, Key curveKey,
                                            Action done);
    static Vec3 LerpBezier(Vec3 start, Vec3 middle, Vec3 end, float t);

    void Shake(Ref<Transform> target, float duration, int shakingCount, float maxRange, float rangeRatio, bool toSmall);
    static float CalcShakeToLargeRange(float range, float ratio, int count);

private:
    struct OtherAnchor {
        std::string key;
        std::string_view role;
    };

    void Start() override { InitSet(); }

    bool CheckKeys(std::string_view operation, Ref<Transform> target, std::optional<OtherAnchor> other, Key endKey,
                   Key curveKey);
    RoutineHandle StartChange(Ref<Transform> target, int option, float duration, std::optional<OtherAnchor> begin,
                              Key endKey, Key curveKey, Action done, bool isClamped);

    std::vector<Ref<SimpleTransformInfo>> _infos;
    std::vector<CurveInfo> _curves;
    bool _initedSet = false;
    // By the key's text rather than a hash of it, so that two keys never share an entry.
    std::unordered_map<std::string, Ref<SimpleTransformInfo>> _infoSet;
    std::unordered_map<std::string, CurveInfo> _curveSet;
};

/// The earlier form: one fixed target, and one running change each for position, rotation and scale. Where keys repeat,
/// the first one holds.
class SimpleTransformer : public Component {
    ENGINE_TYPE(SimpleTransformer, Component)

public:
    using Key = const std::string&;

    struct CurveInfo {
        std::string Key;
        Engine::Curve Curve;
        FIELDS(Key, Curve)
    };

    Ref<SimpleTransformInfo> GetInfo(Key key) const;
    const Curve* GetCurve(Key key) const;

    void ChangePositionImmediate(Key key);
    void ChangeLocalPositionImmediate(Key key);
    void ChangeRotationImmediate(Key key);
    void ChangeLocalRotationImmediate(Key key);
    void ChangeLocalScaleImmediate(Key key);

    void ChangePosition(Key key, Key curveKey, float duration, float delay);
    void ChangeLocalPosition(Key key, Key curveKey, float duration, float delay);
    void ChangeRotation(Key key, Key curveKey, float duration, float delay);
    void ChangeLocalRotation(Key key, Key curveKey, float duration, float delay);
    void ChangeLocalScale(Key key, Key curveKey, float duration, float delay);

private:
    struct Timing {
        std::string curveKey;
        float duration, delay;
    };

    template<class Value>
    void Change(std::string_view operation, RoutineHandle& channel, Value (Transform::*get)() const,
                void (Transform::*set)(Value), Key key, std::optional<Timing> timing = {});

    OptionalRef<Transform> _target;
    std::vector<Ref<SimpleTransformInfo>> _infos;
    std::vector<CurveInfo> _curves;
    RoutineHandle _coChangePosition, _coChangeRotataion, _coChangeScale;
};

} // namespace Util::SimpleTF

using Util::SimpleTF::SimpleTransformer;
using Util::SimpleTF::SimpleTransformer2;
using Util::SimpleTF::SimpleTransformInfo;

} // namespace Orvanta
