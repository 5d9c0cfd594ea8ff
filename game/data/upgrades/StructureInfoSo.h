#pragma once

#include "game/data/keys/SaveSystemKey.h"

namespace Engine {
class Sprite;
}

namespace Pelanor {

namespace Data {

/// A world structure's icon, and the keys under which its state is saved.
class StructureInfoSo : public Asset {
    ENGINE_TYPE(StructureInfoSo, Asset)

public:
    Ref<Sprite> Icon() const { return m_Icon; }
    Ref<Sprite> GetIcon() const { return m_Icon; }

    /// Its key for a value of that type, or none.
    template<class T>
    Ref<Pelanor::SaveSystemKey<T>> GetSaveSystemKey() const
    {
        if (const Ref<Pelanor::SaveSystemKey<T>> key = LevelKey().As<Pelanor::SaveSystemKey<T>>())
            return key;
        return m_BaseSaveSystemKey.As<Pelanor::SaveSystemKey<T>>();
    }

private:
    virtual Ref<SaveSystemIntegerKey> LevelKey() const { return {}; }

    OptionalRef<Sprite> m_Icon;
    OptionalRef<Asset> m_BaseSaveSystemKey;
};

class MeatFarmStructureSo : public StructureInfoSo {
    ENGINE_TYPE(MeatFarmStructureSo, StructureInfoSo)

    Ref<SaveSystemIntegerKey> LevelKey() const override { return m_MeatFarmLevelKey; }

    OptionalRef<SaveSystemIntegerKey> m_MeatFarmLevelKey;
};

} // namespace Data

using Data::MeatFarmStructureSo;
using Data::StructureInfoSo;

} // namespace Pelanor
