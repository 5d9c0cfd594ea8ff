/*
 * Clones a template and places the clone, logging an error and returning null when either the
 * template or the clone is missing.
 */
#include "sdk/util/ObjectUtil.h"

namespace Orvanta::Util::ObjectUtil {

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<Transform> parent, Vec3 position, Vec3 scale, Quat rotation)
{
    if (!original) {
        Log::Error("[ObjectUtil.Instantiate] 프리팹을 찾을 수 없습니다.");
        return nullptr;
    }
    const Ref<SceneObject> clone = Engine::Instantiate(original);
    if (!clone) {
        Log::Error("[ObjectUtil.Instantiate] 오브젝트 생성에 실패했습니다.");
        return nullptr;
    }

    const Ref<Transform> transform = clone->GetTransform();
    // The parent is set first, so that the local pose below is relative to it.
    if (parent)
        transform->SetParent(parent);
    transform->SetLocalPosition(position);
    transform->SetLocalScale(scale);
    transform->SetLocalRotation(rotation);
    return clone;
}

} // namespace Orvanta::Util::ObjectUtil
