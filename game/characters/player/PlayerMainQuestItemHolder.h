#pragma once

#include "game/Prelude.h"

namespace Pelanor {

class MainQuestItemCollectible;
class PlayerEntity;

namespace Characters::Player {

class PlayerModelHandler;

/// The main quest's items that the crab carries on its back.
class PlayerMainQuestItemHolder : public Component {
    ENGINE_TYPE(PlayerMainQuestItemHolder, Component)

public:
    /// The structure that takes the items sets this when it is created.
    static inline Ref<Transform> QuestGiver;

    void AddMainQuestItem(Ref<MainQuestItemCollectible> item);
    bool HasMainQuestItem() const { return !m_MainQuestItems.empty(); }
    /// The one that was picked up first, or none.
    Ref<MainQuestItemCollectible> PopMainQuestItem();
    void FocusOnMainQuest();

private:
    void OnCreate() override;

    /// In the order they were picked up.
    std::vector<Ref<MainQuestItemCollectible>> m_MainQuestItems;
    // On the pelvis
    Vec3 m_PlacementOffset;
    Vec3 m_RotationOffset;

    Ref<PlayerEntity> _playerEntity;
    Ref<PlayerModelHandler> _playerModelHandler;
};

} // namespace Characters::Player

using Characters::Player::PlayerMainQuestItemHolder;

} // namespace Pelanor
