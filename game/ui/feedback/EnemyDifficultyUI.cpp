#include "game/ui/feedback/EnemyDifficultyUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "game/characters/difficulty/EnemyDifficultyFinder.h"
#include "game/data/stats/StatsManager.h"
#include "game/enemies/entity/EnemyEntity.h"

namespace Pelanor {

REGISTER(EnemyDifficultyUI, m_EnemyDifficultyText, m_EasyColor, m_NormalColor, m_HardColor, m_ImpossibleColor);

void EnemyDifficultyUI::OnCreate()
{
    _enemyDifficultyFinder = GetComponentInParent<EnemyDifficultyFinder>();
    m_EnemyDifficultyText->SetObjectActive(_enemyDifficultyFinder != nullptr);
}

void EnemyDifficultyUI::Start()
{
    StatsManager::Instance->OnStatsUpdated.Subscribe(this, &EnemyDifficultyUI::UpdateDifficultLabel);
    UpdateDifficultLabel();
    // The dead measure up to nothing; a boat that sinks slowly would otherwise float its word over the water.
    if (const Ref<EnemyEntity> enemy = GetComponentInParent<EnemyEntity>()) {
        enemy->DeathEvent.Subscribe(this, [this] { m_EnemyDifficultyText->SetObjectActive(false); });
        enemy->OnSpawned.Subscribe(this, [this] {
            m_EnemyDifficultyText->SetObjectActive(_enemyDifficultyFinder != nullptr);
            UpdateDifficultLabel();
        });
    }
}

void EnemyDifficultyUI::UpdateDifficultLabel()
{
    if (!_enemyDifficultyFinder)
        return;
    const auto difficulty = _enemyDifficultyFinder->GetEnemyDifficulty();
    const std::array colors{m_EasyColor, m_NormalColor, m_HardColor, m_ImpossibleColor};
    m_EnemyDifficultyText->SetColor(colors.at(static_cast<size_t>(difficulty)));
    m_EnemyDifficultyText->SetText(EnemyDifficultyLocalization::GetLocalizedDifficulty(difficulty));
}

} // namespace Pelanor
