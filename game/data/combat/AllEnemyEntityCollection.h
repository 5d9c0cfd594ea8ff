#pragma once

#include "game/Prelude.h"

namespace Pelanor {

namespace Characters::Enemy {
class EnemyEntityData;
}
using Characters::Enemy::EnemyEntityData;

namespace Data {

/// Every kind of enemy whose kills are counted.
class AllEnemyEntityCollection : public Asset {
    ENGINE_TYPE(AllEnemyEntityCollection, Asset)

public:
    std::vector<Ref<EnemyEntityData>> Data;
};

} // namespace Data

using Data::AllEnemyEntityCollection;

} // namespace Pelanor
