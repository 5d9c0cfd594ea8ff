#include "sdk/util/SimpleTransformer.h"

#include "engine/content/Register.h"
#include "engine/core/Random.h"
#include "sdk/util/OverTime.h"

namespace Orvanta::Util::SimpleTF {
namespace {

using enum SimpleTransformer2::EOption;

struct Pose {
    explicit Pose(const Transform& of) : position(of.Position()), rotation(of.Rotation()), scale(of.LocalScale()) {}

    void ApplyTo(Transform& target, int option) const
    {
        if (option & Position)
            target.SetPosition(position);
        if (option & Rotation)
            target.SetRotation(rotation);
        if (option & Scale)
            target.SetLocalScale(scale);
    }

    Pose Towards(const Pose& end, float progress) const
    {
        Pose pose = *this;
        pose.position = Math::LerpUnclamped(position, end.position, progress);
        pose.scale = Math::LerpUnclamped(scale, end.scale, progress);
        pose.rotation = Math::LerpUnclamped(rotation, end.rotation, progress);
        return pose;
    }

    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

Routine MoveLinearly(Ref<Transform> target, int option, float duration, Pose begin, Ref<Transform> end, Curve curve,
                     Action done, bool isClamped)
{
    co_await OverTime(duration, [&](float time) {
        const float progress = curve.Evaluate(time);
        begin.Towards(Pose(*end), isClamped ? Math::Clamp01(progress) : progress).ApplyTo(*target, option);
    });
    Pose(*end).ApplyTo(*target, option);
    done();
}

Routine MoveAlongBezier(Ref<Transform> target, bool perFixedStep, float duration, std::array<Vec3, 3> points,
                        Curve curve, Action done)
{
    for (float timer = 0; timer < duration;) {
        target->SetPosition(
            SimpleTransformer2::LerpBezier(points[0], points[1], points[2], curve.Evaluate(timer / duration)));
        if (perFixedStep) {
            co_await SimpleTransformer2::WFFU;
            timer += Time::FixedDelta;
        } else {
            co_await NextFrame();
            timer += Time::Delta();
        }
    }
    target->SetPosition(points[2]);
    done();
}

Routine ShakeAbout(Ref<Transform> target, float interval, int count, float range, float factor)
{
    const Vec3 origin = target->Position();
    for (int step = 0; step <= count; ++step, range *= factor) {
        const Vec3 begin = target->Position();
        const Vec3 goal = step == count
                              ? origin
                              : origin + Math::AngleAxis(Random::Range(0.0f, 360.0f), Math::Up) * Math::Right * range;
        co_await OverTime(interval, [&](float progress) { target->SetPosition(Math::Lerp(begin, goal, progress)); });
    }
}

Vec3 Scattered(Vec3 point, Vec3 spread)
{
    for (int axis = 0; axis < 3; ++axis)
        point[axis] += Random::Range(-spread[axis] / 2, spread[axis] / 2);
    return point;
}

} // namespace

REGISTER(SimpleTransformInfo, Key);
REGISTER(SimpleTransformer2, _infos, _curves);
REGISTER(SimpleTransformer, _target, _infos, _curves);

void SimpleTransformer2::InitSet()
{
    if (std::exchange(_initedSet, true))
        return;
    _infoSet.clear();
    for (const Ref<SimpleTransformInfo>& info : _infos)
        if (info)
            _infoSet[info->Key] = info;
    _curveSet.clear();
    for (const CurveInfo& curve : _curves)
        _curveSet[curve.Key] = curve;
}

Ref<Transform> SimpleTransformer2::GetTransform(Key key)
{
    InitSet();
    const auto found = _infoSet.find(key);
    return key.empty() || found == _infoSet.end() || !found->second ? nullptr : found->second->GetTransform();
}

Vec3 SimpleTransformer2::GetPosition(Key key) { return GetTransform(key) ? GetTransform(key)->Position() : Math::Zero; }
Vec3 SimpleTransformer2::GetRotation(Key key) { return GetTransform(key) ? GetTransform(key)->Euler() : Math::Zero; }
Vec3 SimpleTransformer2::GetScale(Key key) { return GetTransform(key) ? GetTransform(key)->LocalScale() : Math::Zero; }

const Curve* SimpleTransformer2::GetCurve(Key key)
{
    InitSet();
    const auto found = _curveSet.find(key);
    return key.empty() || found == _curveSet.end() ? nullptr : &found->second.Curve;
}

void SimpleTransformer2::ChangeImmediate(Ref<Transform> target, int option, Key endKey)
{
    InitSet();
    if (!target)
        Log::Error("[SimpleTransformer2.ChangeImmediate] 타겟을 찾을 수 없습니다.");
    else if (endKey.empty())
        Log::Error("[SimpleTransformer2.ChangeImmediate] 변경할 정보의 키가 없습니다.");
    else if (!GetTransform(endKey))
        Log::Error("[SimpleTransformer2.ChangeImmediate] 해당 키의 정보를 찾을 수 없습니다. key: {}", endKey);
    else
        Pose(*GetTransform(endKey)).ApplyTo(*target, option);
}

bool SimpleTransformer2::CheckKeys(std::string_view operation, Ref<Transform> target, std::optional<OtherAnchor> other,
                                   Key endKey, Key curveKey)
{
    const auto fail = [&](const std::string& reason) {
        Log::Error("[SimpleTransformer2.{}] {}", operation, reason);
        return false;
    };
    InitSet();
    if (!target)
        return fail("타겟을 찾을 수 없습니다.");

    std::vector<std::tuple<std::string_view, std::string, bool>> keys{
        {"끝", endKey, GetTransform(endKey) != nullptr}, {"커브", curveKey, GetCurve(curveKey) != nullptr}};
    if (other)
        keys.emplace(keys.begin(), other->role, other->key, GetTransform(other->key) != nullptr);
    for (const auto& [role, key, listed] : keys)
        if (key.empty())
            return fail(fmt::format("{} 정보의 키가 없습니다.", role));
    for (const auto& [role, key, listed] : keys)
        if (!listed)
            return fail(fmt::format("{} 정보를 찾을 수 없습니다. key: {}", role, key));
    return true;
}

RoutineHandle SimpleTransformer2::StartChange(Ref<Transform> target, int option, float duration,
                                              std::optional<OtherAnchor> begin, Key endKey, Key curveKey, Action done,
                                              bool isClamped)
{
    if (CheckKeys("Change", target, begin, endKey, curveKey)) {
        if (option & (Position | Rotation | Scale))
            return StartRoutine(MoveLinearly(target, option, duration,
                                             Pose(*(begin ? GetTransform(begin->key) : target)), GetTransform(endKey),
                                             *GetCurve(curveKey), done, isClamped));
        Log::Error("[SimpleTransformer2.Change] 해당 옵션을 실행할 수 없습니다. option: {}", option);
    }
    done();
    return {};
}

RoutineHandle SimpleTransformer2::Change(Ref<Transform> target, int option, float duration, Key endKey, Key curveKey,
                                         Action done, bool isClamped)
{
    return StartChange(target, option, duration, std::nullopt, endKey, curveKey, done, isClamped);
}

RoutineHandle SimpleTransformer2::Change(Ref<Transform> target, int option, float duration, Key beginKey, Key endKey,
                                         Key curveKey, Action done, bool isClamped)
{
    return StartChange(target, option, duration, OtherAnchor{beginKey, "시작"}, endKey, curveKey, done, isClamped);
}

RoutineHandle SimpleTransformer2::ChangePositionBezier(Ref<Transform> target, EUpdateOption updateOption,
                                                       float duration, Key middleKey, Key endKey, Key curveKey,
                                                       Action done)
{
    return ChangeRangePositionBezier(target, updateOption, duration, middleKey, {}, endKey, {}, curveKey, done);
}

RoutineHandle SimpleTransformer2::ChangeRangePositionBezier(Ref<Transform> target, EUpdateOption updateOption,
                                                            float duration, Key middleKey, Vec3 middleRange, Key endKey,
                                                            Vec3 endRange, Key curveKey, Action done)
{
    if (!CheckKeys("ChangeBezier", target, OtherAnchor{middleKey, "중간"}, endKey, curveKey)) {
        done();
        return {};
    }
    const std::array points{Scattered(target->Position(), {}), Scattered(GetPosition(middleKey), middleRange),
                            Scattered(GetPosition(endKey), endRange)};
    return StartRoutine(MoveAlongBezier(target, updateOption == EUpdateOption::PerFixedStep, duration, points,
                                        *GetCurve(curveKey), done));
}

Vec3 SimpleTransformer2::LerpBezier(Vec3 start, Vec3 middle, Vec3 end, float t)
{
    return (1 - t) * (1 - t) * start + 2 * (1 - t) * t * middle + t * t * end;
}

void SimpleTransformer2::Shake(Ref<Transform> target, float duration, int shakingCount, float maxRange,
                               float rangeRatio, bool toSmall)
{
    InitSet();
    if (!target || shakingCount == 0)
        return;
    const float firstRange = toSmall ? maxRange : CalcShakeToLargeRange(maxRange, rangeRatio, shakingCount);
    // A ratio of 0 would make a growing shake divide by zero and send the target to infinity.
    const float factor = toSmall || rangeRatio == 0 ? rangeRatio : 1 / rangeRatio;
    StartRoutine(ShakeAbout(target, duration / static_cast<float>(shakingCount), shakingCount, firstRange, factor));
}

float SimpleTransformer2::CalcShakeToLargeRange(float range, float ratio, int count)
{
    for (int i = 0; i < count; ++i)
        range *= ratio;
    return range;
}

Ref<SimpleTransformInfo> SimpleTransformer::GetInfo(Key key) const
{
    const auto found = std::ranges::find_if(_infos, [&](const auto& info) { return info && info->Key == key; });
    return found == _infos.end() ? nullptr : *found;
}

const Curve* SimpleTransformer::GetCurve(Key key) const
{
    const auto found = std::ranges::find(_curves, key, &CurveInfo::Key);
    return found == _curves.end() ? nullptr : &found->Curve;
}

template<class Value>
void SimpleTransformer::Change(std::string_view operation, RoutineHandle& channel, Value (Transform::*get)() const,
                               void (Transform::*set)(Value), Key key, std::optional<Timing> timing)
{
    if (!_target)
        return Log::Error("[SimpleTF.SimpleTransformer.{}] 타겟이 지정되지 않았습니다.", operation);
    if (!GetInfo(key))
        return Log::Error("[SimpleTF.SimpleTransformer.{}] 해당 키의 정보를 찾을 수 없습니다. key: {}", operation, key);
    if (timing && !GetCurve(timing->curveKey))
        return Log::Error("[SimpleTF.SimpleTransformer.{}] 해당 키의 커브를 찾을 수 없습니다. key: {}", operation,
                          timing->curveKey);

    channel.Stop();
    const Value begin = (*_target.*get)(), end = (*GetInfo(key)->GetTransform().*get)();
    if (!timing)
        return (*_target.*set)(end);
    channel = StartRoutine([=, this, handle = &channel, curve = *GetCurve(timing->curveKey)]() -> Routine {
        if (timing->delay > 0)
            co_await Seconds(timing->delay);
        co_await OverTime(timing->duration,
                          [&](float time) { (*_target.*set)(Math::Lerp(begin, end, curve.Evaluate(time))); });
        (*_target.*set)(end);
        *handle = {};
    });
}

void SimpleTransformer::ChangePositionImmediate(Key key)
{
    Change<Vec3>("ChangePositionImmediate", _coChangePosition, &Transform::Position, &Transform::SetPosition, key);
}

void SimpleTransformer::ChangeLocalPositionImmediate(Key key)
{
    Change<Vec3>("ChangeLocalPositionImmediate", _coChangePosition, &Transform::LocalPosition,
                 &Transform::SetLocalPosition, key);
}

void SimpleTransformer::ChangeRotationImmediate(Key key)
{
    Change<Quat>("ChangeRotationImmediate", _coChangeRotataion, &Transform::Rotation, &Transform::SetRotation, key);
}

void SimpleTransformer::ChangeLocalRotationImmediate(Key key)
{
    Change<Quat>("ChangeLocalRotationImmediate", _coChangeRotataion, &Transform::LocalRotation,
                 &Transform::SetLocalRotation, key);
}

void SimpleTransformer::ChangeLocalScaleImmediate(Key key)
{
    Change<Vec3>("ChangeLocalScaleImmediate", _coChangeScale, &Transform::LocalScale, &Transform::SetLocalScale, key);
}

void SimpleTransformer::ChangePosition(Key key, Key curveKey, float duration, float delay)
{
    Change<Vec3>("ChangePosition", _coChangePosition, &Transform::Position, &Transform::SetPosition, key,
                 Timing{curveKey, duration, delay});
}

void SimpleTransformer::ChangeLocalPosition(Key key, Key curveKey, float duration, float delay)
{
    Change<Vec3>("ChangeLocalPosition", _coChangePosition, &Transform::LocalPosition, &Transform::SetLocalPosition, key,
                 Timing{curveKey, duration, delay});
}

void SimpleTransformer::ChangeRotation(Key key, Key curveKey, float duration, float delay)
{
    Change<Quat>("ChangeRotation", _coChangeRotataion, &Transform::Rotation, &Transform::SetRotation, key,
                 Timing{curveKey, duration, delay});
}

void SimpleTransformer::ChangeLocalRotation(Key key, Key curveKey, float duration, float delay)
{
    Change<Quat>("ChangeLocalRotation", _coChangeRotataion, &Transform::LocalRotation, &Transform::SetLocalRotation,
                 key, Timing{curveKey, duration, delay});
}

void SimpleTransformer::ChangeLocalScale(Key key, Key curveKey, float duration, float delay)
{
    Change<Vec3>("ChangeLocalScale", _coChangeScale, &Transform::LocalScale, &Transform::SetLocalScale, key,
                 Timing{curveKey, duration, delay});
}

} // namespace Orvanta::Util::SimpleTF
