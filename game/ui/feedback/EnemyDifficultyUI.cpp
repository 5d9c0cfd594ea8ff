/*
 * Shows the difficulty of the enemy this label belongs to, and refreshes it whenever the stats
 * change.
 */
#include "game/ui/feedback/EnemyDifficultyUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "game/characters/difficulty/EnemyDifficultyFinder.h"
#include "game/data/stats/StatsManager.h"

namespace Pelanor {

REGISTER(EnemyDifficultyUI, m_EnemyDifficultyText, m_EasyColor, m_NormalColor, m_HardColor, m_ImpossibleColor);

void EnemyDifficultyUI::OnCreate()
{
    // Hidden first, so that a label with no finder among its parents stays hidden.
    m_EnemyDifficultyText->SetObjectActive(false);
    _enemyDifficultyFinder = GetComponentInParent<EnemyDifficultyFinder>();
    if (_enemyDifficultyFinder)
        m_EnemyDifficultyText->SetObjectActive(true);
}

void EnemyDifficultyUI::Start()
{
    if (_enemyDifficultyFinder)
        StatsManager::Instance->OnStatsUpdated.Subscribe(this, &EnemyDifficultyUI::UpdateDifficultLabel);
    // Fills the label at once instead of waiting for the first stats update.
    UpdateDifficultLabel();
}

void EnemyDifficultyUI::UpdateDifficultLabel()
{
    if (!_enemyDifficultyFinder)
        return;
    const auto difficulty = _enemyDifficultyFinder->GetEnemyDifficulty();
    // The difficulty's value is the index, so this order must match the enum: 2 gives the hard
    // colour, and above 3 at() throws.
    const std::array colors{m_EasyColor, m_NormalColor, m_HardColor, m_ImpossibleColor};
    m_EnemyDifficultyText->SetColor(colors.at(static_cast<size_t>(difficulty)));
    m_EnemyDifficultyText->SetText(EnemyDifficultyLocalization::GetLocalizedDifficulty(difficulty));
}

} // namespace Pelanor
