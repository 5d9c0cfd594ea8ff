#include "game/items/stats/TotalStatsUI.h"

#include "engine/content/Register.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/localization/LocalizationManager.h"

namespace Pelanor {

REGISTER(StatDisplayItem, m_StatIcon, m_StatLabel, m_StatValue);

void StatDisplayItem::UpdateDisplay(const StatDisplayData& stat)
{
    m_StatIcon->SetSprite(stat.icon);
    m_StatLabel->SetText(stat.label);
    m_StatValue->SetText(FormatValue(stat));
}

std::string StatDisplayItem::FormatValue(const StatDisplayData& stat)
{
    const LocalizationStatFields& texts = LocalizationManager::Instance->StatFields;
    if (stat.mode == StatValueDisplayMode::Bool)
        return (stat.value > 0 ? texts.Enabled : texts.Disabled).Get();
    if (stat.mode != StatValueDisplayMode::Percentage)
        return Localization::Number(stat.value, "0.#");
    const std::string percent = Localization::Number(stat.value * 100, "0.#") + "%";
    return stat.isAtMaxCap ? percent + " " + texts.MaxSuffix.Get() : percent;
}

REGISTER(TotalStatsUI, m_OverallStatScoreText, m_StatsToShow, m_StatDisplayItems, m_CloseButton);

void TotalStatsUI::OnCreate()
{
    UIPanel::OnCreate();
    if (Instance)
        return Destroy(GetSceneObject());
    Instance = this;
    if (m_CloseButton)
        m_CloseButton->OnClick.Subscribe(this, [this] { PlayHide(); });
}

void TotalStatsUI::BeforeShow()
{
    for (int i = 0; i < Count(m_StatDisplayItems); ++i) {
        const Ref<StatDisplayItem> row = m_StatDisplayItems[i];
        if (!InRange(m_StatsToShow, i)) {
            row->SetObjectActive(false);
        } else if (const auto stat = StatsManager::Instance->TryGetDisplayData(m_StatsToShow[i])) {
            row->UpdateDisplay(*stat);
            row->SetObjectActive(true);
        }
    }
    m_OverallStatScoreText->SetText(std::to_string(StatsManager::Instance->OverallStatScore));
}

REGISTER(StatsSummeryUI, m_AttackText, m_HealthText);

void StatsSummeryUI::Start()
{
    StatsManager::Instance->OnStatsUpdated.Subscribe(this, &StatsSummeryUI::Refresh);
    Refresh();
}

void StatsSummeryUI::Refresh()
{
    m_AttackText->SetText(std::to_string(StatsManager::Instance->OverallStatScore));
    // Whole, as the crab's health bar counts it.
    m_HealthText->SetText(std::to_string(Numbers::RoundToInt(StatsManager::Instance->GetStatValue(StatsType::HEALTH))));
}

} // namespace Pelanor
