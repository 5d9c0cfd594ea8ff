#pragma once

#include "game/Prelude.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Pelanor {

class StructureInfoSo;

namespace Data {

/// Whether the healing pad has been earned.
class HealingPadData : public Asset {
    ENGINE_TYPE(HealingPadData, Asset)

public:
    bool IsCollected() const;
    void SetAsCollected();
    Ref<Sprite> GetIcon() const;

    /// Raised by every `SetAsCollected`.
    Event<> OnCollected;

private:
    Ref<StructureInfoSo> m_Info;
};

} // namespace Data

using Data::HealingPadData;

} // namespace Pelanor
