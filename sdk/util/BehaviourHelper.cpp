/*
 * Keeps one lasting helper component: Instance finds or creates it, OnCreate claims the shared
 * slot, and OnDestroy frees it again.
 */
#include "sdk/util/BehaviourHelper.h"

#include "engine/content/Register.h"
#include "sdk/util/ObjectUtil.h"

namespace Orvanta::Util::CountryUtil {

REGISTER(BehaviourHelper);

Ref<BehaviourHelper> BehaviourHelper::Instance()
{
    if (_applicationIsQuitting || Loop::IsQuitting()) {
        Log::Warning("[BehaviourHelper] 애플리케이션이 종료 중이므로 헬퍼를 생성할 수 없습니다.");
        return nullptr;
    }

    const std::scoped_lock lock(_lock);
    if (!_instance)
        _instance = FindComponent<BehaviourHelper>();
    if (!_instance)
        _instance = ObjectUtil::CreatePersistent<BehaviourHelper>();
    return _instance;
}

void BehaviourHelper::OnCreate()
{
    // A second helper removes its whole scene object and leaves the first one registered.
    if (_instance && _instance != this) {
        Destroy(GetSceneObject());
        return;
    }
    _instance = this;
    GetSceneObject()->KeepAcrossScenes();
}

void BehaviourHelper::OnDestroy()
{
    // A removed duplicate must not clear the slot that the first helper still holds.
    if (_instance == this)
        _instance = nullptr;
}

} // namespace Orvanta::Util::CountryUtil
