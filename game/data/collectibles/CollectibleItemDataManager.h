#pragma once

#include "framework/singletons/ScriptableSingletonBase.h"
#include "game/data/collectibles/ICollectibleItemData.h"

namespace Pelanor {

/// Finds collectibles by name, which is how saved cargo comes back.
class CollectibleItemDataManager : public ScriptableSingletonBase<CollectibleItemDataManager> {
    ENGINE_TYPE(CollectibleItemDataManager, Asset)

public:
    Ref<ICollectibleItemData> GetCollectibleItemData(std::string_view itemDataName) const;
    void AddCollectibleItemData(Ref<ICollectibleItemData> data) { AddUnique(m_CollectibleItemDataList, data); }
    /// Nothing to set up: enabling the asset is what makes it the instance.
    void Initialize() {}

    /// For validations, which run before there is an instance.
    static bool IsRegistered(const Asset& collectible);

protected:
    void OnSingletonEnabled() override { Initialize(); }

private:
    std::vector<Ref<ICollectibleItemData>> m_CollectibleItemDataList;
};

} // namespace Pelanor
