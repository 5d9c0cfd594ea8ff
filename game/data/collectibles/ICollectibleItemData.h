#pragma once

#include "game/Prelude.h"

namespace Engine {
class Sprite;
}

namespace Pelanor {

class BaseCollectible;

/// How long carried goods outlast the crab's death.
ENGINE_ENUM(PersistentLevel, Losable = 0, PersistantTillBase = 1, ManualPersistant = 2);
ENGINE_ENUM(CollectionType, PhysicalDrop = 0, AutoCollect = 1);

/// An asset that can lie in the world as a pickup, or in the cargo. Content names one as `!asset Meat Currency`.
class ICollectibleItemData {
public:
    virtual ~ICollectibleItemData() = default;

    virtual Ref<Sprite> GetIcon() const = 0;
    /// The name that saved cargo knows it by.
    virtual std::string GetName() const = 0;
    virtual std::string GetDescription() const = 0;
    virtual PersistentLevel GetPersistentLevel() const = 0;
    virtual bool TakesCargoSpace() const = 0;
    /// A pickup that is ready to be dropped, or none.
    virtual Ref<BaseCollectible> GetCollectible() = 0;
    virtual Ref<BaseCollectible> GetBundleCollectible() = 0;
    virtual CollectionType GetCollectionType() const = 0;
    virtual bool IsValid() const = 0;
};

} // namespace Pelanor
