/*
 * Puts the player's stats on screen, as a full panel of rows and as a short summary. TotalStatsUI
 * fills its rows afresh before it is shown, pairing stats with rows by index, and each row turns
 * its value into text through FormatValue. StatsSummeryUI instead follows OnStatsUpdated while the
 * game runs. Both take their numbers from StatsManager.
 */
#include "game/items/stats/TotalStatsUI.h"

#include "engine/content/Register.h"
#include "engine/core/Format.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/localization/LocalizationManager.h"

#include <algorithm>

namespace Pelanor {

REGISTER(StatDisplayItem, m_StatIcon, m_StatLabel, m_StatValue);

void StatDisplayItem::UpdateDisplay(Ref<Sprite> icon, const std::string& label, float value, StatValueDisplayMode mode,
                                    bool isAtMaxCap)
{
    m_StatIcon->SetSprite(icon);
    m_StatLabel->SetText(label);
    m_StatValue->SetText(FormatValue(value, mode, isAtMaxCap));
}

std::string StatDisplayItem::FormatValue(float value, StatValueDisplayMode mode, bool isAtMaxCap)
{
    const LocalizationStatFields& texts = LocalizationManager::Instance->StatFields;
    // An on/off stat is kept as a number: 1 reads as enabled, 0 or less as disabled.
    if (mode == StatValueDisplayMode::Bool)
        return (value > 0 ? texts.Enabled : texts.Disabled).Get();
    if (mode != StatValueDisplayMode::Percentage)
        return Localization::Number(value, "0.#");
    // Percentages are stored as fractions, so 0.125 is shown as 12.5%.
    const std::string percent = Localization::Number(value * 100, "0.#") + "%";
    // The suffix for a capped stat appears on percentages alone, as the other modes have returned
    // by now.
    return isAtMaxCap ? percent + " " + texts.MaxSuffix.Get() : percent;
}

REGISTER(TotalStatsUI, m_OverallStatScoreText, m_StatsToShow, m_StatDisplayItems, m_CloseButton);

void TotalStatsUI::OnCreate()
{
    UIPanel::OnCreate();
    // A second panel removes its own object and returns before it touches Instance or subscribes,
    // so the first one stays in charge.
    if (Instance)
        return Destroy(GetSceneObject());
    Instance = this;
    if (m_CloseButton)
        m_CloseButton->OnClick.Subscribe(this, [this] { PlayHide(); });
}

void TotalStatsUI::BeforeShow()
{
    RefreshAllStats();
    m_OverallStatScoreText->SetText(std::to_string(StatsManager::Instance->OverallStatScore));
}

void TotalStatsUI::RefreshAllStats()
{
    // With 4 stats and 6 rows, 4 rows are filled and the last 2 hidden; with 8 stats and 6 rows,
    // the last 2 stats are left out.
    const int shown = std::min(Count(m_StatsToShow), Count(m_StatDisplayItems));
    for (int i = 0; i < Count(m_StatDisplayItems); ++i) {
        const Ref<StatDisplayItem> row = m_StatDisplayItems[i];
        if (i >= shown) {
            row->SetObjectActive(false);
        } else {
            // Declared inside the loop, so that no value carries over from one row to the next.
            Ref<Sprite> icon;
            std::string label;
            float value = 0;
            StatValueDisplayMode mode{};
            bool isAtMaxCap = false;
            if (StatsManager::Instance->TryGetDisplayData(m_StatsToShow[i], icon, label, value, mode, isAtMaxCap)) {
                row->UpdateDisplay(icon, label, value, mode, isAtMaxCap);
                row->SetObjectActive(true);
            }
        }
    }
}

REGISTER(StatsSummeryUI, m_AttackText, m_HealthText);

void StatsSummeryUI::Start()
{
    StatsManager::Instance->OnStatsUpdated.Subscribe(this, &StatsSummeryUI::Refresh);
    // The event tells only of later changes, so the present values are drawn here.
    Refresh();
}

void StatsSummeryUI::Refresh()
{
    // This text shows the overall score, not a single attack stat.
    m_AttackText->SetText(std::to_string(StatsManager::Instance->OverallStatScore));
    m_HealthText->SetText(Localization::Number(StatsManager::Instance->GetStatValue(StatsType::HEALTH)));
}

} // namespace Pelanor
