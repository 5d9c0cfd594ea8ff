#pragma once

#include "game/Prelude.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Pelanor {

namespace Data {
class StructureInfoSo;
}
using Data::StructureInfoSo;

namespace Data {

/// Whether the healing pad has been earned.
class HealingPadData : public Asset {
    ENGINE_TYPE(HealingPadData, Asset)

public:
    void SetAsCollected();
    bool IsCollected() const;
    Ref<Sprite> GetIcon() const;

private:
    Ref<StructureInfoSo> m_Info;

public:
    /// Raised by every `SetAsCollected`.
    Event<> OnCollected;
};

} // namespace Data

using Data::HealingPadData;

} // namespace Pelanor
