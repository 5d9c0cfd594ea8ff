#pragma once

#include "game/Prelude.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Pelanor {

class SaveSystemBoolKey;

namespace Data {

/// Whether the crab has its left claw.
class LeftClawData : public Asset {
    ENGINE_TYPE(LeftClawData, Asset)

public:
    /// Reads the save once.
    bool IsCollected() const;
    bool RefreshFromSave();
    void SetAsCollected();
    Ref<Sprite> GetIcon() const { return Icon; }

    Ref<Sprite> Icon;
    Event<> OnClawCollected;

private:
    Ref<SaveSystemBoolKey> m_SaveKey;
    mutable bool _valueCached = false;
    mutable bool _currentValue = false;
};

} // namespace Data

using Data::LeftClawData;

} // namespace Pelanor
