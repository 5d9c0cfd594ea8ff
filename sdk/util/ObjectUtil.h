#pragma once

#include "sdk/Prelude.h"
#include "sdk/util/ShortTypeName.h"

namespace Orvanta::Util::ObjectUtil {

/// Clones the template under `parent` with that local pose. Failures are logged and give none.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<Transform> parent, Vec3 position, Vec3 scale,
                             Quat rotation);

/// The clone's `T`. A clone without one stays in the scene.
template<class T>
Ref<T> Instantiate(Ref<SceneObject> original, Ref<Transform> parent, Vec3 position, Vec3 scale, Quat rotation)
{
    const Ref<SceneObject> clone = Instantiate(original, parent, position, scale, rotation);
    if (!clone) {
        Log::Error("[ObjectUtil.Instantiate] 오브젝트 생성에 실패했습니다. type: {}", ShortTypeName<T>());
        return nullptr;
    }
    const Ref<T> component = clone->GetComponent<T>();
    if (!component)
        Log::Error("[ObjectUtil.Instantiate] 해당 컴포넌트를 찾을 수 없습니다. type: {}", ShortTypeName<T>());
    return component;
}

/// Gives none, silently, when there is no such prefab.
template<class T>
Ref<T> LoadAndInstantiate(const std::string& path, Ref<Transform> parent, Vec3 position = Math::Zero,
                          Vec3 scale = Math::One, Quat rotation = Math::Identity)
{
    if (!PrefabExists(path))
        return nullptr;
    return Instantiate<T>(Prefab<>(path).Get(), parent, position, scale, rotation);
}

/// A `T` on a new object that is named after the class and survives scene loads.
template<class T>
Ref<T> CreatePersistent()
{
    const Ref<SceneObject> object = SceneObject::Create(std::string(ShortTypeName<T>()));
    object->KeepAcrossScenes();
    return object->AddComponent<T>();
}

} // namespace Orvanta::Util::ObjectUtil

namespace Orvanta {
namespace ObjectUtil = Util::ObjectUtil;
} // namespace Orvanta
