/*
 * Declares the stats panel, the row it is built from, and the summary of score and health.
 */
#pragma once

#include "framework/ui/UIPanel.h"
#include "game/data/stats/StatsManager.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

/// One stat's row.
class StatDisplayItem : public Component {
    ENGINE_TYPE(StatDisplayItem, Component)

public:
    void UpdateDisplay(Ref<Sprite> icon, const std::string& label, float value, StatValueDisplayMode mode,
                       bool isAtMaxCap);
    // Static, so a value can be formatted without a row, though LocalizationManager must exist by
    // then.
    static std::string FormatValue(float value, StatValueDisplayMode mode, bool isAtMaxCap);

private:
    Ref<Image> m_StatIcon;
    Ref<Text> m_StatLabel, m_StatValue;
};

/// Lists the crab's stats under its score.
class TotalStatsUI : public UIPanel {
    ENGINE_TYPE(TotalStatsUI, UIPanel)

public:
    // Null until the first panel has been created.
    static inline Ref<TotalStatsUI> Instance;

private:
    void OnCreate() override;
    void BeforeShow() override;
    void RefreshAllStats();

    Ref<Text> m_OverallStatScoreText;
    // The order here is the order on screen: the stat at index 2 goes to the row at index 2.
    std::vector<StatsType> m_StatsToShow;
    std::vector<Ref<StatDisplayItem>> m_StatDisplayItems;
    // May be absent, in which case the panel sets up no closing of its own.
    OptionalRef<Button> m_CloseButton;
};

/// The score and the health, always up to date.
class StatsSummeryUI : public Component {
    ENGINE_TYPE(StatsSummeryUI, Component)

    void OnEnable() override { Refresh(); }
    void Start() override;
    // Runs on enabling, on start and on each change of the stats.
    void Refresh();

    Ref<Text> m_AttackText, m_HealthText;
};

} // namespace Pelanor
