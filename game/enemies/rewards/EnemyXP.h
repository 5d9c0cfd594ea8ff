#pragma once

#include "game/Prelude.h"

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Pelanor {

namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;
class ObjectPoolKey;
namespace Characters {
class Entity;
}
using Characters::Entity;

/// Pays a kill's experience straight into the account, and shows it.
class EnemyXP : public Component {
    ENGINE_TYPE(EnemyXP, Component)

public:
    void OnDeath(Ref<Entity> entity);

private:
    void OnCreate() override;
    void Start() override;
    int64_t Experience() const;
    void ShowPopUp(int64_t experience) const;

    Ref<ObjectPoolKey> m_XpPopUpKey;
    /// Without it there is no pop-up.
    OptionalRef<Transform> m_XpPopUpPosition;
    Ref<EnemyEntity> _enemyEntity;
    bool _hasPosition = false;
    bool m_EnsureXpNotLevelUp = false;
};

/// The parts of the pooled pop-up.
class EnemyXpUI : public Component {
    ENGINE_TYPE(EnemyXpUI, Component)

public:
    Ref<Text> m_XpText;
    Ref<RectTransform> m_Rect;
};

} // namespace Pelanor
