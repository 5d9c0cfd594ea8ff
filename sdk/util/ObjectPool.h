#pragma once

#include "sdk/util/PoolBase.h"

namespace Orvanta {
namespace Util {

/// A pool of clones of one component's object. A reused clone arrives switched off.
template<class T>
class ObjectPool : public PoolBase<Ref<T>> {
public:
    ObjectPool(Ref<T> origin, Ref<Transform> initParent, int capacity)
        : PoolBase<Ref<T>>(
              origin, [initParent](const Ref<T>& original) { return Instantiate(original, initParent); }, DestroyObject,
              0)
    {
        this->Resize(capacity, false);
        this->Prepare(capacity, true);
    }

    /// Whether returned clones are switched off.
    bool InactiveObject = true;

protected:
    void OnReturn(const Ref<T>& item) override
    {
        if (item && InactiveObject)
            item->SetObjectActive(false);
    }

private:
    static void DestroyObject(const Ref<T>& item)
    {
        if (item)
            Destroy(item->GetSceneObject());
    }
};

} // namespace Util

using Util::ObjectPool;

} // namespace Orvanta
