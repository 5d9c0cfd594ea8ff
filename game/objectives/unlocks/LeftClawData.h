#pragma once

#include "game/Prelude.h"
#include "game/data/keys/SaveSystemKeyFwd.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Pelanor {

namespace Data {

/// Whether the crab has its left claw.
class LeftClawData : public Asset {
    ENGINE_TYPE(LeftClawData, Asset)

public:
    void SetAsCollected();
    /// Reads the save once.
    bool IsCollected() const;
    bool RefreshFromSave();
    Ref<Sprite> GetIcon() const { return Icon; }

    Ref<Sprite> Icon;

private:
    Ref<SaveSystemBoolKey> m_SaveKey;
    mutable bool _valueCached = false;
    mutable bool _currentValue = false;

public:
    Event<> OnClawCollected;
};

} // namespace Data

using Data::LeftClawData;

} // namespace Pelanor
