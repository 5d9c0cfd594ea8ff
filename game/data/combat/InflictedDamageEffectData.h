#pragma once

#include "framework/utilities/PersistedDictionary.h"
#include "game/characters/health/HealthComponent.h"

namespace Pelanor {

namespace Data {

/// How each kind of lasting damage ticks. A kind without an entry does not last.
class InflictedDamageEffectData : public Asset {
    ENGINE_TYPE(InflictedDamageEffectData, Asset)

public:
    struct DamageEffectTypeData {
        /// In seconds; -1 for no end.
        int DamageDuration = 0;
        float DamageInterval = 0;
        Color DamageNumberColor;

        FIELDS(DamageDuration, DamageInterval, DamageNumberColor)
    };

    PersistedDictionary<HealthComponent::DamageType, DamageEffectTypeData> DamageEffectData;
};

} // namespace Data

using Data::InflictedDamageEffectData;

} // namespace Pelanor
