#pragma once

#include "engine/tween/Tween.h"
#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

namespace Engine {
class Button;
class Sprite;
} // namespace Engine

namespace Kestra {
namespace Utilities {
class TriggerEventLauncher;
}
using Utilities::TriggerEventLauncher;
} // namespace Kestra

namespace Pelanor {

namespace UI {
class BossQuestUI;
}
using UI::BossQuestUI;
namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;
namespace Characters::Enemy {
class EnemyEntityData;
}
using Characters::Enemy::EnemyEntityData;

namespace Data {

/// The bosses that the boss quest asks for, in the order the board shows them.
class BossQuestItemsCollection : public Asset {
    ENGINE_TYPE(BossQuestItemsCollection, Asset)

public:
    const std::vector<Ref<EnemyEntityData>>& Bosses() const { return m_Bosses; }
    int TotalBossCount() const { return static_cast<int>(m_Bosses.size()); }

    std::vector<Ref<EnemyEntityData>> m_Bosses;
};

} // namespace Data

using Data::BossQuestItemsCollection;

// The board keeps its type name inside its namespace, so only the manager is brought into Pelanor.
namespace BossQuest {

/// Remembers which of the quest's bosses have fallen at least once. Bosses are told apart by their enemy name.
class BossQuestManager : public Component {
    ENGINE_TYPE(BossQuestManager, Component)

public:
    static constexpr std::string_view SaveKeyPrefix = "BOSS_DEFEATED_";
    static inline Ref<BossQuestManager> Instance;

    bool IsBossInCollection(const EnemyEntityData& boss) const;
    bool IsQuestCompleted() const;
    bool IsBossDefeated(const EnemyEntityData& boss) const;
    int GetDefeatedCount() const { return static_cast<int>(_defeatedBosses.size()); }
    /// Static so that a save can be read or seeded by key before any manager exists.
    static std::string GetSaveKey(std::string_view bossName) { return std::string(SaveKeyPrefix).append(bossName); }
    Ref<BossQuestItemsCollection> Collection() const { return m_BossQuestCollection; }

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void OnGameplaySceneLoaded();
    void OnBossDeath(Ref<EnemyEntity> boss);

    OptionalRef<BossQuestItemsCollection> m_BossQuestCollection;

    std::set<std::string, std::less<>> _defeatedBosses;

public:
    Event<Ref<EnemyEntityData>> OnBossDefeated;
    Event<> OnQuestCompleted;
};

/// The board in the world that opens the boss quest's screen.
class BossQuest : public Component {
    ENGINE_TYPE(BossQuest, Component)

public:
    static inline Ref<BossQuest> Instance;

    Ref<Sprite> GetIcon() const { return m_Icon; }
    void ForceRefresh();

private:
    void OnCreate() override;
    void Start() override;
    void OnEntered(Ref<SceneObject> self, Ref<Collider> other);
    void OnExited(Ref<SceneObject> self, Ref<Collider> other);
    void OnInteractionClicked();

    OptionalRef<Sprite> m_Icon;
    Ref<TriggerEventLauncher> m_TriggerEventLauncher;
    Ref<Transform> m_InteractionUI;
    Ref<Button> m_InteractionButton;
    float m_InteractionUIPopDuration = 0.5f;

    Ref<BossQuestUI> _bossQuestUI;
    Tween _interactionUIPopUpTween, _interactionDownPopUpTween;
};

} // namespace BossQuest

using BossQuest::BossQuestManager;

namespace UI {

/// The world button over a boss zone that offers to summon its boss again.
class ResummonButtonUI : public UIPanel {
    ENGINE_TYPE(ResummonButtonUI, UIPanel)

private:
    void Start() override;
    void OnDestroy() override;
    void OnResummonClicked() { OnClick.Raise(); }

    Ref<Button> m_ResummonButton;

public:
    Event<> OnClick;
};

} // namespace UI

using UI::ResummonButtonUI;

} // namespace Pelanor
